// What an edit of the route card and a keystroke in the main window cost with the card open,
// as the card grows: 10, 1000 and 10,000 legs, filled by one paste of tab-separated rows as a
// spreadsheet copies them. Each timing takes in the repaint that follows (offscreen), which is
// what the user waits for. The program ends with each one's ratio to 10 legs (the goal: at
// most 2x at 10,000 legs for the first leg's edit, which moves every running total, and for
// the main window's keystroke), the time of the paste, and the resident size the legs take.
#include "appobject/Application.h"
#include "tests/support/FormControls.h"
#include "tools/routecard/FormReitti.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>

namespace {

TFormUnderTest *Form = nullptr;
int Filled = -1;
// Per leg count: the paste's time in ms, the heap the card grew by in bytes, and the resident
// size it grew by in KiB.
std::map<int, double> PasteMs;
std::map<int, long> HeapBytes;
std::map<int, long> ResidentKib;

long HeapInUse()
{
    return long(mallinfo2().uordblks);
}

// VmRSS of this process in KiB.
long ResidentKibNow()
{
    std::FILE *F = std::fopen("/proc/self/status", "r");
    if (!F)
        return 0;
    char Line[256];
    long Kib = 0;
    while (std::fgets(Line, sizeof Line, F))
        if (std::sscanf(Line, "VmRSS: %ld", &Kib) == 1)
            break;
    std::fclose(F);
    return Kib;
}

TFormReitti *Card()
{
    return Form->findChild<TFormReitti *>();
}

QTableView *Table()
{
    return Control<QTableView>(*Card(), "TableOsuudet");
}

// Legs a person measures: lengths of 2 to 60 mm with a decimal, some with a climb or a
// descent, every one named.
QString Rows(int Legs)
{
    QString Text;
    for (int Leg = 0; Leg < Legs; ++Leg) {
        Text += QString::number(2 + Leg % 58) + QStringLiteral(".5\t");
        if (Leg % 3 == 0)
            Text += QString::number(10 + Leg % 90);
        Text += u'\t';
        if (Leg % 4 == 1)
            Text += QString::number(5 + Leg % 40);
        Text += QStringLiteral("\tLeg %1\n").arg(Leg + 1);
    }
    return Text;
}

// A new card of Legs legs, pasted in one go into the first leg's length, shown and painted.
void Fill(int Legs)
{
    if (Filled == Legs)
        return;
    // A new card: the old one goes without asking, as nothing of it is kept.
    delete Card();
    QCoreApplication::processEvents();
    // The pasted text is the clipboard's, not the card's.
    const QString Text = Rows(Legs);
    malloc_trim(0);
    const long Before = ResidentKibNow(), HeapBefore = HeapInUse();
    Control<QAction>(*Form, "Reitti1")->trigger();
    QCoreApplication::processEvents();
    QElapsedTimer Timer;
    Timer.start();
    Table()->setCurrentIndex(Table()->model()->index(0, 0));
    Card()->PasteLegs(Text);
    QCoreApplication::processEvents();
    PasteMs[Legs] = double(Timer.nsecsElapsed()) / 1e6;
    ResidentKib[Legs] = ResidentKibNow() - Before;
    HeapBytes[Legs] = HeapInUse() - HeapBefore;
    Filled = Legs;
    if (Table()->model()->rowCount() < Legs)
        std::fprintf(stderr, "the paste left %d legs of %d\n", Table()->model()->rowCount(), Legs);
}

// Leg Row's length typed anew, as the cell's editor hands it in, in turn "42" and "43", so
// that every edit changes the leg.
void EditLeg(benchmark::State &State, bool Last)
{
    Fill(int(State.range(0)));
    QAbstractItemModel *Model = Table()->model();
    const int Row = Last ? Model->rowCount() - 1 : 0;
    const QModelIndex Length = Model->index(Row, 0);
    bool Turn = false;
    for (auto _ : State) {
        Model->setData(Length, Turn ? QStringLiteral("42") : QStringLiteral("43"));
        Turn = !Turn;
        QCoreApplication::processEvents();
    }
}

void BM_EditFirstLeg(benchmark::State &State)
{
    EditLeg(State, false);
}

void BM_EditLastLeg(benchmark::State &State)
{
    EditLeg(State, true);
}

// A digit appended to the main window's scale and taken away ("25000" -> "250005" ->
// "25000"): every key changes the scale, and the open card follows it.
void BM_MainKeystroke(benchmark::State &State)
{
    Fill(int(State.range(0)));
    Form->activateWindow();
    Form->EditMittak->setFocus();
    Form->EditMittak->end(false);
    bool Digit = true;
    for (auto _ : State) {
        QTest::keyClick(Form->EditMittak, Digit ? Qt::Key_5 : Qt::Key_Backspace);
        Digit = !Digit;
        QCoreApplication::processEvents();
    }
    if (!Digit)
        QTest::keyClick(Form->EditMittak, Qt::Key_Backspace);
    QCoreApplication::processEvents();
}

BENCHMARK(BM_EditFirstLeg)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditLastLeg)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainKeystroke)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Prints as usual and remembers each run's real time per iteration, for the summary.
class TRecordingReporter : public benchmark::ConsoleReporter
{
public:
    TRecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) { }

    void ReportRuns(const std::vector<Run> &Reports) override
    {
        for (const Run &R : Reports)
            if (R.run_type == Run::RT_Iteration && !R.error_occurred)
                Micros[R.run_name.function_name][std::stoi(R.run_name.args)] =
                        R.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(Reports);
    }

    std::map<std::string, std::map<int, double>> Micros;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    int Errors = 0;
    SetErrorReporter([&Errors](const QString &Message) {
        std::fprintf(stderr, "error: %s\n", qPrintable(Message));
        ++Errors;
    });

    TFormUnderTest Window;
    Form = &Window;
    Window.show();
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window))
        return 1;
    Window.EditMittak->setFocus();
    Window.EditMittak->selectAll();
    QTest::keyClicks(Window.EditMittak, QStringLiteral("25000"));

    TRecordingReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);

    for (const auto &[Name, Times] : Reporter.Micros) {
        const auto Base = Times.find(10);
        if (Base == Times.end() || Base->second <= 0)
            continue;
        std::printf("%s:", Name.c_str());
        for (const auto &[Legs, Micros] : Times)
            std::printf("  %d legs %.1f us (x%.2f)", Legs, Micros, Micros / Base->second);
        std::printf("\n");
    }
    // The card window with its legs, opened and pasted into, against none.
    for (const auto &[Legs, Ms] : PasteMs) {
        std::printf("card of %d legs: paste %.1f ms; heap +%.1f KiB, resident size +%ld KiB", Legs,
                    Ms, double(HeapBytes[Legs]) / 1024, ResidentKib[Legs]);
        if (Legs > 10 && HeapBytes.count(10))
            std::printf(" (%.0f bytes of heap a leg beyond the card of 10)",
                        double(HeapBytes[Legs] - HeapBytes[10]) / (Legs - 10));
        std::printf("\n");
    }
    // Nothing may be left unsaved that would ask: the card goes as it is.
    delete Card();
    if (Errors > 0) {
        std::printf("unexpected: %d error(s) reported\n", Errors);
        return 1;
    }
    return 0;
}
