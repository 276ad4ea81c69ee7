// The scale bar's sheet on a painter, and saved as a PDF (painted) or an SVG (written from the
// drawing, SheetSvg) at true size. Shared by the window (its preview and "Tallenna...") and the
// command line.
#pragma once

#include "core/FileWriter.h"
#include "tools/scalebar/ScaleBar.h"

#include <QString>

class QPainter;

// The sheet's words in the language installed.
TSheetWords SheetWords();

// Paints Sheet on Painter, whose units are millimetres on the paper: a white page and the
// sheet on it. Measured lines have flat ends, so that they are exactly as long as laid out.
void PaintSheet(QPainter &Painter, const TSheetDrawing &Sheet);

// The bytes of Sheet as a file of Format: a PDF painted at true size, or the SVG of SheetSvg.
std::string SheetBytes(const TSheetDrawing &Sheet, TSheetFormat Format);

// Writes Sheet to Path, a PDF or an SVG by its extension, whole or not at all through
// WriteWholeFile (Calls: the system's, or a test's that fail): EFileWrite when it cannot be
// written, the old file then as it was and nothing else left; std::invalid_argument for a
// name that ends in neither.
void SaveSheet(const QString &Path, const TSheetDrawing &Sheet,
               const TFileCalls &Calls = SystemFileCalls());

// Why there is no sheet, in the language installed, with advice that can be followed: the
// shared problem of the scale, or the part that does not fit the paper and what to do ("Koordi-
// naattiruutu 100 m ei mahdu paperille A4: arkin voi tehdä mittakaavassa 1:562 tai
// pienemmässä"); empty while there is a sheet.
QString SheetProblemText(const TScaleBarSheet::TState &State);
