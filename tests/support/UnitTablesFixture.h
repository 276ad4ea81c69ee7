// The shipped length and area tables for GoogleTest tables of what is said of them, under the
// full stop (put back after each test), and one of their units by name.
#pragma once

#include "numtext/DoubleSt.h"
#include "units/UnitTables.h"
#include "units/Units.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

inline const TOneUnit &Unit(const TUnits &Units, const std::string &Name)
{
    for (const TUnits::TEntry &Entry : Units.Units())
        if (Entry.Name == Name)
            return *Entry.Unit;
    throw std::invalid_argument("no unit " + Name);
}

class Tables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        Areas.SetItems(AreaUnitLines());
        Lengths.SetItems(LengthUnitLines());
    }
    void TearDown() override { SetDecimalSeparator('.'); }

    TUnits Areas, Lengths;
};
