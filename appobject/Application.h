// The application object's services that the components rely on: the title, the error box
// and the message box.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

// The title of the program as derived from its file: the directory and everything from the
// first "." on removed, every letter after the first in lower case.
//   "/usr/bin/mittakaava" -> "mittakaava";  "C:/x/MITTAKAAVA.EXE" -> "Mittakaava"
QString ApplicationTitleFor(const QString &ProgramPath);

// The title of the running program (from QCoreApplication::applicationFilePath()).
QString ApplicationTitle();

// The text an error box shows for an exception's message: "." is appended unless the message
// is empty or ends in "." or in a character that sorts before it (blank, "!", ")", ",", "-").
QString ErrorBoxText(const QString &Message);

// Reports one error. By default it shows the application-modal error box; tests replace it.
using TErrorReporter = std::function<void(const QString &Message)>;
TErrorReporter SetErrorReporter(TErrorReporter Reporter); // returns the previous one
void ReportError(const QString &Message);

// Reports the exception being handled; call it only inside a catch block.
void ReportCurrentException() noexcept;

// Runs one notification's handling: an exception ends it and is reported, so that none ever
// crosses Qt's signal dispatch or event delivery.
template <typename F>
void Guarded(F &&Handling) noexcept
{
    try {
        std::forward<F>(Handling)();
    } catch (...) {
        ReportCurrentException();
    }
}

// The plain message box: modal, captioned with the title, no icon, one OK button.
void ShowMessage(const QString &Text);
