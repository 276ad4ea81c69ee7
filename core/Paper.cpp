/*
 * Keeps one table of paper sizes and searches it by name. The table is a function's static, so
 * pointers handed out by the search stay valid while the program runs.
 */
#include "core/Paper.h"

#include <algorithm>
#include <cctype>

const std::vector<TPaperSize> &PaperSizes()
{
    // Built on first use, like the area table. The US sizes are defined in inches, 25.4 mm
    // each.
    static const std::vector<TPaperSize> Papers = {
        { "A5", 148, 210 },         { "A4", 210, 297 },        { "A3", 297, 420 },
        { "A2", 420, 594 },         { "A1", 594, 841 },        { "A0", 841, 1189 },
        { "Letter", 215.9, 279.4 }, { "Legal", 215.9, 355.6 }, { "Tabloid", 279.4, 431.8 },
    };
    return Papers;
}

const TPaperSize *FindPaper(std::string_view Name)
{
    const auto Same = [Name](const TPaperSize &Paper) {
        // Both ends are given, so lengths must match too: "A" does not find "A4".
        return std::equal(Name.begin(), Name.end(), Paper.Name.begin(), Paper.Name.end(),
                          [](char A, char B) {
                              // A negative char is outside what tolower accepts, hence the cast.
                              return std::tolower(static_cast<unsigned char>(A))
                                      == std::tolower(static_cast<unsigned char>(B));
                          });
    };
    const auto &Papers = PaperSizes();
    const auto Found = std::find_if(Papers.begin(), Papers.end(), Same);
    return Found == Papers.end() ? nullptr : &*Found;
}
