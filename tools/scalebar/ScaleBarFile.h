// The scale bar's sheet on a painter, and saved as a PDF (painted) or an SVG (written from the
// drawing, SheetSvg) at true size. Shared by the window (its preview and "Tallenna...") and the
// command line.
#pragma once

#include "tools/scalebar/ScaleBar.h"

#include <QString>

class QPainter;

// The sheet's words in the language installed.
TSheetWords SheetWords();

// Paints Sheet on Painter, whose units are millimetres on the paper: a white page and the
// sheet on it. Measured lines have flat ends, so that they are exactly as long as laid out.
void PaintSheet(QPainter &Painter, const TSheetDrawing &Sheet);

// Writes Sheet to Path, a PDF or an SVG by its extension, through a temporary file in the
// same folder that replaces Path only once it is complete: a file that cannot be written
// leaves no partial file and raises std::runtime_error with a message naming the file.
void SaveSheet(const QString &Path, const TSheetDrawing &Sheet);
