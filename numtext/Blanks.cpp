/*
 * Matches the front of a text against a fixed table of UTF-8 blanks; AllBlank strips one match
 * after another until nothing is left.
 */
#include "numtext/Blanks.h"

std::size_t BlankAt(std::string_view Text)
{
    static constexpr std::string_view Spaces[] = {
        " ",      "\t",     "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002",
        "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009",
        "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
    };
    for (const std::string_view Space : Spaces)
        if (Text.starts_with(Space))
            return Space.size();
    return 0;
}

bool AllBlank(std::string_view Text)
{
    while (!Text.empty()) {
        const std::size_t Blank = BlankAt(Text);
        if (Blank == 0)
            return false;
        // Blank is at least 1 here, so the loop ends.
        Text.remove_prefix(Blank);
    }
    return true;
}
