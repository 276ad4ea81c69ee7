// The paper sizes every tool offers, one table for all: A5 to A0, Letter, Legal and Tabloid.
#pragma once

#include <string_view>
#include <vector>

struct TPaperSize
{
    std::string_view Name;
    double Width, Height; // mm, portrait (the width is the shorter side)
};

// A5, A4, A3, A2, A1, A0 (ISO 216, 148 × 210 mm up to 841 × 1189 mm), then Letter
// (8.5 × 11 in), Legal (8.5 × 14 in) and Tabloid (11 × 17 in); A4 is the second.
const std::vector<TPaperSize> &PaperSizes();

// The paper of that name, letter case ignored ("a4", "LETTER"); none for any other.
const TPaperSize *FindPaper(std::string_view Name);
