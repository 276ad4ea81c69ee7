#include "tools/routecard/RouteCard.h"

#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double MetresPerFoot = 0.3048;
constexpr double KmPerMile = 1.609344;
constexpr double MmPerKm = 1e6;

bool IsBlankText(std::string_view Text)
{
    return Text.find_first_not_of(' ') == std::string_view::npos;
}

struct TReadValue
{
    TCellReading Reading = TCellReading::Empty;
    double Value = 0;
};

// A length or height: empty is 0; a number beyond the range of doubles, or infinite, is not
// read, since no leg is that long.
TReadValue ReadCell(std::string_view Text, char Separator)
{
    if (IsBlankText(Text))
        return {};
    constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
    double Value = NotANumber;
    try {
        Value = StrToDouble(Text, NotANumber, Separator);
    } catch (const EOverflow &) {
        return { TCellReading::NotRead, 0 };
    }
    if (!std::isfinite(Value))
        return { TCellReading::NotRead, 0 };
    if (Value < 0)
        return { TCellReading::Negative, 0 };
    // -0 is written "0", as it reads.
    return { TCellReading::Read, Value + 0.0 };
}

bool Counts(TCellReading Reading)
{
    return Reading == TCellReading::Empty || Reading == TCellReading::Read;
}

double Sum(double A, double B)
{
    return ToDouble(ExtAdd(A, B));
}

} // namespace

double RuleFlatSpeed(TWalkingRule Rule)
{
    switch (Rule) {
    case TWalkingRule::Naismith:
        return 5;
    case TWalkingRule::Scouts:
        return 3;
    case TWalkingRule::Din33466:
        return 4;
    }
    return 5;
}

double WalkingHours(TWalkingRule Rule, double Km, double Up, double Down, double FlatKmh)
{
    const long double Flat = ExtDiv(Km, FlatKmh);
    switch (Rule) {
    case TWalkingRule::Naismith:
    case TWalkingRule::Scouts:
        // 1 h per 600 m is the scouts' 1 min per 10 m too; the rules differ in their speed.
        return ToDouble(ExtAdd(Flat, ExtDiv(Up, 600)));
    case TWalkingRule::Din33466: {
        const long double Vertical = ExtAdd(ExtDiv(Up, 300), ExtDiv(Down, 500));
        const long double Larger = std::max(Flat, Vertical), Smaller = std::min(Flat, Vertical);
        return ToDouble(ExtAdd(Larger, ExtDiv(Smaller, 2)));
    }
    }
    return 0;
}

std::string DurationText(double Hours, char Separator)
{
    const double Minutes = std::floor(Hours * 60 + 0.5);
    const double Whole = std::floor(Minutes / 60);
    // Beyond 2^53 minutes the remainder is no longer exact; it stays within 0..59.
    const int Rest = int(std::clamp(Minutes - Whole * 60, 0.0, 59.0));
    std::string Text = DoubleToStr(Whole, Separator) + " h ";
    Text += char('0' + Rest / 10);
    Text += char('0' + Rest % 10);
    return Text + " min";
}

TRouteCard::TRouteCard() : FTexts(1)
{
    Compute();
}

void TRouteCard::Follow(const TFollowed &Followed)
{
    FFollowed = Followed;
    Compute();
}

void TRouteCard::SetSeparator(char Separator)
{
    FSeparator = Separator;
    SetOwnSpeed(FOwnSpeedText);
}

void TRouteCard::SetRule(TWalkingRule Rule)
{
    FRule = Rule;
    Compute();
}

void TRouteCard::SetOwnSpeed(std::string Text)
{
    FOwnSpeedText = std::move(Text);
    const TReadValue Speed = ReadCell(FOwnSpeedText, FSeparator);
    // A speed of 0 walks nowhere: it is no speed, like a negative one.
    FOwnSpeed = Speed.Reading == TCellReading::Read && Speed.Value == 0 ? TCellReading::Negative
                                                                        : Speed.Reading;
    FOwnSpeedValue = Speed.Value;
    Compute();
}

double TRouteCard::FlatSpeed() const
{
    if (FOwnSpeed == TCellReading::Read)
        return FOwnSpeedValue;
    const double Kmh = RuleFlatSpeed(FRule);
    return Imperial() ? Kmh / KmPerMile : Kmh;
}

const std::string &TRouteCard::Text(std::size_t Leg, TLegColumn Column) const
{
    return FTexts.at(Leg).Texts[std::size_t(Column)];
}

void TRouteCard::SetText(std::size_t Leg, TLegColumn Column, std::string Text)
{
    FTexts.at(Leg).Texts[std::size_t(Column)] = std::move(Text);
    Compute();
}

void TRouteCard::Insert(std::size_t At)
{
    FTexts.insert(FTexts.begin() + std::ptrdiff_t(std::min(At, FTexts.size())), TLegTexts());
    Compute();
}

void TRouteCard::Remove(std::size_t Leg)
{
    if (Leg >= FTexts.size())
        return;
    FTexts.erase(FTexts.begin() + std::ptrdiff_t(Leg));
    if (FTexts.empty())
        FTexts.emplace_back();
    Compute();
}

void TRouteCard::Move(std::size_t From, std::size_t To)
{
    if (From >= FTexts.size() || To >= FTexts.size() || From == To)
        return;
    const auto First = FTexts.begin();
    if (From < To)
        std::rotate(First + std::ptrdiff_t(From), First + std::ptrdiff_t(From + 1),
                    First + std::ptrdiff_t(To + 1));
    else
        std::rotate(First + std::ptrdiff_t(To), First + std::ptrdiff_t(From),
                    First + std::ptrdiff_t(From + 1));
    Compute();
}

TRouteProblem TRouteCard::Problem() const
{
    if (FOutOfRange)
        return TRouteProblem::OutOfRange;
    return MeasureProblem();
}

TRouteProblem TRouteCard::MeasureProblem() const
{
    if (ScaleProblemOf(FFollowed.Scale) != TToolProblem::None)
        return TRouteProblem::ScaleNotPositive;
    if (!FFollowed.MapUnit || !FFollowed.NatureUnit)
        return TRouteProblem::NoUnit;
    return TRouteProblem::None;
}

bool TRouteCard::Imperial() const
{
    return FFollowed.NatureUnit && SystemOf(*FFollowed.NatureUnit) == TUnitSystem::Imperial;
}

std::string TRouteCard::MapUnitName() const
{
    return FFollowed.MapUnit ? FFollowed.MapUnit->Name : std::string();
}

std::string TRouteCard::NatureUnitName() const
{
    return FFollowed.NatureUnit ? FFollowed.NatureUnit->Name : std::string();
}

std::string TRouteCard::Number(double X) const
{
    return DoubleToStr(X, FSeparator);
}

void TRouteCard::Compute()
{
    // First what each text reads, which cannot fail; then the sums and the measures, which
    // may overflow.
    FLegs.assign(FTexts.size(), TLegState());
    FTotals = TRouteTotals();
    for (std::size_t I = 0; I < FTexts.size(); ++I) {
        const auto &Texts = FTexts[I].Texts;
        TLegState &Leg = FLegs[I];
        Leg.Blank = std::all_of(std::begin(Texts), std::end(Texts),
                                [](const std::string &Text) { return IsBlankText(Text); });
        if (Leg.Blank)
            continue;
        const TReadValue Length = ReadCell(Texts[std::size_t(TLegColumn::Length)], FSeparator);
        const TReadValue Up = ReadCell(Texts[std::size_t(TLegColumn::Climb)], FSeparator);
        const TReadValue Down = ReadCell(Texts[std::size_t(TLegColumn::Descent)], FSeparator);
        Leg.Length = Length.Reading;
        Leg.Climb = Up.Reading;
        Leg.Descent = Down.Reading;
        Leg.MapLength = Length.Value;
        Leg.Up = Up.Value;
        Leg.Down = Down.Value;
        Leg.LeftOut = !Counts(Leg.Length) || !Counts(Leg.Climb) || !Counts(Leg.Descent);
        ++(Leg.LeftOut ? FTotals.LeftOut : FTotals.Legs);
    }

    FOutOfRange = false;
    try {
        Measure();
    } catch (const EMathError &) {
        // Lengths or sums beyond the range of doubles: the card says so and gives no sums,
        // rather than results of an earlier state beside the texts of this one.
        FOutOfRange = true;
        for (TLegState &Leg : FLegs) {
            Leg.Computed = false;
            Leg.Nature = Leg.NatureSoFar = Leg.Hours = Leg.HoursSoFar = 0;
        }
        FTotals.MapLength = FTotals.Up = FTotals.Down = FTotals.Nature = FTotals.Hours = 0;
    }
}

void TRouteCard::Measure()
{
    const bool Measured = MeasureProblem() == TRouteProblem::None;
    const double HeightToMetres = Imperial() ? MetresPerFoot : 1;
    const double Kmh = Imperial() ? ToDouble(ExtMul(FlatSpeed(), KmPerMile)) : FlatSpeed();
    TRouteTotals &Totals = FTotals;
    for (TLegState &Leg : FLegs) {
        if (Leg.Blank || Leg.LeftOut)
            continue;
        Totals.MapLength = Sum(Totals.MapLength, Leg.MapLength);
        Totals.Up = Sum(Totals.Up, Leg.Up);
        Totals.Down = Sum(Totals.Down, Leg.Down);
        if (!Measured)
            continue;
        const double Base =
                ToDouble(ExtMul(FFollowed.MapUnit->ToBase(Leg.MapLength), FFollowed.Scale));
        Leg.Nature = FFollowed.NatureUnit->FromBase(Base);
        Leg.Hours = WalkingHours(FRule, Base / MmPerKm, ToDouble(ExtMul(Leg.Up, HeightToMetres)),
                                 ToDouble(ExtMul(Leg.Down, HeightToMetres)), Kmh);
        Totals.Nature = Sum(Totals.Nature, Leg.Nature);
        Totals.Hours = Sum(Totals.Hours, Leg.Hours);
        Leg.NatureSoFar = Totals.Nature;
        Leg.HoursSoFar = Totals.Hours;
        Leg.Computed = true;
    }
}

std::vector<std::vector<std::string>> TRouteCard::Card(const TCardWords &Words) const
{
    std::vector<std::vector<std::string>> Rows;
    Rows.push_back({ Words.Leg, Words.MapLength, Words.Up, Words.Down, Words.Name, Words.Nature,
                     Words.NatureSoFar, Words.Time, Words.TimeSoFar });
    const auto Typed = [this](TCellReading Reading, double Value, const std::string &Text) {
        switch (Reading) {
        case TCellReading::Empty:
            return std::string();
        case TCellReading::Read:
            return Number(Value);
        case TCellReading::NotRead:
        case TCellReading::Negative:
            break;
        }
        return Text;
    };
    for (std::size_t I = 0; I < FLegs.size(); ++I) {
        const TLegState &Leg = FLegs[I];
        if (Leg.Blank)
            continue;
        const auto &Texts = FTexts[I].Texts;
        std::vector<std::string> Row = {
            std::to_string(I + 1),
            Typed(Leg.Length, Leg.MapLength, Texts[std::size_t(TLegColumn::Length)]),
            Typed(Leg.Climb, Leg.Up, Texts[std::size_t(TLegColumn::Climb)]),
            Typed(Leg.Descent, Leg.Down, Texts[std::size_t(TLegColumn::Descent)]),
            Texts[std::size_t(TLegColumn::Name)],
        };
        if (Leg.Computed)
            Row.insert(Row.end(),
                       { Number(Leg.Nature), Number(Leg.NatureSoFar),
                         DurationText(Leg.Hours, FSeparator),
                         DurationText(Leg.HoursSoFar, FSeparator) });
        else
            Row.resize(9);
        Rows.push_back(std::move(Row));
    }
    const bool Measured = Problem() == TRouteProblem::None;
    const bool Summed = Problem() != TRouteProblem::OutOfRange;
    const auto Total = [&](double X) { return Summed ? Number(X) : std::string(); };
    Rows.push_back(
            { Words.Total, Total(FTotals.MapLength), Total(FTotals.Up), Total(FTotals.Down),
              Words.TotalNote, Measured ? Number(FTotals.Nature) : std::string(), std::string(),
              Measured ? DurationText(FTotals.Hours, FSeparator) : std::string(), std::string() });
    return Rows;
}

std::string DelimitedText(const std::vector<std::vector<std::string>> &Rows, char Separator,
                          std::string_view LineEnd)
{
    std::string Text;
    for (const std::vector<std::string> &Row : Rows) {
        for (std::size_t I = 0; I < Row.size(); ++I) {
            if (I > 0)
                Text += Separator;
            const std::string &Field = Row[I];
            if (Field.find_first_of("\"\r\n\t,;") == std::string::npos
                && Field.find(Separator) == std::string::npos) {
                Text += Field;
                continue;
            }
            Text += '"';
            for (const char C : Field) {
                if (C == '"')
                    Text += '"';
                Text += C;
            }
            Text += '"';
        }
        Text += LineEnd;
    }
    return Text;
}

std::string CardTabText(const std::vector<std::vector<std::string>> &Rows)
{
    return DelimitedText(Rows, '\t', "\n");
}

char CsvSeparator(char DecimalSeparator)
{
    return DecimalSeparator == ',' ? ';' : ',';
}

std::string CardCsv(const std::vector<std::vector<std::string>> &Rows, char DecimalSeparator)
{
    return "\xEF\xBB\xBF" + DelimitedText(Rows, CsvSeparator(DecimalSeparator), "\r\n");
}
