// The words of the problems every tool shares (core/ToolProblem.h), one wording per language
// for all the tools.
#pragma once

#include "core/ToolProblem.h"

#include <QString>

// "Mittakaava ei ole positiivinen", "Tuntematon yksikkö: furlong" (UnitText: what the selector
// holds; without it "Tuntematon yksikkö"), "Tulos on lukualueen ulkopuolella"; empty for None.
QString ToolProblemText(TToolProblem Problem, const QString &UnitText = {});

// Why a file could not be saved (core/FileWriter.h), for the error box: the path and the
// reason in the window's language.
class EFileWrite;
QString FileWriteText(const EFileWrite &Error);
