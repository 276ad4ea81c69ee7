// Records every error the program reports, in place of the modal error box, so that no test
// ever waits on a box that nobody answers.
#pragma once

#include "appobject/Application.h"

#include <QStringList>
#include <QTest>
#include <utility>

class ErrorRecorder
{
public:
    // Fail: errors still recorded when the recorder ends fail the running test; a test takes
    // the ones it expects with Take(). Allowed: the owner judges the errors itself.
    enum class TLeftover { Fail, Allowed };

    explicit ErrorRecorder(TLeftover Leftover = TLeftover::Fail)
        : FLeftover(Leftover),
          FPrevious(SetErrorReporter([this](const QString &Message) { Messages.append(Message); }))
    {
    }
    ~ErrorRecorder()
    {
        SetErrorReporter(FPrevious);
        if (FLeftover == TLeftover::Fail && !Messages.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("unexpected errors: ") + Messages.join(u'|')),
                         __FILE__, __LINE__);
    }
    ErrorRecorder(const ErrorRecorder &) = delete;
    ErrorRecorder &operator=(const ErrorRecorder &) = delete;

    // The errors so far, in order; none are left recorded.
    QStringList Take() { return std::exchange(Messages, {}); }

    // The reporter that was in force before, normally the real error box.
    const TErrorReporter &Previous() const { return FPrevious; }

    QStringList Messages;

private:
    const TLeftover FLeftover;
    const TErrorReporter FPrevious;
};
