// The window held to its rules (WindowRules.h): random sequences of what a person does, typed
// key by key into the window on screen, and after every step each field's text and value, each
// unit's text and selection, the scale in words and the error boxes compared with the model's.
// Independently of the model, each field's text and value must agree.
//
// MITTAKAAVA_MODEL_SEED picks the sequences (a fixed one by default), MITTAKAAVA_MODEL_STEPS
// their total length. A divergence is shrunk to a short sequence and printed as a row for the
// recalculation table (tests/app/tst_recalc.cpp).
#include "controls/ToolProblemText.h"
#include "core/NumberField.h"
#include "floatmath/FloatMath.h"
#include "language/Language.h"
#include "numtext/DoubleSt.h"
#include "tests/support/FormDriver.h"
#include "tests/support/Shrink.h"
#include "tests/support/WindowRules.h"
#include "tools/area/Sheets.h"
#include "tools/findscale/FindScale.h"
#include "words/ScaleWords.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace {

// The seed is combined with the separator's character code before use, so this one default gives
// one set of sequences under a full stop locale and another under a comma locale.
constexpr std::uint64_t DefaultSeed = 18;
constexpr int DefaultSteps = 10000;
// Whole sequences are run until the total is reached, so the total is rounded up: 10000 steps make
// 50 sequences, while a total of 250 makes 2 sequences and 400 steps. The length also bounds how
// far a divergence can lie from a fresh window.
constexpr int StepsPerSequence = 200;

// The position in this table is the field's number everywhere below: ToModel casts it to
// TWindowRules::TField, and TPair::Fields holds the edit boxes in the same order. Reordering one
// alone would compare the scale with a distance.
const char *const FieldSteps[] = { "scale", "map", "nature" };
// Map side first, then nature, the order of TWindowRules::TSide and TPair::Units.
const char *const UnitSteps[] = { "mapunit", "natureunit" };
// Runs parallel to PresetScales: the window is driven by the name, the model by the number at the
// same index, so GT1 at index 3 stands for 200000. A preset added to one table needs its partner
// at the same place in the other.
const char *const Presets[] = { "N111",     "N1100001", "N1200001",  "GT1",
                                "N1250001", "N1500001", "N11000001", "N12500001" };
const double PresetScales[] = { 1, 10000, 20000, 200000, 25000, 50000, 100000, 250000 };

// Steps in the form ApplyStep takes, so that a shrunk sequence pastes into a table.
class TStepMaker
{
public:
    // The generator is the maker's whole state, so the steps follow from the seed and from the
    // order of the draws. Adding, removing or moving a draw changes what an old seed produces from
    // that point on.
    explicit TStepMaker(std::uint64_t Seed) : R(Seed) { }

    // Sep is the decimal separator in force when the step is taken.
    QString Next(char Sep)
    {
        // One step in four goes to the window of areas and sheets. The prefix keeps its step names
        // apart from the main window's, and ToModel cuts it off again.
        if (Chance(4))
            return QStringLiteral("area:") + AreaStep(Sep);
        // One roll shares out the remaining steps by cumulative bounds: 34 in 100 type into a
        // field, 8 paste, 16 type a unit, 10 pick one, 14 choose a preset, 12 use the find-scale
        // dialog and the last 6 change the separator. The mark after the name says how the text
        // arrives: = types into a field but picks a unit from the list, < pastes, ~ types a unit.
        const int Roll = Pick(0, 99);
        if (Roll < 34)
            return QStringLiteral("%1=%2").arg(FieldSteps[Pick(0, 2)], FieldText(Sep));
        if (Roll < 42)
            return QStringLiteral("%1<%2").arg(FieldSteps[Pick(0, 2)], FieldText(Sep));
        if (Roll < 58)
            return QStringLiteral("%1~%2").arg(UnitSteps[Pick(0, 1)], UnitText());
        if (Roll < 68) {
            // Picked names have to match a name in the unit table letter for letter, since the
            // model finds the item by plain comparison. Spellings a person might type belong in
            // UnitText.
            static const char *const Names[] = { "mm",   "cm", "dm", "m",  "km",
                                                 "inch", "ft", "yd", "mi", "nmi" };
            return QStringLiteral("%1=%2").arg(UnitSteps[Pick(0, 1)],
                                               Names[Pick(0, std::size(Names) - 1)]);
        }
        if (Roll < 82)
            return QStringLiteral("preset=%1").arg(Presets[Pick(0, std::size(Presets) - 1)]);
        // Four parts split by bars: map distance, map unit, nature distance, nature unit. An empty
        // part leaves that control as the dialog opened it. No distance or unit text contains a
        // bar, so splitting gives back exactly four parts.
        if (Roll < 94)
            return QStringLiteral("findscale=%1|%2|%3|%4")
                    .arg(Chance(3) ? QString() : Distance(Sep), Chance(2) ? QString() : UnitText(),
                         Chance(3) ? QString() : Distance(Sep), Chance(2) ? QString() : UnitText());
        // Drawn without regard to the separator in force, so some steps set the one already there.
        // The mark has to stay the last character, because windowFollowsItsRules reads it back
        // from the end of the step.
        return QStringLiteral("separator=%1").arg(QChar(Chance(2) ? u',' : u'.'));
    }

private:
    // A step in the window of areas and sheets (AreaStep in FormDriver.h).
    QString AreaStep(char Sep)
    {
        static const char *const Fields[] = { "amap", "anature", "margin" };
        static const char *const Sides[] = { "aunit", "anatureunit" };
        // Shared out as in Next: 40 in 100 type into a field, 10 paste, 15 type a unit, 13 pick
        // one, 12 choose a paper and 10 are the landscape step, which carries no value.
        const int Roll = Pick(0, 99);
        if (Roll < 40)
            return QStringLiteral("%1=%2").arg(Fields[Pick(0, 2)], FieldText(Sep));
        if (Roll < 50)
            return QStringLiteral("%1<%2").arg(Fields[Pick(0, 2)], FieldText(Sep));
        if (Roll < 65) {
            static const char *const Typed[] = { "cm2", "m2",  "km2",   "ha", "a",   "sq ft",
                                                 "ac",  "MM2", "sq mi", "x",  "in2", "" };
            return QStringLiteral("%1~%2").arg(Sides[Pick(0, 1)],
                                               QLatin1String(Typed[Pick(0, std::size(Typed) - 1)]));
        }
        if (Roll < 78) {
            // These names hold a superscript two, which takes two bytes in UTF-8. They need
            // fromUtf8; read as Latin-1, each would gain a stray character and match no item.
            static const char *const Names[] = { "mm²", "cm²", "dm²", "m²",  "a",  "ha",
                                                 "km²", "in²", "ft²", "yd²", "ac", "mi²" };
            return QStringLiteral("%1=%2").arg(
                    Sides[Pick(0, 1)], QString::fromUtf8(Names[Pick(0, std::size(Names) - 1)]));
        }
        if (Roll < 90) {
            static const char *const Papers[] = { "A5", "A4",     "A3",    "A2",     "A1",
                                                  "A0", "Letter", "Legal", "Tabloid" };
            return QStringLiteral("paper=%1")
                    .arg(QLatin1String(Papers[Pick(0, std::size(Papers) - 1)]));
        }
        return QStringLiteral("landscape");
    }

    // Numbers of every size a person meets or mistypes, and texts that are not numbers.
    QString FieldText(char Sep)
    {
        // Several of these take StrToDouble down its rarer ways: 1e-400 reads as 0, 1e309 is
        // finite in 80 bits and raises EOverflow, 1e4999 gives infinity, and -0 keeps its sign,
        // which the bitwise comparison in Compare notices.
        static const char *const Specials[] = { "0",      "-0",    "00",    "",       "1e-320",
                                                "1e-400", "1e308", "1e309", "1e4999", "-1e4999",
                                                "abc",    "1 000", "-",     "e5",     "2.00001",
                                                "25,000", "1e-5",  "4" };
        // Drawn first, so 1 text in 12 is a printed scale. A quarter of the rest, 11 in 48, comes
        // from Specials, and the remaining 33 in 48 are built digit by digit.
        if (Chance(12)) {
            // Scales as maps print them (read by the scale field only), and texts that look
            // like them but state none.
            static const char *const Printed[] = {
                "1:25 000",
                "1:24,000",
                "1:25'000",
                "1/25 000",
                ":50000",
                "25k",
                "24 K",
                "1 inch to 1 mile",
                "1 in = 2,000 ft",
                "4 cm = 1 km",
                "4cm=1km",
                "6 inches to the mile",
                "2 1/2 inches to the mile",
                "1 cm vastaa 200 metria",
                "1 mm = 200 m",
                "1 cm = 2,5 km",
                "1 inch = 1.500 miles",
                "1 cm = 0,250 km",
                "1:0",
                "25 00",
                "1:",
                "k",
                "1 inch to",
            };
            return QLatin1String(Printed[Pick(0, std::size(Printed) - 1)]);
        }
        if (Chance(4)) {
            QString S = QLatin1String(Specials[Pick(0, std::size(Specials) - 1)]);
            // Of the special texts 2.00001 alone holds a full stop. Under a comma it is rewritten
            // half the time, so both the right mark and the wrong one get typed.
            if (Sep == ',' && Chance(2))
                S.replace(u'.', u',');
            return S;
        }
        QString S;
        if (Chance(6))
            S += u'-';
        S += Digits(Pick(1, 7));
        // One separator in ten is the wrong one for the locale. The digits after it may be none,
        // which gives texts such as "12." as well as "12.5".
        if (Chance(2))
            S += QChar::fromLatin1(Chance(10) ? (Sep == ',' ? '.' : ',') : Sep)
                    + Digits(Pick(0, 6));
        // The exponent is written without a plus sign. With the sign, the digits and the fraction
        // a text can grow to something like -0042.5e-3, leading zeros included.
        if (Chance(5))
            S += QStringLiteral("e%1").arg(Pick(-12, 12));
        return S;
    }

    // Positive numbers the find-scale dialog reads at every keystroke without overflowing.
    QString Distance(char Sep)
    {
        // At most four digits and three decimals, so 9999.999 is the largest distance. With no
        // sign and no exponent, each prefix typed on the way is a small number too.
        QString S = Digits(Pick(1, 4));
        if (Chance(2))
            S += QChar::fromLatin1(Sep) + Digits(Pick(1, 3));
        // Zero is mixed in on purpose, since the dialog has lines of its own for a zero distance.
        // Digits can also come out as zeros throughout, so this is not the only source of it.
        return Chance(8) ? QStringLiteral("0") : S;
    }

    // Names, other spellings, capitals, surrounding blanks, beginnings of names and texts such as
    // x. Typing passes through the prefixes as well: nmi is looked up as n, nm and nmi. Keep the
    // texts ASCII, because ToModel cuts them by bytes.
    QString UnitText()
    {
        static const char *const Texts[] = { "mm",     "cm",    "dm",   "m",      "km",     "inch",
                                             "ft",     "yd",    "mi",   "nmi",    "KM",     "Inch",
                                             "M",      "i",     "in",   "n",      "x",      "",
                                             "m ",     "k",     "NMI",  "FT",     "inches", "NM",
                                             " feet ", "yards", "mile", "metres", "mil" };
        return QLatin1String(Texts[Pick(0, std::size(Texts) - 1)]);
    }

    // Leading zeros are kept, and a count of 0 gives an empty text.
    QString Digits(int N)
    {
        QString S;
        for (; N > 0; --N)
            S += QChar(u'0' + Pick(0, 9));
        return S;
    }
    // Both ends are included, hence the "size - 1" at the callers. How the distribution maps the
    // generator's output is left to the standard library, so a seed repeats its sequences only
    // with the same library.
    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(R); }
    bool Chance(int OneIn) { return Pick(1, OneIn) == 1; }

    std::mt19937_64 R;
};

// The find-scale dialog's line for what its rule found, in the window's words.
// NoUnit names the text that names nothing: the map unit's, else the nature unit's.
QString DialogLine(const TFindScale::TState &Found, const std::string &Unnamed)
{
    // A missing unit is told before a result out of range, and both before the problems of the two
    // distances. The name is trimmed, so " x" is reported as x, and a text of blanks alone gets
    // the line without a colon.
    if (Found.Problem == TToolProblem::NoUnit) {
        const QString Text = QString::fromStdString(Unnamed).trimmed();
        return Text.isEmpty() ? QStringLiteral("Tuntematon yksikkö")
                              : QStringLiteral("Tuntematon yksikkö: %1").arg(Text);
    }
    if (Found.Problem == TToolProblem::OutOfRange)
        return QStringLiteral("Tulos on lukualueen ulkopuolella");
    using enum TFindProblem;
    // Each case returns and there is no default, which lets a compiler warn when a new problem has
    // no line here.
    switch (Found.FindProblem) {
    case None:
        return QString::fromStdString(
                ScaleLine(Found.Scale, NumberLanguage(InstalledLanguage()), DecimalSeparator()));
    case MapZero:
        return QStringLiteral("Matka kartalla on 0");
    case NatureZero:
        return QStringLiteral("Matka luonnossa on 0");
    case OppositeSigns:
        return QStringLiteral("Matkojen etumerkit eroavat");
    case MapMissing:
        return QStringLiteral("Matka kartalla puuttuu");
    case NatureMissing:
        return QStringLiteral("Matka luonnossa puuttuu");
    case MapNotRead:
        return QStringLiteral("Matka kartalla ei ole luku");
    case NatureNotRead:
        return QStringLiteral("Matka luonnossa ei ole luku");
    case MapOutOfRange:
        return QStringLiteral("Matka kartalla on lukualueen ulkopuolella");
    case NatureOutOfRange:
        return QStringLiteral("Matka luonnossa on lukualueen ulkopuolella");
    }
    return {};
}

// A distance field's mark in the dialog, from how its text read.
QString DistanceMark(const TFieldReading &Read)
{
    // Only a text that could not be read, or lies beyond the range, is marked, and the mark names
    // the value used in its place. An empty text and a read one both give no mark, as an empty
    // string.
    if (Read.Kind == TReadKind::NotRead || Read.Kind == TReadKind::BeyondRange)
        return QStringLiteral("Ei luettavissa; käytössä %1")
                .arg(QString::fromStdString(DoubleToStr(Read.Value)));
    return {};
}

// Feeds Step to the model; for a "findscale=" step, what the dialog is to show before Enter.
std::optional<TDialogShown> ToModel(TWindowRules &Model, const QString &Step)
{
    // The rest after the five characters of the prefix goes to the model as it stands:
    // "area:amap=12" becomes "amap=12". These steps open no find-scale dialog, so there is nothing
    // to return.
    if (Step.startsWith(QLatin1String("area:"))) {
        // The window's core takes the step as the window passes it (AreaSteps.h).
        if (!Model.AreaStep(Step.mid(5).toStdString()))
            qWarning("the model cannot take %s", qPrintable(Step));
        return std::nullopt;
    }
    TStepParts Parts;
    if (!SplitStep(Step, Parts))
        return std::nullopt;
    const bool Typed = Parts.Mark == u'~', Pasted = Parts.Mark == u'<';
    const QString &What = Parts.What;
    const std::string Arg = Parts.Arg.toStdString();

    // The texts the keys pass through from the selected whole text to Arg.
    const auto Keys = [&](const std::string &Before, const std::function<void(std::string)> &To) {
        // An empty text stands for deleting the selection, which is one edit to nothing. On a
        // field that is already empty the key changes nothing, so the model must not be told of an
        // edit.
        if (Arg.empty()) {
            if (!Before.empty())
                To({});
            return;
        }
        // The first key replaces the selected text and each later one appends, so 12.5 is fed as
        // 1, 12, 12. and 12.5. The model needs each stage, because a half-typed text can set a
        // value that a later unreadable one leaves in use. The cut is by bytes, which fits the
        // ASCII texts TStepMaker types.
        for (std::size_t N = 1; N <= Arg.size(); ++N)
            To(Arg.substr(0, N));
    };

    for (int F = 0; F < 3; ++F) {
        if (What != QLatin1String(FieldSteps[F]))
            continue;
        const auto Field = TWindowRules::TField(F);
        const auto Edit = [&](std::string Text) { Model.Edit(Field, Text); };
        // A paste is a single edit with the whole text: a pasted 1e5 never passes through 1 or 1e.
        // Pasting nothing over an empty field is no edit, as with typing.
        if (Pasted) {
            if (!(Arg.empty() && Model.Field(Field).Text.empty()))
                Edit(Arg);
        } else {
            Keys(Model.Field(Field).Text, Edit);
        }
        return std::nullopt;
    }
    // Units know no paste: the mark ~ types the text key by key, and anything else picks from the
    // list.
    for (int S = 0; S < 2; ++S) {
        if (What != QLatin1String(UnitSteps[S]))
            continue;
        const auto Side = TWindowRules::TSide(S);
        if (Typed) {
            Keys(Model.Unit(Side).Text, [&](std::string Text) { Model.EditUnit(Side, Text); });
        } else {
            // The model is given the item's position in the table, which Compare later sets
            // against the combo box's index. A name the table lacks leaves the model unchanged.
            const auto &Units = Model.Table().Units();
            for (std::size_t I = 0; I < Units.size(); ++I)
                if (Units[I].Name == Arg) {
                    Model.PickUnit(Side, int(I));
                    break;
                }
        }
        return std::nullopt;
    }
    if (What == u"preset") {
        for (std::size_t I = 0; I < std::size(Presets); ++I)
            if (Arg == Presets[I])
                Model.Preset(PresetScales[I]);
    } else if (What == u"findscale") {
        const QStringList P = Parts.Arg.split(u'|');
        // References into the model, so the dialog has to be built from them before FindScale
        // below changes these fields. The unit texts are copied for use after that call.
        const TWindowRules::TFieldState &Map = Model.Field(TWindowRules::Map);
        const TWindowRules::TFieldState &Nature = Model.Field(TWindowRules::Nature);
        const std::string MapUnitText =
                P.at(1).isEmpty() ? Model.Unit(TWindowRules::MapUnit).Text : P.at(1).toStdString();
        const std::string NatureUnitText = P.at(3).isEmpty()
                ? Model.Unit(TWindowRules::NatureUnit).Text
                : P.at(3).toStdString();
        // The dialog's own rule, its fields starting with the window's values and its
        // selectors with the window's unit texts; a typed text is read key by key.
        TFindScale Dialog(Map.Value, Model.UnitNamed(Model.Unit(TWindowRules::MapUnit).Text),
                          Nature.Value, Model.UnitNamed(Model.Unit(TWindowRules::NatureUnit).Text),
                          DecimalSeparator());
        // Unlike the lambda of the same name above, this one does nothing for an empty text: an
        // empty part means the field was left alone, not cleared, and the distance keeps the value
        // it opened with.
        const auto Keys = [](const QString &Text, const auto &Edit) {
            const std::string S = Text.toStdString();
            for (std::size_t N = 1; N <= S.size(); ++N)
                Edit(S.substr(0, N));
        };
        Keys(P.at(0), [&](const std::string &T) { Dialog.EditMap(T); });
        Dialog.SetMapUnit(Model.UnitNamed(MapUnitText));
        Keys(P.at(2), [&](const std::string &T) { Dialog.EditNature(T); });
        Dialog.SetNatureUnit(Model.UnitNamed(NatureUnitText));
        // The state is taken after all four controls are set, so it is what the dialog shows just
        // before Enter. The same state then goes to the model, which keeps the expected dialog and
        // the expected window from drifting apart.
        const TFindScale::TState Found = Dialog.State();
        Model.FindScale(Found, MapUnitText, NatureUnitText);
        // Matters only when a unit was not recognised. If neither text names a unit the map's is
        // reported, as in the case of x and k, where the line names x.
        const std::string &Unnamed = Model.UnitFor(MapUnitText) < 0 ? MapUnitText : NatureUnitText;
        return TDialogShown{ DialogLine(Found, Unnamed), Found.Found(),
                             DistanceMark(Found.Map.Reading), DistanceMark(Found.Nature.Reading) };
    } else if (What == u"separator") {
        Model.SeparatorChanged(Arg == "," ? ',' : '.');
    }
    return std::nullopt;
}

// What the window of areas and sheets is to show of its core's state, in the window's words:
// the scale line, the words, the paper, landscape or portrait, the sheet's three sizes and its
// reason.
QStringList AreaLines(const TAreaDriver &Areas)
{
    const TAlaArkki::TState &S = Areas.State();
    const auto Q = [](const std::string &Text) { return QString::fromStdString(Text); };
    // The eight entries stand in the same order as the labels and fields gathered in CompareAreas,
    // and the two lists are compared whole. An entry added here needs its control at the same
    // place there.
    QStringList Lines{ S.ScaleProblem == TToolProblem::None ? Q(ScaleLine(
                               S.Scale, NumberLanguage(InstalledLanguage()), DecimalSeparator()))
                                                            : ToolProblemText(S.ScaleProblem) };
    using TWords = TAlaArkki::TWordsProblem;
    // Only a result out of range has a message of its own; for any other problem the words are
    // blank.
    Lines << (S.WordsProblem == TWords::None ? Q(S.Words)
                      : S.WordsProblem == TWords::OutOfRange
                      ? QStringLiteral("Pinta-ala on lukualueen ulkopuolella")
                      : QString());
    // The name is a string_view, which need not end in a null character, so its length is passed
    // along with the pointer.
    const std::string_view Paper = PaperSizes().at(S.Paper).Name;
    Lines << QString::fromLatin1(Paper.data(), qsizetype(Paper.size()))
          << (S.Landscape ? "landscape" : "portrait") << Q(S.Width) << Q(S.Height) << Q(S.Area);
    using enum TSheetCover::TProblem;
    // Every case appends exactly one line, the empty one included. A problem without a case would
    // leave seven entries against the eight shown and make every comparison fail.
    switch (S.SheetProblem) {
    case None:
        Lines << QString();
        break;
    case NoUnit:
        // The text that named nothing: the nature area's unit, or the main window's.
        Lines << ToolProblemText(TToolProblem::NoUnit,
                                 Q(S.NatureUnit ? Areas.NatureUnitText() : Areas.UnitText(1)));
        break;
    case ScaleNotPositive:
        Lines << ToolProblemText(TToolProblem::ScaleNotPositive);
        break;
    case NegativeMargin:
        Lines << QStringLiteral("Reunus on negatiivinen");
        break;
    case NothingPrintable:
        Lines << QStringLiteral("Reunukset eivät jätä arkille tulostettavaa aluetta");
        break;
    case OutOfRange:
        Lines << QStringLiteral("Koko on lukualueen ulkopuolella");
        break;
    }
    return Lines;
}

// The window and the model side by side.
class TPair
{
public:
    // Both sides have to start alike: the window of areas is opened in the form and in the model
    // before the first step, so that neither has seen an edit the other missed.
    TPair() : Form(std::make_unique<TFormUnderTest>())
    {
        Active = ShowActive(*Form);
        // Borrowed pointers: the form owns the controls, and they are valid as long as it is. The
        // order is that of FieldSteps and UnitSteps.
        Fields = { Form->EditMittak, Form->EditKartalla, Form->EditLuonnossa };
        Units = { Form->CBKartallaYks, Form->CBLuonnossaYks };
        // The window of areas and sheets is open beside it throughout.
        Form->Pintaalajaarkki1->trigger();
        Model.OpenAreas();
        // Null if no such window was created. CompareAreas then reports it as not open instead of
        // reading from it.
        Areas = Form->findChild<QWidget *>(QStringLiteral("FormAlaArkki"));
    }

    // Replay looks at this before the first step and reports a divergence at index 0 when it is
    // false.
    bool Active = false;

    // Takes Step in both; what differs afterwards, or nothing.
    std::optional<QString> Step(const QString &Step)
    {
        // The window goes first. A step it cannot take ends here with the model untouched, and
        // ToModel writes its expected lines with the decimal separator as the window's step left
        // it.
        if (!ApplyStep(*Form, Step))
            return QStringLiteral("the step could not be taken");
        // Holds a value for a find-scale step alone. For any other step the recorded dialog has no
        // bearing on the step and is not looked at.
        const std::optional<TDialogShown> Dialog = ToModel(Model, Step);
        QString DialogDifference;
        if (Dialog) {
            const TDialogShown &Shown = LastDialogShown();
            const QStringList Seen{ Shown.Line, Shown.Ok ? "OK" : "no OK", Shown.MapMark,
                                    Shown.NatureMark };
            const QStringList Wanted{ Dialog->Line, Dialog->Ok ? "OK" : "no OK", Dialog->MapMark,
                                      Dialog->NatureMark };
            if (Seen != Wanted)
                DialogDifference = QStringLiteral("the dialog showed [%1], the rules say [%2]")
                                           .arg(Seen.join(u'|'), Wanted.join(u'|'));
        }
        // Typing a unit can leave a list open, and an open popup would catch the keys of the next
        // step. The loop runs until none is left, since closing one can bring another to the
        // front.
        while (QWidget *Popup = QApplication::activePopupWidget())
            Popup->close();
        // Run even when the dialog already differed, so that the message tells both what the
        // dialog showed and what became of the window. The dialog's part is put first.
        std::optional<QString> Difference = Compare();
        if (!DialogDifference.isEmpty())
            Difference = Difference ? DialogDifference + QStringLiteral("; ") + *Difference
                                    : DialogDifference;
        return Difference;
    }

private:
    std::optional<QString> Compare()
    {
        // Nothing else is compared while a modal window is up. The error lists stay untaken here,
        // which does no harm because Replay stops at the first difference.
        if (QApplication::activeModalWidget())
            return QStringLiteral("a modal window is open");
        QStringList Differences;
        for (int F = 0; F < 3; ++F) {
            const TWindowRules::TFieldState &Expected = Model.Field(TWindowRules::TField(F));
            const QString Text = Fields[F]->text();
            const double Value = Fields[F]->Value();
            // The icon as shown: its visibility and tooltip, and the description that says it.
            const QString Mark = ShownMark(Fields[F]);
            // The TPair:: is needed: the variable being declared is already in scope in its own
            // initializer and hides the function of the same name.
            const QString ExpectedMark =
                    TPair::ExpectedMark(Expected.NotComputed, Expected.TextRead, Expected.Blank,
                                        Expected.Value, Expected.TwoWays);
            if (Mark != ExpectedMark)
                Differences << QStringLiteral("%1 is marked \"%2\", the rules say \"%3\"")
                                       .arg(FieldSteps[F], Mark, ExpectedMark);
            // Values are compared by their bits, so -0 differs from 0, and a result off by one
            // unit in the last place is caught even if both texts look alike. The message writes
            // 17 significant digits, enough to tell any two doubles apart.
            if (Text.toStdString() != Expected.Text
                || std::bit_cast<std::uint64_t>(Value)
                        != std::bit_cast<std::uint64_t>(Expected.Value))
                Differences
                        << QStringLiteral(
                                   "%1 shows \"%2\" holding %3, the rules say \"%4\" holding %5")
                                   .arg(FieldSteps[F], Text)
                                   .arg(Value, 0, 'g', 17)
                                   .arg(QString::fromStdString(Expected.Text))
                                   .arg(Expected.Value, 0, 'g', 17);
            // Looks at the window alone. It would still find a text and value that disagree if the
            // model had the same mistake.
            if (!Agree(Text.toStdString(), Value))
                Differences << QStringLiteral("%1 shows \"%2\" but holds %3")
                                       .arg(FieldSteps[F], Text)
                                       .arg(Value, 0, 'g', 17);
        }
        for (int S = 0; S < 2; ++S) {
            const TWindowRules::TUnitState &Expected = Model.Unit(TWindowRules::TSide(S));
            const QString Text = Units[S]->currentText();
            // An editable combo box can keep its current index while the typed text names no unit,
            // so the index counts only when a unit is selected. Otherwise -1 stands for no item.
            const int Index = Units[S]->SelectedUnit() ? Units[S]->currentIndex() : -1;
            if (Text.toStdString() != Expected.Text || Index != Expected.Index)
                Differences << QStringLiteral("%1 shows \"%2\" with item %3, the rules say \"%4\" "
                                              "with item %5")
                                       .arg(UnitSteps[S], Text)
                                       .arg(Index)
                                       .arg(QString::fromStdString(Expected.Text))
                                       .arg(Expected.Index);
        }
        const QString Words = Form->LabelSanoin->text();
        const QString ExpectedWords = ModelWords();
        if (Words != ExpectedWords)
            Differences << QStringLiteral("the words say \"%1\", the rules \"%2\"")
                                   .arg(Words, ExpectedWords);
        CompareAreas(Differences);
        CheckProperties(Differences);
        // Both lists are emptied at every step, whatever else differed; an error left in one would
        // be blamed on the next step. The comparison covers number and order as well as the texts.
        QStringList ExpectedErrors;
        for (const std::string &Message : Model.TakeErrors())
            ExpectedErrors << QString::fromStdString(Message);
        const QStringList Raised = Errors.Take();
        if (Raised != ExpectedErrors)
            Differences << QStringLiteral("error boxes [%1], the rules say [%2]")
                                   .arg(Raised.join(u'|'), ExpectedErrors.join(u'|'));
        if (Differences.isEmpty())
            return std::nullopt;
        return Differences.join(QStringLiteral("; "));
    }

    // The model's mark of a field, in the words the window shows.
    static QString ExpectedMark(bool NotComputed, bool TextRead, bool Blank, double Value,
                                const std::optional<TTwoReadings> &TwoWays = {})
    {
        const auto Written = [](double V) { return QString::fromStdString(DoubleToStr(V)); };
        // The order decides which mark wins. A value that was not computed is marked so whatever
        // its text; next comes a text with two possible readings, then any other unread text. A
        // read or blank text has no mark.
        if (NotComputed)
            return QStringLiteral("Ei laskettu");
        if (!TextRead && TwoWays)
            return QStringLiteral("Ei luettavissa: %1 voi olla %2 tai %3; käytössä %4")
                    .arg(QString::fromStdString(TwoWays->Number), Written(TwoWays->AsDecimals),
                         Written(TwoWays->AsGroups), Written(Value));
        if (!TextRead && !Blank)
            return QStringLiteral("Ei luettavissa; käytössä %1")
                    .arg(QString::fromStdString(DoubleToStr(Value)));
        return {};
    }

    void CompareAreas(QStringList &Differences) const
    {
        const TAreaDriver *Rules = Model.Areas();
        if (!Rules || !Areas) {
            Differences << QStringLiteral("the window of areas and sheets is not open");
            return;
        }
        const TAlaArkki::TState &S = Rules->State();
        const std::pair<const char *, const TFieldState *> Fields[] = {
            { "EditAlaKartalla", &S.MapArea },
            { "EditAlaLuonnossa", &S.NatureArea },
            { "EditReunus", &S.Margin },
        };
        for (const auto &[Name, Expected] : Fields) {
            const auto *Field = Control<TEditDouble>(*Areas, Name);
            const QString Mark = ShownMark(Field);
            // The main window's state carries ready flags, while here they are derived from the
            // kind of reading. Read and Empty give no unreadable mark; any other kind counts as
            // unread and not blank, and is marked.
            const TReadKind Kind = Expected->Reading.Kind;
            const QString Wanted = ExpectedMark(Expected->NotComputed, Kind == TReadKind::Read,
                                                Kind == TReadKind::Empty, Expected->Value(),
                                                Expected->Reading.TwoWays);
            if (Mark != Wanted)
                Differences << QStringLiteral("%1 is marked \"%2\", the rules say \"%3\"")
                                       .arg(QLatin1String(Name), Mark, Wanted);
            if (Field->text().toStdString() != Expected->Text
                || std::bit_cast<std::uint64_t>(Field->Value())
                        != std::bit_cast<std::uint64_t>(Expected->Value()))
                Differences << QStringLiteral("%1 shows \"%2\" holding %3, the rules say \"%4\" "
                                              "holding %5")
                                       .arg(QLatin1String(Name), Field->text())
                                       .arg(Field->Value(), 0, 'g', 17)
                                       .arg(QString::fromStdString(Expected->Text))
                                       .arg(Expected->Value(), 0, 'g', 17);
            if (!Agree(Field->text().toStdString(), Field->Value()))
                Differences << QStringLiteral("%1 shows \"%2\" but holds %3")
                                       .arg(QLatin1String(Name), Field->text())
                                       .arg(Field->Value(), 0, 'g', 17);
        }
        // Index 0 is the map side and 1 the nature side, the numbers UnitText takes. The second
        // member points to an optional, so *Unit is the optional and **Unit the unit.
        const std::pair<const char *, const std::optional<TOneUnit> *> Sides[] = {
            { "CBAlaKartallaYks", &S.MapUnit },
            { "CBAlaLuonnossaYks", &S.NatureUnit },
        };
        for (int Side = 0; Side < 2; ++Side) {
            const auto &[Name, Unit] = Sides[Side];
            const auto *Combo = Control<TUnitComboBox>(*Areas, Name);
            // Units are compared by name here rather than by list position as in Compare. A text
            // that names nothing gives "none" on both sides.
            const QString Selected = Combo->SelectedUnit()
                    ? QString::fromStdString(Combo->SelectedUnit()->Name)
                    : "none";
            const QString Wanted = *Unit ? QString::fromStdString((*Unit)->Name) : "none";
            if (Combo->currentText().toStdString() != Rules->UnitText(Side) || Selected != Wanted)
                Differences << QStringLiteral("%1 shows \"%2\" with %3, the rules say \"%4\" "
                                              "with %5")
                                       .arg(QLatin1String(Name), Combo->currentText(), Selected,
                                            QString::fromStdString(Rules->UnitText(Side)), Wanted);
        }
        const QStringList Shown{
            Control<QLabel>(*Areas, "LabelMittakaava")->text(),
            Control<QLabel>(*Areas, "LabelSanoin")->text(),
            Control<QComboBox>(*Areas, "CBArkki")->currentText(),
            Control<QCheckBox>(*Areas, "CheckVaaka")->isChecked() ? "landscape" : "portrait",
            Control<QLineEdit>(*Areas, "EditLeveys")->text(),
            Control<QLineEdit>(*Areas, "EditKorkeus")->text(),
            Control<QLineEdit>(*Areas, "EditArkkiAla")->text(),
            Control<QLabel>(*Areas, "LabelArkkiTila")->text(),
        };
        const QStringList Expected = AreaLines(*Rules);
        if (Shown != Expected)
            Differences << QStringLiteral("the window of areas and sheets shows [%1], the rules "
                                          "say [%2]")
                                   .arg(Shown.join(u'|'), Expected.join(u'|'));
    }

    // Properties that restate no rule: wherever every field shows a number unmarked and both
    // units are named,
    // nature agrees with map times the scale (the area with its square) in the units' ratio:
    // to 15 digits, or, in the main window, within the threshold that holds back a result
    // that changed less (what it holds back may drift that far, never further).
    void CheckProperties(QStringList &Differences) const
    {
        // Shown and Computed agree when they lie within the relative tolerance or are written
        // alike as text. The tolerance is a share of Computed: for 0.5 and 1e-5 the two may differ
        // by 0.000005. For a computed 0 it allows nothing.
        const auto Close = [](long double Shown, long double Computed, long double Within) {
            if (!std::isfinite(Shown) || !std::isfinite(Computed))
                return true; // an infinite value is marked where it reaches a field
            // Both numbers have to be this small to pass. A tiny value against an ordinary one
            // goes on to the real comparison.
            const long double Tiny = 1e-290L; // below it, subnormal results lose digits
            if (std::fabs(Shown) < Tiny && std::fabs(Computed) < Tiny)
                return true;
            return std::fabs(Shown - Computed) <= Within * std::fabs(Computed)
                    || DoubleToStr(double(Shown)) == DoubleToStr(double(Computed));
        };
        // A field that shows a number: no mark, and not empty (an emptied field shows none,
        // and keeps the value it had).
        const auto Unmarked = [](const QLineEdit *Field) {
            return ShownMark(Field).isEmpty() && !Field->text().trimmed().isEmpty();
        };

        // Null when the unit's text names nothing. There is no ratio to check then, so the whole
        // comparison is skipped.
        const TOneUnit *MapUnit = Units[0]->SelectedUnit();
        const TOneUnit *NatureUnit = Units[1]->SelectedUnit();
        if (MapUnit && NatureUnit && std::all_of(Fields.begin(), Fields.end(), Unmarked)) {
            // The cast comes before the division, so the ratio is worked out in long double and
            // adds next to no error of its own. With 2.5 mm on the map and km in nature at
            // 1:200000 it is 1 / 1000000, and 2.5 * 0.000001 * 200000 gives 0.5.
            const long double Ratio = (long double)MapUnit->Factor / NatureUnit->Factor;
            const long double Scale = Fields[0]->Value();
            const long double Map = Fields[1]->Value(), Nature = Fields[2]->Value();
            // Either way round: the field the user typed is exact, the other computed.
            if (!Close(Nature, Map * Ratio * Scale, 1.0000001e-5L)
                && !(Scale != 0 && Close(Map, Nature / (Ratio * Scale), 1.0000001e-5L)))
                Differences << QStringLiteral("the window holds %1 on the map and %2 in nature "
                                              "at 1:%3, which do not agree")
                                       .arg(double(Map), 0, 'g', 17)
                                       .arg(double(Nature), 0, 'g', 17)
                                       .arg(double(Scale), 0, 'g', 17);
        }

        if (!Areas)
            return;
        const auto *MapArea = Control<TEditDouble>(*Areas, "EditAlaKartalla");
        const auto *NatureArea = Control<TEditDouble>(*Areas, "EditAlaLuonnossa");
        const TOneUnit *From = Control<TUnitComboBox>(*Areas, "CBAlaKartallaYks")->SelectedUnit();
        const TOneUnit *To = Control<TUnitComboBox>(*Areas, "CBAlaLuonnossaYks")->SelectedUnit();
        // Areas follow the main window's scale, but whether one is in force is read from the
        // label: it begins with 1: when a scale is shown and holds a message otherwise.
        const long double Scale = Fields[0]->Value();
        const bool Measured = Control<QLabel>(*Areas, "LabelMittakaava")->text().startsWith(u"1:");
        if (From && To && Measured && Unmarked(MapArea) && Unmarked(NatureArea)) {
            // An area takes the scale twice: 1 cm² at 1:10000 has the ratio 0.00000001 to a
            // hectare, and times 10000 squared that is 1 ha. The tolerance 5e-15 is half a unit in
            // the 15th digit of a number just above 1, the largest relative error that rounding to
            // 15 digits makes.
            const long double Ratio = (long double)From->Factor / To->Factor;
            const long double Map = MapArea->Value(), Nature = NatureArea->Value();
            if (!Close(Nature, Map * Ratio * Scale * Scale, 5e-15L)
                && !Close(Map, Nature / (Ratio * Scale * Scale), 5e-15L))
                Differences << QStringLiteral("the window of areas holds %1 on the map and %2 in "
                                              "nature at 1:%3, which do not agree")
                                       .arg(double(Map), 0, 'g', 17)
                                       .arg(double(Nature), 0, 'g', 17)
                                       .arg(double(Scale), 0, 'g', 17);
        }
    }

    // A text that reads as a number stands for the value held, to the 15 digits it is written
    // with; a text that does not read (not a number, or beyond the range of doubles) says
    // nothing of the value.
    static bool Agree(const std::string &Text, double Value)
    {
        // The fallback is NaN because no text reads as one, not even NAN, so a NaN coming back can
        // only mean that the text was not a number.
        double Read = 0;
        try {
            Read = StrToDouble(Text, std::nan(""));
        } catch (const EMathError &) {
            return true;
        }
        // A computed value is held in full but shown rounded: a third is shown as
        // 0.333333333333333, which reads back as a slightly different double. Writing both again
        // gives the same text, and that counts as agreement.
        return std::isnan(Read) || Read == Value || DoubleToStr(Read) == DoubleToStr(Value);
    }

    QString ModelWords() const
    {
        const TWindowRules::TWords &W = Model.Words();
        // A negative index means that no unit is named, which ScaleInWords is told by a null
        // pointer.
        const TOneUnit *Unit = W.UnitIndex < 0
                ? nullptr
                : Model.Table().Units().at(std::size_t(W.UnitIndex)).Unit.get();
        // ScaleInWords takes no separator as an argument, so the one the model keeps with its
        // words is set for the call. It need not be the one in force. The old one has to be back
        // before anything else reads or writes a number.
        const char Now = DecimalSeparator();
        SetDecimalSeparator(W.Separator);
        const std::string Words =
                ScaleInWords(W.Scale, Unit, Model.Table(), NumberLanguage(InstalledLanguage()));
        SetDecimalSeparator(Now);
        return QString::fromStdString(Words);
    }

    // Declared before the form, so it is built first and destroyed last, and is there while the
    // window is created and taken down.
    ErrorRecorder Errors{ ErrorRecorder::TLeftover::Allowed };
    std::unique_ptr<TFormUnderTest> Form;
    TWindowRules Model;
    std::array<TEditDouble *, 3> Fields{};
    std::array<TUnitComboBox *, 2> Units{};
    QWidget *Areas = nullptr;
};

// Replays Steps on a fresh window and model; the index of the first divergence and what it
// was, or nothing.
std::optional<std::pair<std::size_t, QString>> Replay(const std::vector<QString> &Steps)
{
    // A new window and model for each call, so nothing typed in one replay carries into the next.
    // The index returned counts from 0; the failure message adds 1.
    TPair Pair;
    if (!Pair.Active)
        return std::pair<std::size_t, QString>{
            0, QStringLiteral("the window did not become active")
        };
    for (std::size_t I = 0; I < Steps.size(); ++I)
        if (std::optional<QString> Difference = Pair.Step(Steps[I]))
            return std::pair{ I, *Difference };
    return std::nullopt;
}

// Gives the default when the variable is unset, empty, negative or not a whole decimal number. A 0
// is taken as given, so a step count of 0 runs no sequence.
std::uint64_t EnvironmentNumber(const char *Name, std::uint64_t Default)
{
    bool Ok = false;
    const std::uint64_t Value = qEnvironmentVariable(Name).toULongLong(&Ok);
    return Ok ? Value : Default;
}

} // namespace

// Qt Test runs the private slots: initTestCase once before the tests, cleanup after each test
// function. The single test stops at its first failing sequence.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QuietOffscreenNotes();
        LoadDecimalSeparator();
        // Saved before any sequence runs, as the separator steps overwrite the variable. If it was
        // unset, an empty value is put back later, which the locale lookup treats as unset.
        StartLocale = qgetenv("LC_ALL");
        qInfo("decimal separator '%c'", DecimalSeparator());
    }
    void cleanup()
    {
        // The separator steps change the environment's locale.
        qputenv("LC_ALL", StartLocale);
        // Changing the variable alone does not alter the separator already loaded, so it has to be
        // read anew.
        LoadDecimalSeparator();
    }

    void windowFollowsItsRules()
    {
        const std::uint64_t Seed = EnvironmentNumber("MITTAKAAVA_MODEL_SEED", DefaultSeed);
        const int Total = int(EnvironmentNumber("MITTAKAAVA_MODEL_STEPS", DefaultSteps));

        // A modal window would wait for a person: close it and fail instead.
        QString ModalSeen;
        // A modal window runs its own event loop, in which the timer still fires. Closing the
        // window lets the blocked step return, and the check after Replay then fails the test. The
        // timer is declared after the string it writes to, so it is destroyed first.
        QTimer Watchdog;
        QObject::connect(&Watchdog, &QTimer::timeout, [&ModalSeen] {
            if (QWidget *Modal = QApplication::activeModalWidget()) {
                ModalSeen = Modal->windowTitle();
                Modal->close();
            }
        });
        Watchdog.start(2000);

        // With seed 18 the maker starts from 60 under a full stop and 62 under a comma, so
        // repeating a failure takes the same separator as well as the seed; the message prints
        // both. One maker serves all sequences, and replaying draws nothing from it.
        TStepMaker Maker(Seed ^ std::uint64_t(DecimalSeparator()));
        int Taken = 0;
        for (int Sequence = 0; Taken < Total; ++Sequence) {
            // Each sequence starts from a fresh window in the separator of the environment.
            qputenv("LC_ALL", StartLocale);
            LoadDecimalSeparator();
            const char Start = DecimalSeparator();
            // All steps are made before the first is run, so the separator each will meet has to
            // be tracked here from the steps themselves rather than asked of the program.
            char Sep = Start;
            std::vector<QString> Steps;
            for (int I = 0; I < StepsPerSequence; ++I) {
                Steps.push_back(Maker.Next(Sep));
                if (Steps.back().startsWith(u"separator="))
                    Sep = Steps.back().back().toLatin1();
            }
            const auto Failure = Replay(Steps);
            Taken += StepsPerSequence;
            QVERIFY2(ModalSeen.isEmpty(), qPrintable(ModalSeen + " stayed open"));
            if (!Failure)
                continue;

            const std::vector<QString> Short = ShrinkFailing<QString>(
                    Steps, Failure->first, [this](const std::vector<QString> &Candidate) {
                        // The locale and the separator belong to the process and outlive a replay.
                        // A candidate that ended with the other separator would otherwise change
                        // how the next one reads its numbers.
                        qputenv("LC_ALL", StartLocale);
                        LoadDecimalSeparator();
                        const auto F = Replay(Candidate);
                        return F ? std::optional<std::size_t>(F->first) : std::nullopt;
                    });
            // The shrinker works with indexes alone, so the short sequence is run again for the
            // text of its own divergence, which may differ from the first. If it shows none, the
            // message says so.
            const auto Again = Replay(Short);
            QStringList Row;
            // The steps are quoted without escaping, which holds because no text TStepMaker
            // produces contains a double quote or a backslash.
            for (const QString &Step : Short)
                Row << u'"' + Step + u'"';
            QFAIL(qPrintable(
                    QStringLiteral("seed %1, sequence %2, decimal separator '%3': step %4 "
                                   "(%5): %6\nshortest sequence: QStringList{ %7 }\n%8")
                            .arg(Seed)
                            .arg(Sequence)
                            .arg(QChar::fromLatin1(Start))
                            .arg(Failure->first + 1)
                            .arg(Steps[Failure->first], Failure->second)
                            .arg(Row.join(QStringLiteral(", ")))
                            .arg(Again ? Again->second : QStringLiteral("(passes alone)"))));
        }
        // Reached only when no sequence diverged. The count is of steps taken, which can be more
        // than was asked for.
        qInfo("seed %llu: %d steps, the window followed its rules after every one",
              (unsigned long long)Seed, Taken);
    }

private:
    QByteArray StartLocale;
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc source has to be
// included after it.
QTEST_MAIN(TestModel)
#include "tst_model.moc"
