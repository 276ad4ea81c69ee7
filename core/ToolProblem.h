// Why a tool has no result from what the main window gives it. Every tool shares these three
// and says each the same way in a language (controls/ToolProblemText.h); a tool's own problems
// (a margin that leaves nothing printable, a slope of 90°) are its own.
#pragma once

enum class TToolProblem {
    None,
    ScaleNotPositive, // 0 or a negative scale: no map measures at it
    NoUnit, // a unit the tool gives its result in names none
    OutOfRange, // a result, or the scale itself, beyond the range of numbers
};

// A tool measures at the scale of a map, which is positive: the main window may hold 0 or a
// negative scale; a tool then gives no result.
//   25000 -> None;  0, -5 -> ScaleNotPositive
TToolProblem ScaleProblemOf(double Scale);
