/*
 * Turns a map file's calibration inputs and a line traced on the map into lengths and areas on
 * paper and in nature. Actions write their input into FState, with typed texts passing through
 * Read; Calibrate derives the printed scale, the calibration and the scale to measure at, then
 * ends in Measure, which derives the numbers of the line. A change to the line alone therefore
 * needs Measure, while a change of scale, unit or calibration input needs Calibrate. The user's
 * calibration edits go through Changed, which also stores the texts and points in the registry
 * under the file's path, where Open finds them again. Numbers that go out of range become a
 * problem value in the state or an empty result.
 */
#include "tools/map/Kartta.h"

#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"
#include "numtext/PrintedScale.h"
#include "units/UnitTables.h"

#include <cmath>
#include <limits>
#include <numeric>

// The pointer leads into the map itself, so a later Keep for the same path changes what it shows;
// Open copies the value at once.
const TKeptCalibration *TCalibrationRegistry::Find(const std::string &Path) const
{
    const auto Found = FKept.find(Path);
    return Found == FKept.end() ? nullptr : &Found->second;
}

// Replaces the whole entry of the path, so the caller has to pass every part of the calibration,
// not just the one that changed.
void TCalibrationRegistry::Keep(const std::string &Path, TKeptCalibration Kept)
{
    FKept[Path] = std::move(Kept);
}

namespace {

bool Blank(char C)
{
    return C == ' ' || C == '\t';
}

// The result is a view into the caller's characters and lives no longer than they do. Line ends
// are not blanks here and stay; a text of blanks alone comes back empty.
std::string_view Trimmed(std::string_view Text)
{
    while (!Text.empty() && Blank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && Blank(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

bool Digit(char C)
{
    return C >= '0' && C <= '9';
}

// A number and the word after it: "2000 ft" -> "2000", "ft"; "1,5km" -> "1,5", "km". The word
// starts after the last digit or separator.
std::pair<std::string_view, std::string_view> NumberAndWord(std::string_view Text, char Separator)
{
    // Scanning from the end keeps an exponent with its number: "1e3 km" stops at the 3 and gives
    // "1e3" and "km". Without a digit or separator End reaches 0, so the number is empty and the
    // whole text is the word.
    Text = Trimmed(Text);
    std::size_t End = Text.size();
    while (End > 0 && !Digit(Text[End - 1]) && Text[End - 1] != Separator)
        --End;
    return { Trimmed(Text.substr(0, End)), Trimmed(Text.substr(End)) };
}

// A number read as the fields read numbers, or none (beyond the range too).
std::optional<double> NumberOf(std::string_view Text, char Separator)
{
    try {
        // NaN serves as the fallback because no typed number equals it, so an unreadable text can
        // be told from a typed 0.
        const double Value = StrToDouble(Text, std::numeric_limits<double>::quiet_NaN(), Separator);
        if (std::isnan(Value))
            return std::nullopt;
        return Value;
    } catch (const EMathError &) {
        return std::nullopt;
    }
}

// "300 dpi", "300 ppi": the resolution field takes the unit people write after it.
TTextReader ResolutionReader(char Separator)
{
    // The separator is captured by value, as the reader is called after this function has
    // returned.
    return [Separator](const std::string &Text) {
        const auto [Number, Word] = NumberAndWord(Text, Separator);
        const std::string Folded = FoldCase(Word);
        // A bare "300" has an empty word and gets an empty reading here; this reader answers only
        // for a number with its unit, in either case of letters.
        if (Number.empty() || (Folded != "dpi" && Folded != "ppi"))
            return TTextReading{};
        return TTextReading{ NumberOf(Number, Separator), std::nullopt };
    };
}

TTextReader PrintedScaleReader(char Separator)
{
    return [Separator](const std::string &Text) {
        return ReadScaleText(Text, Separator, LengthWords());
    };
}

// Matches the name exactly and passes over entries without a unit. The caller gets a copy, so the
// state does not depend on the table's entry staying in place.
std::optional<TOneUnit> UnitNamed(const TUnits &Units, std::string_view Name)
{
    for (const TUnits::TEntry &Entry : Units.Units())
        if (Entry.Name == Name && Entry.Unit)
            return *Entry.Unit;
    return std::nullopt;
}

// The shared ScaleProblemOf with an infinite scale out of range ("1e4999" in the main
// window), as that function is to say it for every tool; until the other tools' tests
// follow, this core says it itself, so that it never measures "0 mm" at 1:INF.
TToolProblem MapScaleProblem(double Scale)
{
    // The shared function is asked first, so its own verdict wins; the finite test only adds to a
    // scale it has found nothing against.
    const TToolProblem Problem = ScaleProblemOf(Scale);
    if (Problem == TToolProblem::None && !std::isfinite(Scale))
        return TToolProblem::OutOfRange;
    return Problem;
}

// A length or area as the fields write numbers: finite, else out of range.
double Finite(double X)
{
    // Throwing lets a silent infinity take the same path as a conversion that throws: the catch
    // blocks in Measure and Legs drop the partial results.
    if (!std::isfinite(X))
        throw EOverflow();
    return X;
}

} // namespace

TTextReader LengthReader(const TOneUnit &NatureUnit, char Separator)
{
    // The unit is copied into the reader, which so stays valid when Take replaces the one in the
    // state.
    return [NatureUnit, Separator](const std::string &Text) {
        const auto [Number, Word] = NumberAndWord(Text, Separator);
        const TShippedUnit *Unit = FindLengthUnit(LengthUnitFor(Word));
        if (Number.empty() || !Unit)
            return TTextReading{};
        const std::optional<double> Value = NumberOf(Number, Separator);
        if (!Value)
            return TTextReading{};
        try {
            const TOneUnit Typed{ Unit->Line };
            // Converts through the base unit, millimetres: "2000 ft" is 609600 mm, which in metres
            // is 609.6.
            const double InNature = NatureUnit.FromBase(Typed.ToBase(*Value));
            // A conversion can also overflow to infinity without throwing, so the result is tested
            // as well.
            if (!std::isfinite(InNature))
                return TTextReading{};
            return TTextReading{ InNature, std::nullopt };
        } catch (const EMathError &) {
            return TTextReading{};
        }
    };
}

TKartta::TKartta(TCalibrationRegistry &Kept, const TFollowed &Followed, char Separator)
    : FKept(Kept), FSeparator(Separator)
{
    // The table has to be filled before the two units are looked up by name. A name not found
    // leaves the unit empty, which Measure reports as NoUnit.
    FAreaUnits.SetItems(AreaUnitLines());
    FState.MapAreaUnit = UnitNamed(FAreaUnits, "cm²");
    FState.NatureAreaUnit = UnitNamed(FAreaUnits, "ha");
    Take(Followed);
    Calibrate();
}

// Copies the main window's values without deriving anything from them, so callers run Calibrate
// afterwards.
void TKartta::Take(const TFollowed &Followed)
{
    FState.Scale = Followed.Scale;
    FState.ScaleProblem = MapScaleProblem(Followed.Scale);
    FState.MapUnit = Followed.MapUnit;
    FState.NatureUnit = Followed.NatureUnit;
    FState.MapUnitText = Followed.MapUnitText;
    FState.NatureUnitText = Followed.NatureUnitText;
}

void TKartta::Follow(const TFollowed &Followed)
{
    // Has to be worked out before Take overwrites the old unit. The members are compared only when
    // both units exist, since a difference in has_value already settles the matter.
    const bool NatureChanged = Followed.NatureUnit.has_value() != FState.NatureUnit.has_value()
            || (Followed.NatureUnit
                && (Followed.NatureUnit->Name != FState.NatureUnit->Name
                    || Followed.NatureUnit->Factor != FState.NatureUnit->Factor
                    || Followed.NatureUnit->Offset != FState.NatureUnit->Offset));
    Take(Followed);
    // The lengths typed are in the nature unit ("1000") or say their own ("1 km"): read
    // again in the new one, a plain number stays a number of the unit in force.
    if (NatureChanged) {
        // When the unit goes from m to km, "1 km" changes its value from 1000 to 1, while "1000"
        // stays 1000 and now means kilometres.
        Read(FState.LengthField, FState.LengthField.Text, false);
        Read(FState.LengthYField, FState.LengthYField.Text, false);
    }
    Calibrate();
}

// The texts stay as typed and only their readings are made anew. Calibrate is called rather than
// Changed because nothing that the registry keeps has changed.
void TKartta::SeparatorChanged(char Separator)
{
    FSeparator = Separator;
    Read(FState.ResolutionField, FState.ResolutionField.Text, false);
    Read(FState.PrintedScaleField, FState.PrintedScaleField.Text, true);
    Read(FState.LengthField, FState.LengthField.Text, false);
    Read(FState.LengthYField, FState.LengthYField.Text, false);
    Calibrate();
}

// The resolution field is recognised by its address, the printed scale by the flag, and the rest
// are lengths. Without a nature unit a length gets no reader of its own, so the word after a
// number is not interpreted here.
void TKartta::Read(TFieldState &Field, const std::string &Text, bool Scale)
{
    TTextReader Reader;
    if (&Field == &FState.ResolutionField)
        Reader = ResolutionReader(FSeparator);
    else if (Scale)
        Reader = PrintedScaleReader(FSeparator);
    else if (FState.NatureUnit)
        Reader = LengthReader(*FState.NatureUnit, FSeparator);
    // Reading again is recognised by address: a caller that repeats a reading must pass the
    // field's own Text, not a copy, or the user is told of the same error twice.
    const bool Again = &Text == &Field.Text;
    const std::string Copy = Text;
    Field.Text = Copy;
    Field.NotComputed = false;
    // The value in force is passed along as the one to keep if the text cannot be read, so it must
    // be taken before Reading is replaced.
    Field.Reading = ReadFieldText(Copy, Field.Value(), FSeparator, Reader);
    // As in the main window: a number beyond the range of doubles is not read, and the user
    // is told in the error box; a text read again (a new separator) is not told of twice.
    if (Field.Reading.Kind == TReadKind::BeyondRange && !Again)
        FError = EOverflow().what();
}

void TKartta::Open(const TMapFile &File)
{
    FState.HasFile = true;
    FState.File = File;
    FState.Points.clear();
    FState.Ended = FState.Closed = false;
    FState.CalibrationPointsWanted = 0;
    FClicked.clear();
    // The default choice holds only for a file without an entry. A kept entry replaces it whole,
    // so a kept choice of Resolution wins even when the file has a georeference.
    TKeptCalibration Kept;
    Kept.Choice =
            File.Georeference ? TCalibrationChoice::Georeference : TCalibrationChoice::Resolution;
    if (const TKeptCalibration *Found = FKept.Find(File.Path))
        Kept = *Found;
    FState.Choice = Kept.Choice;
    // The state's copies are what is shown and may change while points are clicked; the FKept ones
    // are what CancelPoints goes back to.
    FState.BothAxes = FKeptBothAxes = Kept.BothAxes;
    FState.CalibrationPoints = FKeptPoints = Kept.CalibrationPoints;
    // Texts of another file's calibration do not carry over: each is read afresh.
    for (TFieldState *Field : { &FState.ResolutionField, &FState.PrintedScaleField,
                                &FState.LengthField, &FState.LengthYField })
        *Field = {};
    // The reset above matters to these readings: Read falls back on the field's value in force, so
    // an unreadable kept text would otherwise take over a number from the previous file.
    Read(FState.ResolutionField, Kept.ResolutionText, false);
    Read(FState.PrintedScaleField, Kept.PrintedScaleText, true);
    Read(FState.LengthField, Kept.LengthText, false);
    Read(FState.LengthYField, Kept.LengthYText, false);
    // A kept text beyond the range of doubles was told of when it was typed.
    FError.reset();
    // Calibrate, not Changed: merely opening a file makes no entry in the registry.
    Calibrate();
}

// The registry entry stays for reopening. With HasFile false, Calibrate leaves the calibration
// empty and Measure then clears the lengths and areas.
void TKartta::Close()
{
    FState.HasFile = false;
    FState.File = {};
    FState.Points.clear();
    FState.Ended = FState.Closed = false;
    FState.CalibrationPoints.clear();
    FState.CalibrationPointsWanted = 0;
    FClicked.clear();
    FKeptPoints.clear();
    Calibrate();
}

void TKartta::SetChoice(TCalibrationChoice Choice)
{
    // The inputs of the other choices are left as they are, so switching back restores the earlier
    // calibration.
    FState.Choice = Choice;
    Changed();
}

// The text goes to the registry as typed even when it cannot be read; the calibration then
// continues with the value in force.
void TKartta::EditResolution(const std::string &Text)
{
    Read(FState.ResolutionField, Text, false);
    Changed();
}

void TKartta::EditPrintedScale(const std::string &Text)
{
    Read(FState.PrintedScaleField, Text, true);
    Changed();
}

void TKartta::EditLength(const std::string &Text)
{
    Read(FState.LengthField, Text, false);
    Changed();
}

// This length counts only when four points have been clicked; with two, Calibrate does not look at
// it.
void TKartta::EditLengthY(const std::string &Text)
{
    Read(FState.LengthYField, Text, false);
    Changed();
}

// Neither the calibration nor FKeptPoints is touched here, so measuring goes on with the old
// calibration while the new points are clicked.
void TKartta::StartPoints(bool BothAxes)
{
    FClickBothAxes = BothAxes;
    FClicked.clear();
    FState.CalibrationPointsWanted = BothAxes ? 4 : 2;
    FState.CalibrationPoints.clear();
    FState.BothAxes = BothAxes;
}

void TKartta::AddCalibrationPoint(TMapPoint Point)
{
    if (FState.CalibrationPointsWanted == 0)
        return;
    // Clicks before the last are only shown. With four wanted, the first three return below and
    // the fourth makes the calibration.
    FClicked.push_back(Point);
    FState.CalibrationPoints = FClicked;
    if (FClicked.size() < FState.CalibrationPointsWanted)
        return;
    FState.CalibrationPointsWanted = 0;
    FState.BothAxes = FClickBothAxes;
    FState.Choice = TCalibrationChoice::Points;
    // Has to come before Changed, because Calibrate works from FKeptPoints and KeepCalibration
    // stores them.
    FKeptPoints = FClicked;
    FClicked.clear();
    Changed();
}

void TKartta::CancelPoints()
{
    if (FState.CalibrationPointsWanted == 0)
        return;
    FState.CalibrationPointsWanted = 0;
    FClicked.clear();
    // Only the shown points and the axes flag need restoring: the clicks so far have not reached
    // the calibration, so nothing is calculated again.
    FState.CalibrationPoints = FKeptPoints;
    FState.BothAxes = FKeptBothAxes;
}

void TKartta::Changed()
{
    Calibrate();
    KeepCalibration();
}

void TKartta::KeepCalibration()
{
    // Without a file there is no path to keep the calibration under.
    if (!FState.HasFile)
        return;
    FKeptBothAxes = FState.BothAxes;
    // The values follow the member order of TKeptCalibration. Texts are kept instead of numbers,
    // so that reopening reads them under the separator and unit then in force, and FKeptPoints
    // instead of the shown points, so that a half-clicked set is not stored.
    FKept.Keep(FState.File.Path,
               { FState.Choice, FState.ResolutionField.Text, FState.PrintedScaleField.Text,
                 FState.LengthField.Text, FState.LengthYField.Text, FState.BothAxes, FKeptPoints });
}

// Derives everything from the inputs in the state each time, so it may be called after any change
// and in any number. The order inside matters: the printed scale and resolution feed the
// calibration, and the calibration feeds MeasureScale, which Measure needs.
void TKartta::Calibrate()
{
    TState &S = FState;
    // The printed scale: the typed one, else the main window's.
    S.PrintedScaleTyped = !Trimmed(S.PrintedScaleField.Text).empty();
    // A field of blanks counts as not typed and gives way to the main window's scale. A typed text
    // that cannot be read still counts as typed, with the field's value in force.
    const double Printed = S.PrintedScaleTyped ? S.PrintedScaleField.Value() : S.Scale;
    S.PrintedScaleProblem = MapScaleProblem(Printed);
    S.PrintedScale =
            S.PrintedScaleProblem == TToolProblem::None ? std::optional(Printed) : std::nullopt;
    // The resolution: the typed one for both axes, else the file's.
    std::optional<TResolution> Resolution = S.File.Resolution;
    if (!Trimmed(S.ResolutionField.Text).empty())
        Resolution = TResolution{ S.ResolutionField.Value(), S.ResolutionField.Value() };

    // Starting from an empty calibration means that each branch that breaks off early leaves the
    // map uncalibrated instead of showing the previous result.
    S.Calibration = {};
    if (S.HasFile) {
        switch (S.Choice) {
        case TCalibrationChoice::Resolution:
            // Without a printed scale the calibration stays empty and PrintedScaleProblem holds
            // the reason.
            if (S.PrintedScale)
                S.Calibration = CalibrateByResolution(Resolution, *S.PrintedScale,
                                                      S.File.Page ? TCalibrationSource::Page
                                                                  : TCalibrationSource::Resolution);
            break;
        case TCalibrationChoice::Georeference:
            if (S.File.Georeference)
                S.Calibration = CalibrateByGeoreference(*S.File.Georeference, S.File.Width,
                                                        S.File.Height, Resolution);
            else
                S.Calibration.Problem = TCalibrationProblem::NoGeoreference;
            break;
        case TCalibrationChoice::Points: {
            const std::vector<TMapPoint> &P = FKeptPoints;
            // A length cannot be turned into metres without its unit; Measure then reports NoUnit
            // as the nature problem.
            if (!S.NatureUnit)
                break;
            try {
                // The base unit is the millimetre, hence the division: 1 in a nature unit of km is
                // 1000000 mm, or 1000 m.
                const double Metres = S.NatureUnit->ToBase(S.LengthField.Value()) / 1000;
                // The number of finished points decides between one pair and two, not BothAxes,
                // which may already belong to a new round of clicking. With no points yet the
                // calibration stays empty without a problem.
                if (P.size() == 2) {
                    S.Calibration = CalibrateByTwoPoints(P[0], P[1], Metres, Resolution);
                } else if (P.size() == 4) {
                    const double MetresY = S.NatureUnit->ToBase(S.LengthYField.Value()) / 1000;
                    S.Calibration = CalibrateByTwoPairs(P[0], P[1], Metres, P[2], P[3], MetresY,
                                                        Resolution);
                }
            } catch (const EMathError &) {
                S.Calibration.Problem = TCalibrationProblem::LengthNotPositive;
            }
            break;
        }
        }
    }
    // The scale lengths on paper are measured at, and how far the calibration is from print.
    S.MeasureScale = S.Calibration.Scale ? S.Calibration.Scale : S.PrintedScale;
    // The source of the calibration made is tested, not the choice, for a page counts as made from
    // the printed scale too.
    const bool FromPrinted = S.Calibration.Source == TCalibrationSource::Resolution
            || S.Calibration.Source == TCalibrationSource::Page;
    S.DifferencePercent.reset();
    if (S.Calibration.Scale && S.PrintedScale && !FromPrinted)
        S.DifferencePercent = ScaleDifferencePercent(*S.Calibration.Scale, *S.PrintedScale);
    Measure();
}

void TKartta::Measure()
{
    TState &S = FState;
    // All results are cleared first, so that the early returns below leave zeros and empty lists,
    // not numbers of an earlier line.
    S.MapLengths.clear();
    S.NatureLengths.clear();
    S.MapTotal = S.NatureTotal = 0;
    S.AreaProblem = TAreaProblem::None;
    S.MapAreaMm2 = S.NatureAreaM2 = S.MapArea = S.NatureArea = 0;
    S.MapProblem = S.NatureProblem = S.MapAreaProblem = S.NatureAreaProblem = TToolProblem::None;
    S.NotCalibrated = S.Calibration.Source == TCalibrationSource::None;
    if (S.NotCalibrated) {
        // Why, where the calibration's problem does not say: the length of the points is in
        // the nature unit.
        if (S.HasFile && S.Choice == TCalibrationChoice::Points && !S.NatureUnit)
            S.NatureProblem = TToolProblem::NoUnit;
        return;
    }
    // The first point is repeated in a copy only, which gives a closed triangle its third segment
    // while Points keeps three entries.
    std::vector<TMapPoint> Ring = S.Points;
    if (S.Closed && !Ring.empty())
        Ring.push_back(Ring.front());
    const std::vector<double> Metres = SegmentMetres(Ring, S.Calibration.Nature);
    // MeasureScale falls back on the printed scale, so when it is missing PrintedScaleProblem is
    // set. A NoScale of None therefore means that MeasureScale can be dereferenced below.
    const TToolProblem NoScale = S.MeasureScale ? TToolProblem::None : S.PrintedScaleProblem;

    // On the map: nature over the scale, in mm, in the map unit.
    S.MapProblem = !S.MapUnit ? TToolProblem::NoUnit : NoScale;
    if (S.MapProblem == TToolProblem::None) {
        try {
            // A segment of 1000 m at 1:25000 is 1000 * 1000 / 25000 = 40 mm, or 4 with cm as the
            // map unit.
            for (const double M : Metres)
                S.MapLengths.push_back(Finite(S.MapUnit->FromBase(M * 1000 / *S.MeasureScale)));
            // The sum is tested separately, as finite lengths can still add up to infinity. On
            // failure the list is emptied too, so it holds either all segments or none.
            S.MapTotal = Finite(std::accumulate(S.MapLengths.begin(), S.MapLengths.end(), 0.0));
        } catch (const EMathError &) {
            S.MapProblem = TToolProblem::OutOfRange;
            S.MapLengths.clear();
            S.MapTotal = 0;
        }
    }
    // Lengths in nature need no scale, so they are given even when those on the map have a
    // problem.
    S.NatureProblem = !S.NatureUnit ? TToolProblem::NoUnit : TToolProblem::None;
    if (S.NatureProblem == TToolProblem::None) {
        try {
            for (const double M : Metres)
                S.NatureLengths.push_back(Finite(S.NatureUnit->FromBase(M * 1000)));
            S.NatureTotal =
                    Finite(std::accumulate(S.NatureLengths.begin(), S.NatureLengths.end(), 0.0));
        } catch (const EMathError &) {
            S.NatureProblem = TToolProblem::OutOfRange;
            S.NatureLengths.clear();
            S.NatureTotal = 0;
        }
    }

    if (!S.Closed)
        return;
    // The area is taken from Points, without the repeated first point that the segments needed.
    const TAreaMeasure Area = RingArea(S.Points, S.Calibration.Nature);
    S.AreaProblem = Area.Problem;
    if (Area.Problem != TAreaProblem::None)
        return;
    S.NatureAreaM2 = Area.SquareMetres;
    S.MapAreaProblem = !S.MapAreaUnit ? TToolProblem::NoUnit : NoScale;
    if (S.MapAreaProblem == TToolProblem::None) {
        try {
            // From m² to mm², then over the scale once for each direction: 10000 m² at 1:25000 is
            // 1e10 / 25000 / 25000 = 16 mm². Dividing twice avoids squaring a very large scale,
            // which could overflow.
            S.MapAreaMm2 = Finite(Area.SquareMetres * 1e6 / *S.MeasureScale / *S.MeasureScale);
            S.MapArea = Finite(S.MapAreaUnit->FromBase(S.MapAreaMm2));
        } catch (const EMathError &) {
            S.MapAreaProblem = TToolProblem::OutOfRange;
            S.MapAreaMm2 = S.MapArea = 0;
        }
    }
    S.NatureAreaProblem = !S.NatureAreaUnit ? TToolProblem::NoUnit : TToolProblem::None;
    if (S.NatureAreaProblem == TToolProblem::None) {
        try {
            // The area units convert from mm², so 10000 m² goes in as 1e10 and comes out as 1 in
            // hectares.
            S.NatureArea = Finite(S.NatureAreaUnit->FromBase(Area.SquareMetres * 1e6));
        } catch (const EMathError &) {
            S.NatureAreaProblem = TToolProblem::OutOfRange;
            S.NatureArea = 0;
        }
    }
}

void TKartta::AddPoint(TMapPoint Point)
{
    // Clearing comes before the test for a repeated point, so a click on the last point of a
    // finished line still starts a new one.
    if (FState.Ended || FState.Closed) {
        FState.Points.clear();
        FState.Ended = FState.Closed = false;
    }
    // A point on the last one adds no segment (the second click of a double click).
    if (!FState.Points.empty() && FState.Points.back() == Point)
        return;
    FState.Points.push_back(Point);
    Measure();
}

void TKartta::RemoveLastPoint()
{
    // The first call on a closed line only opens it, with its points intact; the next call removes
    // a point. Removing a point from an ended line lets it be continued.
    if (FState.Closed) {
        FState.Closed = false;
    } else if (!FState.Points.empty()) {
        FState.Points.pop_back();
        FState.Ended = false;
    }
    Measure();
}

void TKartta::EndLine()
{
    // An empty line cannot end. Ended has no part in the lengths, so nothing is measured again.
    if (!FState.Points.empty())
        FState.Ended = true;
}

void TKartta::ClearLine()
{
    FState.Points.clear();
    FState.Ended = FState.Closed = false;
    Measure();
}

void TKartta::CloseArea()
{
    if (FState.Points.size() < 3) {
        // Set directly, without Measure, which would reset it to None at once. The line stays open
        // and the message lasts until the next measurement.
        FState.AreaProblem = TAreaProblem::TooFewPoints;
        return;
    }
    FState.Closed = true;
    FState.Ended = false;
    Measure();
}

// Null means that the selector names no unit: the map area is then reported as NoUnit, while the
// area in nature is unaffected.
void TKartta::SetMapAreaUnit(const TOneUnit *Unit)
{
    FState.MapAreaUnit = Unit ? std::optional(*Unit) : std::nullopt;
    Measure();
}

void TKartta::SetNatureAreaUnit(const TOneUnit *Unit)
{
    FState.NatureAreaUnit = Unit ? std::optional(*Unit) : std::nullopt;
    Measure();
}

// Each row has five cells, with empty ones where a value is missing, so that the columns stay
// aligned when pasted into a table.
std::string TKartta::CopiedText(const TCopyWords &Words) const
{
    const TState &S = FState;
    std::string Text;
    const auto Row = [&Text](std::initializer_list<std::string> Cells) {
        bool First = true;
        for (const std::string &Cell : Cells) {
            if (!First)
                Text += '\t';
            // A tab or line end inside a cell would split it.
            for (const char C : Cell)
                Text += C == '\t' || C == '\n' || C == '\r' ? ' ' : C;
            First = false;
        }
        Text += '\n';
    };
    const auto Number = [this](double X) { return DoubleToStr(X, FSeparator); };
    const auto Length = [&](const std::vector<double> &Lengths, std::size_t I) {
        // The lists are empty while uncalibrated or with a problem; the cells are then blank and
        // the points are still copied.
        return I < Lengths.size() ? Number(Lengths[I]) : std::string();
    };
    Row({ Words.Point, Words.X, Words.Y, Words.Map, Words.Nature });
    // Segment I - 1 ends at point I, counted from 0, so the first point has no segment. I == 0 is
    // tested first because the unsigned index would wrap around.
    for (std::size_t I = 0; I < S.Points.size(); ++I)
        Row({ std::to_string(I + 1), Number(S.Points[I].X), Number(S.Points[I].Y),
              I == 0 ? std::string() : Length(S.MapLengths, I - 1),
              I == 0 ? std::string() : Length(S.NatureLengths, I - 1) });
    // The closing segment is the last in the lists: for a triangle it is index 2, shown on a
    // second row for point 1.
    if (S.Closed && !S.Points.empty())
        Row({ "1", Number(S.Points[0].X), Number(S.Points[0].Y),
              Length(S.MapLengths, S.Points.size() - 1),
              Length(S.NatureLengths, S.Points.size() - 1) });
    // While uncalibrated the problems can be None and the totals 0, so without this test the row
    // would show zeros as if they had been measured.
    const bool Lengths = !S.NotCalibrated;
    Row({ Words.Total, "", "",
          Lengths && S.MapProblem == TToolProblem::None ? Number(S.MapTotal) : std::string(),
          Lengths && S.NatureProblem == TToolProblem::None ? Number(S.NatureTotal)
                                                           : std::string() });
    if (S.Closed && Lengths && S.AreaProblem == TAreaProblem::None)
        Row({ Words.Area, "", "",
              S.MapAreaProblem == TToolProblem::None ? Number(S.MapArea) : std::string(),
              S.NatureAreaProblem == TToolProblem::None ? Number(S.NatureArea) : std::string() });
    return Text;
}

TLegs TKartta::Legs() const
{
    const TState &S = FState;
    // The main window's scale is the divisor below, so a scale with a problem, such as 0, must
    // stop here.
    if (S.NotCalibrated || !S.MapUnit || S.ScaleProblem != TToolProblem::None)
        return {};
    std::vector<TMapPoint> Ring = S.Points;
    if (S.Closed && !Ring.empty())
        Ring.push_back(Ring.front());
    TLegs Legs{ {}, S.MapUnit->Name };
    try {
        // Divides by Scale, not MeasureScale: with the main window at 1:25000, a leg of 1000 m is
        // sent as 40 mm even if the calibration measures at 1:50000 and this window shows 20 mm.
        for (const double M : SegmentMetres(Ring, S.Calibration.Nature))
            Legs.MapLengths.push_back(Finite(S.MapUnit->FromBase(M * 1000 / S.Scale)));
    } catch (const EMathError &) {
        // One leg out of range drops them all, so that the card does not get a route with a leg
        // missing.
        return {};
    }
    return Legs;
}

std::optional<std::string> TKartta::TakeError()
{
    std::optional<std::string> Taken;
    // Swapping with an empty value clears FError in the same step, so a second call returns
    // nothing until a new error is set.
    Taken.swap(FError);
    return Taken;
}
