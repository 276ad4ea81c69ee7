// What a field's text reader made of a text: the value it states, none, or a number that reads
// two ways, which is then not taken. No Qt.
#pragma once

#include <optional>
#include <string>

// A number of a text that people of different conventions read differently: "1.500" is 1.5
// where the full stop is the decimal separator and 1500 where it groups thousands.
struct TTwoReadings
{
    std::string Number; // as it stands in the text: "1.500"
    double AsDecimals = 0; // the mark read as a decimal separator: 1.5
    double AsGroups = 0; // the mark read between groups of digits: 1500
};

struct TTextReading
{
    std::optional<double> Value;
    // Set only without a Value: the first number of the text that reads two ways.
    std::optional<TTwoReadings> TwoWays;
};
