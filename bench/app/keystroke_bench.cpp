// What one keystroke in a field costs with everything it sets off: the field reads its text,
// the nature distance is recalculated and written (its change reads the text back; a written
// distance recalculates nothing), and the changed fields ask to be repainted. The
// baseline is the same key events delivered to a plain widget that ignores them, so the
// difference is our share of the keystroke.
#include "appobject/Application.h"
#include "tests/support/FormControls.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace {

TFormUnderTest *Form = nullptr;
QWidget *Plain = nullptr;

// A digit appended to the map distance and taken away again: both change the value, so the
// whole chain runs on every iteration ("10" -> "105" -> "10").
void Strokes(benchmark::State &State, QWidget *Target, bool Paint)
{
    if (auto *Field = qobject_cast<QLineEdit *>(Target))
        Field->end(false);
    // Shows that the chain ran: the nature distance is rewritten once per key.
    long Writes = 0;
    const auto Counting =
            QObject::connect(Form->EditLuonnossa, &QLineEdit::textChanged, [&Writes] { ++Writes; });
    bool Digit = true;
    for (auto _ : State) {
        QTest::keyClick(Target, Digit ? Qt::Key_5 : Qt::Key_Backspace);
        Digit = !Digit;
        if (Paint)
            QCoreApplication::processEvents();
    }
    QObject::disconnect(Counting);
    State.counters["writes_per_key"] =
            benchmark::Counter(static_cast<double>(Writes), benchmark::Counter::kAvgIterations);
    if (!Digit)
        QTest::keyClick(Target, Qt::Key_Backspace);
    QCoreApplication::processEvents();
}

void BM_IgnoredKeystroke(benchmark::State &State)
{
    Strokes(State, Plain, false);
}

void BM_FieldKeystroke(benchmark::State &State)
{
    Strokes(State, Form->EditKartalla, false);
}

// The same with the posted repaints carried out after every key: what the user waits for
// before the new figures are on the (offscreen) screen.
void BM_FieldKeystrokePainted(benchmark::State &State)
{
    Strokes(State, Form->EditKartalla, true);
}

// A digit typed at the end of the scale and taken away: the words, the nature distance and the
// tool windows follow. First with no tool window built, then with the four that follow the
// main window open, then with the four closed (built and kept): a closed one follows nothing,
// so the last costs what the first does.
void ShowTools(bool Shown)
{
    for (const char *Name : { "Pintaalajaarkki1", "Kaltevuus1", "Reitti1", "Mittakaavajana1" })
        if (Shown)
            Control<QAction>(*Form, Name)->trigger();
    for (QDialog *Tool : Form->findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
        Tool->setVisible(Shown);
    QCoreApplication::processEvents();
}

void BM_ScaleKeystroke(benchmark::State &State)
{
    Strokes(State, Form->EditMittak, false);
}

void BM_ScaleKeystrokeToolsOpen(benchmark::State &State)
{
    ShowTools(true);
    Strokes(State, Form->EditMittak, false);
}

void BM_ScaleKeystrokeToolsClosed(benchmark::State &State)
{
    ShowTools(false);
    Form->activateWindow();
    Strokes(State, Form->EditMittak, false);
}

BENCHMARK(BM_IgnoredKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldKeystrokePainted)->Unit(benchmark::kMicrosecond);
// In this order: the tool windows are built by the second.
BENCHMARK(BM_ScaleKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleKeystrokeToolsOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleKeystrokeToolsClosed)->Unit(benchmark::kMicrosecond);

// Prints as usual and remembers each benchmark's real time per iteration, for the summary.
class TRecordingReporter : public benchmark::ConsoleReporter
{
public:
    TRecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) { }

    void ReportRuns(const std::vector<Run> &Reports) override
    {
        for (const Run &R : Reports)
            if (R.run_type == Run::RT_Iteration && !R.error_occurred)
                MicrosPerKey[R.run_name.function_name] = R.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(Reports);
    }

    std::map<std::string, double> MicrosPerKey;
};

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen unless the caller chose a platform: nothing is drawn on a screen, but the
    // window is shown, focused and active as on a desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    int Errors = 0;
    SetErrorReporter([&Errors](const QString &) { ++Errors; });

    TFormUnderTest Window;
    Form = &Window;
    Window.show();
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window))
        return 1;
    Window.EditKartalla->setFocus();
    QWidget Ignoring;
    Plain = &Ignoring;
    Ignoring.resize(100, 20);
    Ignoring.show();

    TRecordingReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);

    const auto &Times = Reporter.MicrosPerKey;
    const auto Base = Times.find("BM_IgnoredKeystroke");
    for (const char *Name : { "BM_FieldKeystroke", "BM_FieldKeystrokePainted" }) {
        const auto Found = Times.find(Name);
        if (Base == Times.end() || Found == Times.end() || Base->second <= 0)
            continue;
        std::printf("%s: %.2f us per key, baseline %.2f us, ours %.2f us more (x%.1f)\n", Name,
                    Found->second, Base->second, Found->second - Base->second,
                    Found->second / Base->second);
    }
    if (const auto None = Times.find("BM_ScaleKeystroke"); None != Times.end() && None->second > 0)
        for (const char *Name : { "BM_ScaleKeystrokeToolsOpen", "BM_ScaleKeystrokeToolsClosed" })
            if (const auto Found = Times.find(Name); Found != Times.end())
                std::printf("%s: %.2f us per key, x%.2f of a scale key with no tool window "
                            "(%.2f us)\n",
                            Name, Found->second, Found->second / None->second, None->second);
    if (Errors > 0) {
        std::printf("unexpected: %d error(s) reported\n", Errors);
        return 1;
    }
    return 0;
}
