// The screen's true pixels per millimetre, which a screen's own report often gets wrong: a
// card of 85.60 mm (a bank or ID card) held to the screen and a rectangle drawn beside it
// made as wide, or the screen's width typed in millimetres.
#pragma once

#include <optional>

class QWidget;

// The width of a standard card (ISO/IEC 7810 ID-1), in millimetres, and its height.
inline constexpr double CardWidthMm = 85.60;
inline constexpr double CardHeightMm = 53.98;

// Asks the user; Current (the calibration so far) sets the rectangle at start. None when
// cancelled.
std::optional<double> AskScreenCalibration(QWidget *Owner, std::optional<double> Current);
