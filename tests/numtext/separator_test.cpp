#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>

namespace {

// Points LC_ALL somewhere else for one test and puts it back afterwards.
class SystemSeparatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char *Old = std::getenv("LC_ALL"))
            Saved = Old;
    }
    void TearDown() override
    {
        if (Saved)
            setenv("LC_ALL", Saved->c_str(), 1);
        else
            unsetenv("LC_ALL");
        SetDecimalSeparator('.');
    }

    std::optional<std::string> Saved;
};

TEST_F(SystemSeparatorTest, FullStopWhenTheLocaleCannotBeRead)
{
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(SystemDecimalSeparator(), '.');
}

TEST_F(SystemSeparatorTest, LoadTakesTheSystemSeparator)
{
    setenv("LC_ALL", "C", 1);
    SetDecimalSeparator(',');
    LoadDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(DoubleToStr(25.4), "25.4");
}

// Runs only where a comma locale is installed (none is on a bare build machine; one built
// with localedef can be pointed to with LOCPATH).
TEST_F(SystemSeparatorTest, CommaLocale)
{
    for (const char *Name : { "fi_FI.UTF-8", "de_DE.UTF-8", "fi_FI", "de_DE" }) {
        locale_t Locale = newlocale(LC_NUMERIC_MASK, Name, static_cast<locale_t>(0));
        if (Locale == static_cast<locale_t>(0))
            continue;
        freelocale(Locale);
        setenv("LC_ALL", Name, 1);
        EXPECT_EQ(SystemDecimalSeparator(), ',');
        // The application object switches the C library to the user's locale; number text
        // must not follow it, down to the widest values. (A thread locale stands in for
        // setlocale, whose composite names the leak checker would report.)
        const locale_t User = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
        ASSERT_NE(User, static_cast<locale_t>(0));
        uselocale(User);
        EXPECT_EQ(std::localeconv()->decimal_point[0], ',');
        EXPECT_EQ(DoubleToStr(25.4, '.'), "25.4");
        EXPECT_EQ(StrToDouble("25.4", 7, '.'), 25.4);
        EXPECT_EQ(StrToDouble("1.1897314953572317651e4932", 7, '.'),
                  std::numeric_limits<double>::infinity());
        EXPECT_THROW(StrToDouble("1.18973149535723176502e4932", 7, '.'), EOverflow);
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(User);
        return;
    }
    GTEST_SKIP() << "no comma locale installed";
}

TEST(DecimalSeparator, FullStopUntilSet)
{
    EXPECT_EQ(DecimalSeparator(), '.');
}

} // namespace
