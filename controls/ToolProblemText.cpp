/*
 * Turns a problem code or a failed write into a sentence in the window's language. Each literal is
 * marked with QT_TRANSLATE_NOOP, so that the translation tools collect it, and is looked up by Tr
 * at the time of the call; both must use the same context, or the text stays untranslated.
 */
#include "controls/ToolProblemText.h"

#include "core/FileWriter.h"

#include <QCoreApplication>

#include <cstring>

namespace {

QString Tr(const char *Text)
{
    return QCoreApplication::translate("ToolProblem", Text);
}

} // namespace

QString ToolProblemText(TToolProblem Problem, const QString &UnitText)
{
    switch (Problem) {
    case TToolProblem::None:
        break;
    case TToolProblem::ScaleNotPositive:
        return Tr(QT_TRANSLATE_NOOP("ToolProblem", "Mittakaava ei ole positiivinen"));
    case TToolProblem::NoUnit:
        // Blanks alone count as no unit, and " furlong " is shown as "furlong".
        return UnitText.trimmed().isEmpty()
                ? Tr(QT_TRANSLATE_NOOP("ToolProblem", "Tuntematon yksikkö"))
                : Tr(QT_TRANSLATE_NOOP("ToolProblem", "Tuntematon yksikkö: %1"))
                          .arg(UnitText.trimmed());
    case TToolProblem::OutOfRange:
        return Tr(QT_TRANSLATE_NOOP("ToolProblem", "Tulos on lukualueen ulkopuolella"));
    }
    return {};
}

QString FileWriteText(const EFileWrite &Error)
{
    const QString Path = QString::fromStdString(Error.Path());
    // strerror answers in the locale's encoding, while the path is decoded as UTF-8.
    const QString Reason = QString::fromLocal8Bit(std::strerror(Error.Errno()));
    switch (Error.Why()) {
    case TWriteFailure::NotRegular:
        return Tr(QT_TRANSLATE_NOOP("ToolProblem",
                                    "Tiedostoa %1 ei tallennettu: se ei ole tavallinen tiedosto"))
                .arg(Path);
    case TWriteFailure::Create:
        // Both values go in with one arg call, so a "%2" inside the path is not taken for the
        // reason's place.
        return Tr(QT_TRANSLATE_NOOP("ToolProblem", "Tiedostoa %1 ei voi luoda: %2"))
                .arg(Path, Reason);
    case TWriteFailure::Write:
        return Tr(QT_TRANSLATE_NOOP(
                          "ToolProblem",
                          "Tiedostoa %1 ei voitu kirjoittaa: %2; vanha tiedosto on ennallaan"))
                .arg(Path, Reason);
    case TWriteFailure::Replace:
        return Tr(QT_TRANSLATE_NOOP(
                          "ToolProblem",
                          "Tiedostoa %1 ei voitu korvata: %2; vanha tiedosto on ennallaan"))
                .arg(Path, Reason);
    }
    return QString::fromStdString(Error.what());
}
