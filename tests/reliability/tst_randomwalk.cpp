// A seeded random walk over the window, as a careless person would use it: random text typed
// into every field, deleting, units picked and typed, presets by shortcut and by menu, Tab,
// Enter and Esc. After every action the window must still show no NaN and, where the three
// values are finite and the action raised no error, keep the rule nature = map x scale.
//
// MITTAKAAVA_WALK_SEED picks the walk (a fixed one by default), MITTAKAAVA_WALK_ACTIONS its
// length. A failing walk prints its seed and the shortest action list that still fails.
#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FormDriver.h"
#include "tests/support/Shrink.h"
#include "tests/support/WrittenText.h"
#include "units/UnitTables.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr std::uint64_t DefaultSeed = 20240611;
constexpr int DefaultActions = 20000;

struct TAction
{
    enum TKind {
        TypeReplace, // select the whole field, type Text
        TypeInsert, // put the cursor at Count, type Text
        Erase, // put the cursor at Count, press Backspace (Key 0) or Delete (1) Repeat times
        PickUnit, // pick item Count from the list
        StepUnit, // Up (Key 0) or Down (1) in the closed list
        TypeUnit, // select the whole unit text, type Text
        PresetShortcut, // Ctrl+0, Ctrl+1, Ctrl+2, Ctrl+G
        PresetMenu, // Alt+M, then 1:1 highlighted and Enter, or 1, 2, G in the open menu
        Press, // Tab, Shift+Tab, Enter, keypad Enter, Esc, Alt+1, Alt+K, Alt+L
    };
    TKind Kind;
    int Target = 0; // field 0..2 (scale, map, nature) or selector 0..1 (map, nature)
    int Count = 0;
    int Key = 0;
    int Repeat = 0;
    QString Text;
};

const char *const FieldNames[] = { "scale", "map", "nature" };
const char *const UnitNames[] = { "mapunit", "natureunit" };

QString Describe(const TAction &A)
{
    const auto Quoted = [](const QString &S) { return u'"' + S + u'"'; };
    switch (A.Kind) {
    case TAction::TypeReplace:
        return QStringLiteral("type %1 %2").arg(FieldNames[A.Target], Quoted(A.Text));
    case TAction::TypeInsert:
        return QStringLiteral("insert %1 at %2 %3")
                .arg(FieldNames[A.Target])
                .arg(A.Count)
                .arg(Quoted(A.Text));
    case TAction::Erase:
        return QStringLiteral("%1 %2 at %3 x%4")
                .arg(A.Key ? "delete" : "backspace", FieldNames[A.Target])
                .arg(A.Count)
                .arg(A.Repeat);
    case TAction::PickUnit:
        return QStringLiteral("pick %1 item %2").arg(UnitNames[A.Target]).arg(A.Count);
    case TAction::StepUnit:
        return QStringLiteral("%1 in %2").arg(A.Key ? "Down" : "Up", UnitNames[A.Target]);
    case TAction::TypeUnit:
        return QStringLiteral("type %1 %2").arg(UnitNames[A.Target], Quoted(A.Text));
    case TAction::PresetShortcut:
        return QStringLiteral("shortcut Ctrl+%1").arg(QStringList{ "0", "1", "2", "G" }.at(A.Key));
    case TAction::PresetMenu:
        return QStringLiteral("menu Mittakaava %1")
                .arg(QStringList{ "1:1", "1:10000", "1:20000", "GT" }.at(A.Key));
    case TAction::Press:
        return QStringLiteral("key %1").arg(QStringList{
                "Tab", "Shift+Tab", "Enter", "keypad Enter", "Esc", "Alt+1", "Alt+K", "Alt+L" }
                                                    .at(A.Key));
    }
    return {};
}

// Texts a person might type into a number field: mostly numbers in every spelling, some with
// the other separator, huge and tiny exponents, letters, blanks and leftovers.
class TTextMaker
{
public:
    explicit TTextMaker(std::mt19937_64 &Random) : R(Random) { }

    QString Number()
    {
        QString S;
        if (Chance(4))
            S += Chance(2) ? u' ' : u'+';
        if (Chance(4))
            S += u'-';
        S += Digits(Pick(0, 6));
        if (Chance(2)) {
            S += Chance(8) ? OtherSeparator() : QString(QChar::fromLatin1(DecimalSeparator()));
            S += Digits(Pick(0, 8));
        }
        if (Chance(3)) {
            S += Chance(2) ? u'e' : u'E';
            if (Chance(2))
                S += Chance(2) ? u'-' : u'+';
            static const char *const Exponents[] = { "0",    "1",       "3",   "15",   "16",
                                                     "-5",   "99",      "300", "308",  "309",
                                                     "320",  "324",     "400", "4932", "4999",
                                                     "5000", "0004999", "" };
            S += QLatin1String(Exponents[Pick(0, std::size(Exponents) - 1)]);
        }
        if (Chance(8))
            S += u' ';
        return S;
    }

    QString Noise()
    {
        static const char *const Pieces[] = { ".",   ",",   "+",  "-",  "e", "E", " ",  "INF",
                                              "nan", "abc", "mm", "km", "1", "0", "00", "\t" };
        QString S;
        for (int N = Pick(1, 4); N > 0; --N)
            S += QLatin1String(Pieces[Pick(0, std::size(Pieces) - 1)]);
        return S;
    }

    QString FieldText()
    {
        if (Chance(200))
            return Digits(Pick(20, 400)) + QStringLiteral("e-") + Digits(2);
        if (Chance(50))
            return QStringLiteral("1.79769313486232E308").replace(u'.', DecimalSeparator());
        if (Chance(20)) {
            // Scales as maps print them: read in the scale field, not read in the others.
            static const char *const Printed[] = { "1:25 000",         "1:24,000", "25k",
                                                   "1 inch to 1 mile", "4cm=1km",  "1:0" };
            return QString::fromUtf8(Printed[Pick(0, std::size(Printed) - 1)]);
        }
        return Chance(4) ? Noise() : Number();
    }

    QString UnitText()
    {
        static const char *const Names[] = { "mm",   "cm",    "dm", "m",  "km",  "inch", "KM",
                                             "Inch", "M",     "in", "k",  "",    "x",    "mm ",
                                             " m",   "metri", "ft", "mi", "NMI", "n",    "yd" };
        QString S = QLatin1String(Names[Pick(0, std::size(Names) - 1)]);
        if (Chance(6))
            S += Noise();
        return S;
    }

    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(R); }
    bool Chance(int OneIn) { return Pick(1, OneIn) == 1; }

private:
    QString Digits(int N)
    {
        QString S;
        for (; N > 0; --N)
            S += QChar(u'0' + Pick(0, 9));
        return S;
    }
    QString OtherSeparator() const { return DecimalSeparator() == ',' ? "." : ","; }

    std::mt19937_64 &R;
};

std::vector<TAction> MakeWalk(std::uint64_t Seed, int Length)
{
    std::mt19937_64 Random(Seed);
    TTextMaker Make(Random);
    std::vector<TAction> Walk;
    Walk.reserve(Length);
    for (int I = 0; I < Length; ++I) {
        TAction A{};
        const int Roll = Make.Pick(0, 99);
        if (Roll < 35) {
            A.Kind = TAction::TypeReplace;
            A.Target = Make.Pick(0, 2);
            A.Text = Make.FieldText();
        } else if (Roll < 47) {
            A.Kind = TAction::TypeInsert;
            A.Target = Make.Pick(0, 2);
            A.Count = Make.Pick(0, 24);
            A.Text = Make.Chance(2) ? Make.FieldText().left(3) : Make.Noise();
        } else if (Roll < 57) {
            A.Kind = TAction::Erase;
            A.Target = Make.Pick(0, 2);
            A.Count = Make.Pick(0, 24);
            A.Key = Make.Pick(0, 1);
            A.Repeat = Make.Pick(1, 4);
        } else if (Roll < 65) {
            A.Kind = TAction::PickUnit;
            A.Target = Make.Pick(0, 1);
            A.Count = Make.Pick(0, 9);
        } else if (Roll < 69) {
            A.Kind = TAction::StepUnit;
            A.Target = Make.Pick(0, 1);
            A.Key = Make.Pick(0, 1);
        } else if (Roll < 77) {
            A.Kind = TAction::TypeUnit;
            A.Target = Make.Pick(0, 1);
            A.Text = Make.UnitText();
        } else if (Roll < 81) {
            A.Kind = TAction::PresetShortcut;
            A.Key = Make.Pick(0, 3);
        } else if (Roll < 84) {
            A.Kind = TAction::PresetMenu;
            A.Key = Make.Pick(0, 3);
        } else {
            A.Kind = TAction::Press;
            A.Key = Make.Pick(0, 7);
        }
        Walk.push_back(A);
    }
    return Walk;
}

// One window, driven through the keyboard and the mouse's equivalents, checked after every
// action.
class TWalker
{
public:
    TWalker() : Form(std::make_unique<TFormUnderTest>())
    {
        Fields = { Form->EditMittak, Form->EditKartalla, Form->EditLuonnossa };
        Units = { Form->CBKartallaYks, Form->CBLuonnossaYks };
        for (int I = 0; I < 3; ++I) {
            // What the person typed last into each field, which the field may keep showing.
            QObject::connect(Fields[I], &QLineEdit::textEdited,
                             [this, I](const QString &Text) { Typed[I] = Text; });
            // A text the field cannot read recalculates nothing (the field has read it by now:
            // its own handler was connected first).
            QObject::connect(Fields[I], &QLineEdit::textChanged, [this, I] {
                if (Fields[I]->TextRead())
                    Notified = true;
            });
        }
        for (TUnitComboBox *Combo : Units) {
            QObject::connect(Combo, &QComboBox::activated, [this] { Notified = true; });
            QObject::connect(Combo->lineEdit(), &QLineEdit::textEdited,
                             [this] { Notified = true; });
        }
        Form->show();
        Form->activateWindow();
        Active = QTest::qWaitForWindowActive(Form.get());
    }

    bool Active = false;
    int RuleChecks = 0; // actions after which the rule was judged

    // Runs A; returns what went wrong, or nothing.
    std::optional<QString> Step(const TAction &A)
    {
        const qsizetype ErrorsBefore = Errors.Messages.size();
        Notified = false;
        if (!Do(A))
            return QStringLiteral("the action could not be taken: %1").arg(Describe(A));
        const bool Raised = Errors.Messages.size() > ErrorsBefore;
        // After an error the values may disagree until a change is handled in full.
        if (Raised)
            Stale = true;
        else if (Notified)
            Stale = false;
        return Check(Raised);
    }

private:
    std::optional<QString> Check(bool Raised)
    {
        if (QApplication::activeModalWidget())
            return QStringLiteral("a modal box is open");
        if (Units[0]->count() != 10 || Units[1]->count() != 10)
            return QStringLiteral("a unit list has %1 and %2 items")
                    .arg(Units[0]->count())
                    .arg(Units[1]->count());
        std::array<double, 3> Values{};
        for (int I = 0; I < 3; ++I) {
            const QString Text = Fields[I]->text();
            if (std::isnan(Fields[I]->Value()))
                return QStringLiteral("%1 holds NaN").arg(FieldNames[I]);
            if (Text != Typed[I]
                && !WrittenText::IsWrittenText(Text.toStdString(), DecimalSeparator()))
                return QStringLiteral("%1 shows \"%2\", neither typed nor a number text")
                        .arg(FieldNames[I], Text);
            Values[I] = ShownValue(Fields[I]);
        }
        for (int I = 0; I < 2; ++I) {
            // A selected unit is the one named like the text, ignoring letter case, or else the
            // one a written form of a unit names ("in", "metri").
            const TOneUnit *Unit = Units[I]->SelectedUnit();
            const QString Text = Units[I]->currentText();
            QString Named;
            if (Units[I]->findText(Text, Qt::MatchFixedString) >= 0)
                Named = Text;
            else if (const std::string_view Written = LengthUnitFor(Text.toStdString());
                     !Written.empty())
                Named = QString::fromUtf8(Written.data(), qsizetype(Written.size()));
            if (Unit ? QString::fromStdString(Unit->Name).compare(Named, Qt::CaseInsensitive) != 0
                     : !Named.isEmpty())
                return QStringLiteral("%1 shows \"%2\" with %3 selected")
                        .arg(UnitNames[I], Text,
                             Unit ? QString::fromStdString(Unit->Name) : QStringLiteral("none"));
        }
        if (Raised || Stale || !Units[0]->SelectedUnit() || !Units[1]->SelectedUnit())
            return std::nullopt;
        for (const double X : Values)
            if (!std::isfinite(X))
                return std::nullopt;
        ++RuleChecks;
        return CheckRule(Values[0], Values[1], Values[2]);
    }

    // The value a person reads: the text when it is a number within the range of doubles,
    // the value in force otherwise. After a scale of 0 has been replaced by 1, the outer
    // SetValue of the nature field stores its 0 while the text shows the recomputed distance,
    // so the field's Value() alone would disagree with what is seen.
    static double ShownValue(const TEditDouble *Field)
    {
        try {
            const double Fallback = std::numeric_limits<double>::quiet_NaN();
            const double X = StrToDouble(Field->text().toStdString(), Fallback);
            return std::isnan(X) ? Field->Value() : X;
        } catch (const EOverflow &) {
            return Field->Value();
        }
    }

    std::optional<QString> CheckRule(double Scale, double Map, double Nature)
    {
        const long double MapBase = (long double)Map * Units[0]->Factor() + Units[0]->Offset();
        const long double Expected = MapBase * Scale;
        const long double NatureBase =
                (long double)Nature * Units[1]->Factor() + Units[1]->Offset();
        // Subnormal results lose relative precision, and underflow turns small products
        // into 0: the rule is judged only where every quantity is a normal double or 0.
        const long double Tiny = std::numeric_limits<double>::min() * 1e7L;
        for (const long double X : { (long double)Map, (long double)Nature, (long double)Scale,
                                     MapBase, Expected, NatureBase })
            if (X != 0 && std::fabs(X) < Tiny)
                return std::nullopt;
        // A field keeps its value when the new one differs by less than 1e-5 relative; the
        // 15-digit texts and the roundings of the units add a few parts in 1e15.
        const long double Limit =
                1.00001e-5L * std::max(std::fabs(Expected), std::fabs(NatureBase));
        if (std::fabs(Expected - NatureBase) <= Limit)
            return std::nullopt;
        return QStringLiteral("1:%1, map %2 %3 = %4 base units, nature %5 %6 = %7 base units")
                .arg(Scale, 0, 'g', 17)
                .arg(Map, 0, 'g', 17)
                .arg(Units[0]->currentText())
                .arg(double(Expected), 0, 'g', 17)
                .arg(Nature, 0, 'g', 17)
                .arg(Units[1]->currentText())
                .arg(double(NatureBase), 0, 'g', 17);
    }

    // False when the action cannot be taken at all.
    [[nodiscard]] bool Do(const TAction &A)
    {
        QLineEdit *const Field = A.Target < 3 ? Fields[A.Target] : nullptr;
        switch (A.Kind) {
        case TAction::TypeReplace:
            Type(Field, A.Text);
            break;
        case TAction::TypeInsert:
            Field->setCursorPosition(A.Count);
            QTest::keyClicks(Field, A.Text);
            break;
        case TAction::Erase:
            Field->setCursorPosition(A.Count);
            for (int N = 0; N < A.Repeat; ++N)
                QTest::keyClick(Field, A.Key ? Qt::Key_Delete : Qt::Key_Backspace);
            break;
        case TAction::PickUnit:
            if (!Pick(Units[A.Target], Units[A.Target]->itemText(A.Count)))
                return false;
            break;
        case TAction::StepUnit:
            QTest::keyClick(Units[A.Target], A.Key ? Qt::Key_Down : Qt::Key_Up);
            break;
        case TAction::TypeUnit:
            Type(Units[A.Target]->lineEdit(), A.Text);
            break;
        case TAction::PresetShortcut:
            KeyToWindow(std::array{ Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_G }[A.Key],
                        Qt::ControlModifier);
            break;
        case TAction::PresetMenu:
            // Opened by its access letter; "1:1" has none, so it is highlighted, as the mouse
            // would, and chosen with Enter. The other three go by their letters.
            KeyToWindow(Qt::Key_M, Qt::AltModifier);
            if (QApplication::activePopupWidget() != Form->Map1)
                break;
            if (A.Key == 0) {
                Form->Map1->setActiveAction(Form->N111);
                QTest::keyClick(Form->Map1, Qt::Key_Return);
            } else {
                QTest::keyClick(Form->Map1,
                                std::array{ Qt::Key_1, Qt::Key_2, Qt::Key_G }[A.Key - 1]);
            }
            break;
        case TAction::Press: {
            static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 8> Keys = { {
                    { Qt::Key_Tab, Qt::NoModifier },
                    { Qt::Key_Backtab, Qt::ShiftModifier },
                    { Qt::Key_Return, Qt::NoModifier },
                    { Qt::Key_Enter, Qt::KeypadModifier },
                    { Qt::Key_Escape, Qt::NoModifier },
                    { Qt::Key_1, Qt::AltModifier },
                    { Qt::Key_K, Qt::AltModifier },
                    { Qt::Key_L, Qt::AltModifier },
            } };
            KeyToWindow(Keys[A.Key].first, Keys[A.Key].second);
            break;
        }
        }
        // Whatever is left open is closed the way a person would, so the next action starts
        // in the window.
        while (QWidget *Popup = QApplication::activePopupWidget())
            Popup->close();
        return true;
    }

    // Errors are part of the walk; Step judges them.
    ErrorRecorder Errors{ ErrorRecorder::TLeftover::Allowed };
    std::unique_ptr<TFormUnderTest> Form;
    std::array<TEditDouble *, 3> Fields{};
    std::array<TUnitComboBox *, 2> Units{};
    std::array<QString, 3> Typed;
    bool Notified = false;
    bool Stale = false;
};

struct TFailure
{
    std::size_t Index;
    QString Message;
};

// Replays Walk on a fresh window; the first action after which a check fails, or nothing.
std::optional<TFailure> Replay(const std::vector<TAction> &Walk, int *RuleChecks = nullptr)
{
    TWalker Walker;
    struct TCount
    {
        TWalker &W;
        int *Out;
        ~TCount()
        {
            if (Out)
                *Out = W.RuleChecks;
        }
    } Count{ Walker, RuleChecks };
    if (!Walker.Active)
        return TFailure{ 0, QStringLiteral("the window did not become active") };
    for (std::size_t I = 0; I < Walk.size(); ++I)
        if (std::optional<QString> Message = Walker.Step(Walk[I]))
            return TFailure{ I, *Message };
    return std::nullopt;
}

// The shortest action list found that still fails.
std::vector<TAction> Shrink(const std::vector<TAction> &Walk, std::size_t FailedAt)
{
    return ShrinkFailing<TAction>(Walk, FailedAt, [](const std::vector<TAction> &Shorter) {
        const std::optional<TFailure> Failure = Replay(Shorter);
        return Failure ? std::optional<std::size_t>(Failure->Index) : std::nullopt;
    });
}

std::uint64_t EnvironmentNumber(const char *Name, std::uint64_t Default)
{
    bool Ok = false;
    const std::uint64_t Value = qEnvironmentVariable(Name).toULongLong(&Ok);
    return Ok ? Value : Default;
}

} // namespace

class TestRandomWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QuietOffscreenNotes();
        // The separator of the environment's locale, as the program takes it at start-up.
        LoadDecimalSeparator();
        qInfo("decimal separator '%c'", DecimalSeparator());
    }

    void walk()
    {
        const std::uint64_t Seed = EnvironmentNumber("MITTAKAAVA_WALK_SEED", DefaultSeed);
        const int Length = int(EnvironmentNumber("MITTAKAAVA_WALK_ACTIONS", DefaultActions));
        const std::vector<TAction> Walk = MakeWalk(Seed, Length);

        // A modal box would wait for a person: close it and fail instead.
        bool BoxSeen = false;
        QTimer Watchdog;
        QObject::connect(&Watchdog, &QTimer::timeout, [&BoxSeen] {
            if (QWidget *Box = QApplication::activeModalWidget()) {
                BoxSeen = true;
                Box->close();
            }
        });
        Watchdog.start(500);

        int RuleChecks = 0;
        const std::optional<TFailure> Failure = Replay(Walk, &RuleChecks);
        QVERIFY(!BoxSeen);
        if (!Failure) {
            qInfo("seed %llu: %d actions, all checks held; the rule judged after %d of them",
                  (unsigned long long)Seed, Length, RuleChecks);
            return;
        }
        const std::vector<TAction> Short = Shrink(Walk, Failure->Index);
        const std::optional<TFailure> Again = Replay(Short);
        QStringList Lines;
        for (const TAction &A : Short)
            Lines << QStringLiteral("  ") + Describe(A);
        QFAIL(qPrintable(QStringLiteral("seed %1, decimal separator '%2': action %3 of the walk: "
                                        "%4\nshortest failing list (%5 actions): %6\n%7")
                                 .arg(Seed)
                                 .arg(QChar::fromLatin1(DecimalSeparator()))
                                 .arg(Failure->Index + 1)
                                 .arg(Failure->Message)
                                 .arg(Short.size())
                                 .arg(Again ? Again->Message : QStringLiteral("(passes alone)"))
                                 .arg(Lines.join(u'\n'))));
    }
};

QTEST_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"
