#include "tools/map/Kartta.h"

#include <gtest/gtest.h>

TEST(MapCore, Builds)
{
    SUCCEED();
}
