#include "units/Units.h"

#include "floatmath/FloatMath.h"
#include "numtext/DoubleSt.h"

#include <stdexcept>

namespace {

// Codes 1 to 32 separate items; code 0 never appears here (the text is cut at it).
bool IsBlank(char C)
{
    const auto Code = static_cast<unsigned char>(C);
    return Code >= 1 && Code <= 32;
}

// Ends an unquoted item. Compared as unsigned, so bytes 128 to 255 stay in the item.
bool EndsUnquoted(char C)
{
    return C == ',' || static_cast<unsigned char>(C) <= 32;
}

} // namespace

std::vector<std::string> SplitCommaText(std::string_view Text)
{
    // A NUL ends the text: past it, an unquoted item could never start nor be skipped, and
    // the reading would stand still.
    Text = Text.substr(0, Text.find('\0'));

    std::vector<std::string> Items;
    std::size_t P = 0;
    const std::size_t End = Text.size();
    auto SkipBlanks = [&] {
        while (P < End && IsBlank(Text[P]))
            ++P;
    };

    SkipBlanks();
    while (P < End) {
        std::string Item;
        if (Text[P] == '"') {
            // Up to the closing quote, "" standing for one quote; unclosed runs to the end.
            ++P;
            while (P < End) {
                if (Text[P] == '"') {
                    if (P + 1 < End && Text[P + 1] == '"') {
                        Item += '"';
                        P += 2;
                        continue;
                    }
                    ++P;
                    break;
                }
                Item += Text[P++];
            }
        } else {
            const std::size_t Start = P;
            while (P < End && !EndsUnquoted(Text[P]))
                ++P;
            Item.assign(Text.substr(Start, P - Start));
        }
        Items.push_back(std::move(Item));

        SkipBlanks();
        if (P < End && Text[P] == ',') {
            ++P;
            SkipBlanks();
            // The next item starts here even when it is empty; at the end of the text there
            // is none, so a trailing comma adds nothing.
        }
    }
    return Items;
}

TOneUnit::TOneUnit(std::string_view Def)
{
    // Missing fields read as empty texts and take their fallbacks. The line is split as it is,
    // and fields it lacks are supplied afterwards: padding the line with commas before the
    // split would let an unclosed quote swallow the padding and leave fewer than three fields.
    const std::vector<std::string> Items = SplitCommaText(Def);
    auto Field = [&Items](std::size_t Index) -> std::string_view {
        return Index < Items.size() ? std::string_view(Items[Index]) : std::string_view();
    };
    Name = std::string(Field(0));
    // Definition lines are program data, written with the full stop, so they read the same
    // under every user setting.
    Factor = StrToDouble(Field(1), 1, '.');
    Offset = StrToDouble(Field(2), 0, '.');
}

double TOneUnit::ToBase(double X) const
{
    // One rounding, not two.
    return ToDouble(ExtAdd(ExtMul(Factor, X), Offset));
}

double TOneUnit::FromBase(double X) const
{
    if (Factor == 0)
        return 0;
    return ToDouble(ExtDiv(ExtSub(X, Offset), Factor));
}

void TStringList::Add(std::string Line)
{
    FStrings.push_back(std::move(Line));
    Changed();
}

void TStringList::Set(std::size_t Index, std::string Line)
{
    FStrings.at(Index) = std::move(Line);
    Changed();
}

void TStringList::Delete(std::size_t Index)
{
    if (Index >= FStrings.size())
        throw std::out_of_range("List index out of bounds");
    FStrings.erase(FStrings.begin() + static_cast<std::ptrdiff_t>(Index));
    Changed();
}

void TStringList::Clear()
{
    if (FStrings.empty())
        return;
    FStrings.clear();
    Changed();
}

void TStringList::Assign(std::vector<std::string> Lines)
{
    // One change for the whole copy, as a batch of its own.
    FStrings = std::move(Lines);
    Changed();
}

void TStringList::BeginUpdate()
{
    ++FUpdateCount;
}

void TStringList::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0 && FChangedInUpdate) {
        // Cleared before the handler runs: a handler that throws must not leave the list
        // inside a batch or owing a notification.
        FChangedInUpdate = false;
        if (FOnChange)
            FOnChange();
    }
}

void TStringList::Changed()
{
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
        return;
    }
    if (FOnChange)
        FOnChange();
}

TUnits::TUnits()
{
    FItems.SetOnChange([this] { ItemsChanged(); });
}

// The entries own their units, so destroying them frees every unit.
TUnits::~TUnits() = default;

void TUnits::SetItems(std::vector<std::string> Lines)
{
    FItems.Assign(std::move(Lines));
}

void TUnits::UpdateUnits()
{
    FreeUnits();
    FUnits.clear();
    // An error (a number too large for a double) ends the rebuild here: the entries made so
    // far stay, each with its unit, and none is left without one.
    FUnits.reserve(FItems.Count());
    for (const std::string &Line : FItems.Strings()) {
        auto Unit = std::make_unique<TOneUnit>(Line);
        std::string Name = Unit->Name;
        FUnits.push_back({ std::move(Name), std::move(Unit) });
    }
}

void TUnits::FreeUnits()
{
    for (TEntry &Entry : FUnits)
        Entry.Unit.reset();
}

void TUnits::ItemsChanged()
{
    UpdateUnits();
}
