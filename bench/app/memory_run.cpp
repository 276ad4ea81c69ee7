// A long session in fast motion: random edits of every kind a person makes (typing numbers,
// deleting, picking and typing units, the scale presets) and the program's own writes, with a
// fixed seed. Memory must stay flat: the resident size after all edits may exceed the one
// after the first thousand by at most 1 MiB.
//
//   memory_run [EDITS]     (default 100000; the first reading is after EDITS / 100)
#include "appobject/Application.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FormControls.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// VmRSS of this process in KiB.
long ResidentKiB()
{
    std::FILE *F = std::fopen("/proc/self/status", "r");
    if (!F)
        return -1;
    char Line[256];
    long Kib = -1;
    while (std::fgets(Line, sizeof Line, F))
        if (std::strncmp(Line, "VmRSS:", 6) == 0) {
            Kib = std::strtol(Line + 6, nullptr, 10);
            break;
        }
    std::fclose(F);
    return Kib;
}

class TSession
{
public:
    explicit TSession(TFormUnderTest &Form)
        : Form(Form), Fields{ Form.EditMittak, Form.EditKartalla, Form.EditLuonnossa },
          Combos{ Form.CBKartallaYks, Form.CBLuonnossaYks }, Presets{ Form.N111, Form.N1100001,
                                                                      Form.N1200001, Form.GT1 }
    {
    }

    void Edit()
    {
        TEditDouble *Field = Fields[Pick(3)];
        QComboBox *Combo = Combos[Pick(2)];
        switch (Pick(7)) {
        case 0: // a number typed over the whole text
            Field->selectAll();
            QTest::keyClicks(Field, QString::fromStdString(DoubleToStr(Number())));
            break;
        case 1: // one more digit, or one less
            Field->end(false);
            QTest::keyClick(Field, Pick(2) ? Qt::Key_Backspace : Qt::Key_7);
            break;
        case 2: // text that is no number, then undone
            Field->end(false);
            QTest::keyClick(Field, Qt::Key_X);
            QTest::keyClick(Field, Qt::Key_Backspace);
            break;
        case 3: // the program writes a value
            Field->SetValue(Number());
            break;
        case 4: { // a unit picked from the list
            const int Index = Pick(Combo->count());
            Combo->setCurrentIndex(Index);
            emit Combo->activated(Index);
            break;
        }
        case 5: // a unit typed, sometimes one that does not exist
            Combo->lineEdit()->selectAll();
            QTest::keyClicks(Combo->lineEdit(),
                             Pick(4) ? Combo->itemText(Pick(Combo->count()))
                                     : QStringLiteral("mi"));
            break;
        default: // a scale from the menu
            Presets[Pick(4)]->trigger();
            break;
        }
        // Paint and run what the edits posted now and then, as the event loop would.
        if (++Count % 50 == 0)
            QCoreApplication::processEvents();
    }

private:
    int Pick(int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); }

    // Values of every size a map scale sees, some negative, some zero.
    double Number()
    {
        const double Mantissa = std::uniform_real_distribution<double>(1, 10)(Random);
        const int Exponent = Pick(13) - 4;
        double X = Mantissa;
        for (int I = 0; I < Exponent; ++I)
            X *= 10;
        for (int I = 0; I > Exponent; --I)
            X /= 10;
        return Pick(20) == 0 ? 0 : Pick(10) == 0 ? -X : X;
    }

    TFormUnderTest &Form;
    TEditDouble *const Fields[3];
    QComboBox *const Combos[2];
    QAction *const Presets[4];
    std::mt19937 Random{ 20240611 };
    long Count = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    const long Edits = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    if (Edits < 100) {
        std::fprintf(stderr, "usage: memory_run [EDITS >= 100]\n");
        return 2;
    }
    // Numbers beyond range (digits appended to an exponent) are reported as errors: counted
    // here instead of shown in a box.
    long Errors = 0;
    SetErrorReporter([&Errors](const QString &Message) {
        if (++Errors <= 3)
            std::printf("reported: %s\n", qPrintable(Message));
    });

    TFormUnderTest Form;
    Form.show();
    Form.activateWindow();
    QCoreApplication::processEvents();
    TSession Session(Form);

    const long First = Edits / 100;
    for (long I = 0; I < First; ++I)
        Session.Edit();
    QCoreApplication::processEvents();
    const long Early = ResidentKiB();
    for (long I = First; I < Edits; ++I)
        Session.Edit();
    QCoreApplication::processEvents();
    const long Late = ResidentKiB();

    const long Growth = Late - Early;
    std::printf("resident after %ld edits: %ld KiB\n", First, Early);
    std::printf("resident after %ld edits: %ld KiB\n", Edits, Late);
    std::printf("difference: %+ld KiB (limit 1024), %ld error(s) reported\n", Growth, Errors);
    return Early < 0 || Late < 0 || Growth > 1024 ? 1 : 0;
}
