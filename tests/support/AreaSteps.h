// The steps of a person's use of the window of areas and sheets, said once for every test that
// drives it: the window itself (FormDriver.h AreaStep), its core (tools/area/tests), and the
// model the main window is held to, which drives the core beside the real window
// (tests/reliability/tst_model.cpp). No Qt: the core is driven as the toolkit reports the
// window's changes to it.
//   "amap=2", "anature=8", "margin=10"  type a text, key by key, over the field's whole text
//   "amap<1e30"                         paste a text over the whole text (one change)
//   "aunit=in²", "anatureunit=ac"       pick a unit from the list
//   "aunit~cm2"                         type a unit's text, key by key
//   "paper=Letter"                      pick a paper size
//   "landscape"                         press Space on the landscape check box
#pragma once

#include "core/Paper.h"
#include "tools/area/AlaArkki.h"
#include "units/UnitTables.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

struct TAreaStep
{
    enum class TWhat { MapArea, NatureArea, Margin, MapUnit, NatureUnit, Paper, Landscape };
    enum class THow { Type, Paste, Pick };
    TWhat What = TWhat::Landscape;
    THow How = THow::Pick;
    std::string Text;
};

// The step Step says, or none for a text that is no step.
inline std::optional<TAreaStep> ParseAreaStep(const std::string &Step)
{
    using TWhat = TAreaStep::TWhat;
    using THow = TAreaStep::THow;
    if (Step == "landscape")
        return TAreaStep{ TWhat::Landscape, THow::Pick, {} };
    const std::size_t At = Step.find_first_of("=~<");
    if (At == std::string::npos)
        return std::nullopt;
    const std::string What = Step.substr(0, At), Text = Step.substr(At + 1);
    const THow How = Step[At] == '=' ? THow::Type : Step[At] == '~' ? THow::Type : THow::Paste;
    const bool Field = What == "amap" || What == "anature" || What == "margin";
    const bool Unit = What == "aunit" || What == "anatureunit";
    // A field is typed with "=" or pasted with "<"; a unit picked with "=" or typed with "~".
    if (Field && Step[At] != '~')
        return TAreaStep{ What == "amap"              ? TWhat::MapArea
                                  : What == "anature" ? TWhat::NatureArea
                                                      : TWhat::Margin,
                          How, Text };
    if (Unit && Step[At] != '<')
        return TAreaStep{ What == "aunit" ? TWhat::MapUnit : TWhat::NatureUnit,
                          Step[At] == '=' ? THow::Pick : THow::Type, Text };
    if (What == "paper" && Step[At] == '=')
        return TAreaStep{ TWhat::Paper, THow::Pick, Text };
    return std::nullopt;
}

// The texts a line edit reports, one per change, when Text replaces the whole of Before:
// typing is one change per key, the first replacing the selected text; a paste is one change;
// clearing an empty text is none.
inline std::vector<std::string> TextChanges(TAreaStep::THow How, const std::string &Before,
                                            const std::string &Text)
{
    if (Text.empty())
        return Before.empty() ? std::vector<std::string>{} : std::vector<std::string>{ "" };
    if (How == TAreaStep::THow::Paste)
        return { Text };
    std::vector<std::string> Changes;
    for (std::size_t N = 1; N <= Text.size(); ++N)
        Changes.push_back(Text.substr(0, N));
    return Changes;
}

// The window of areas and sheets as its core sees it: the core, and the texts its unit
// selectors show, each action passed as the window passes it, the errors it tells of in the
// order told.
class TAreaDriver
{
public:
    TAreaDriver(const TFollowed &Followed, char Separator)
        : FCore(Followed, Separator), FNatureUnitText(Followed.NatureUnitText)
    {
        FUnitTexts[0] = FCore.State().MapUnit->Name;
        FUnitTexts[1] = FCore.State().NatureUnit->Name;
        Told();
    }

    TAlaArkki &Core() { return FCore; }
    const TAlaArkki::TState &State() const { return FCore.State(); }
    // What the map (0) and nature (1) unit selectors show.
    const std::string &UnitText(int Side) const { return FUnitTexts[Side]; }
    // The main window's nature unit as last told: the text the sheet names when it names none.
    const std::string &NatureUnitText() const { return FNatureUnitText; }
    // The unit a selector's text names: its name ignoring case, else the unit it is a written
    // form of ("cm2"); none for any other text.
    const TOneUnit *UnitNamed(const std::string &Text)
    {
        const auto Same = [](const std::string &A, const std::string &B) {
            return A.size() == B.size()
                    && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
                           return std::tolower(static_cast<unsigned char>(X))
                                   == std::tolower(static_cast<unsigned char>(Y));
                       });
        };
        const std::string Written = AreaUnitForWritten(Text);
        for (const std::string &Name : { Text, Written })
            for (const TUnits::TEntry &Entry : FCore.AreaUnits().Units())
                if (!Name.empty() && Same(Entry.Name, Name))
                    return Entry.Unit.get();
        return nullptr;
    }

    // Takes Step; false for a text that is no step, or a unit or paper not in the list.
    [[nodiscard]] bool Step(const std::string &Text)
    {
        using TWhat = TAreaStep::TWhat;
        const std::optional<TAreaStep> Step = ParseAreaStep(Text);
        if (!Step)
            return false;
        const TAlaArkki::TState &S = FCore.State();
        switch (Step->What) {
        case TWhat::MapArea:
            for (const std::string &T : TextChanges(Step->How, S.MapArea.Text, Step->Text))
                Act([&] { FCore.EditMapArea(T); });
            return true;
        case TWhat::NatureArea:
            for (const std::string &T : TextChanges(Step->How, S.NatureArea.Text, Step->Text))
                Act([&] { FCore.EditNatureArea(T); });
            return true;
        case TWhat::Margin:
            for (const std::string &T : TextChanges(Step->How, S.Margin.Text, Step->Text))
                Act([&] { FCore.EditMargin(T); });
            return true;
        case TWhat::MapUnit:
        case TWhat::NatureUnit: {
            const int Side = Step->What == TWhat::MapUnit ? 0 : 1;
            const auto Set = [&](const std::string &T) {
                FUnitTexts[Side] = T;
                const TOneUnit *Unit = UnitNamed(T);
                Act([&] { Side == 0 ? FCore.SetMapUnit(Unit) : FCore.SetNatureUnit(Unit); });
            };
            if (Step->How == TAreaStep::THow::Pick) {
                const TOneUnit *Unit = UnitNamed(Step->Text);
                if (!Unit || Unit->Name != Step->Text)
                    return false;
                Set(Step->Text);
            } else {
                for (const std::string &T :
                     TextChanges(TAreaStep::THow::Type, FUnitTexts[Side], Step->Text))
                    Set(T);
            }
            return true;
        }
        case TWhat::Paper:
            for (std::size_t I = 0; I < PaperSizes().size(); ++I)
                if (PaperSizes()[I].Name == Step->Text) {
                    Act([&] { FCore.SetPaper(I); });
                    return true;
                }
            return false;
        case TWhat::Landscape:
            Act([&] { FCore.SetLandscape(!S.Landscape); });
            return true;
        }
        return false;
    }

    // The main window's scale and units, told as the window hears them: the separator in
    // force then reaches the core first.
    void Follow(const TFollowed &Followed, char Separator)
    {
        FNatureUnitText = Followed.NatureUnitText;
        Act([&] {
            if (FCore.Separator() != Separator)
                FCore.SeparatorChanged(Separator);
            FCore.Follow(Followed);
        });
    }
    void SeparatorChanged(char Separator)
    {
        Act([&] {
            if (FCore.Separator() != Separator)
                FCore.SeparatorChanged(Separator);
        });
    }

    // The error boxes raised so far, oldest first; emptied.
    std::vector<std::string> TakeErrors()
    {
        std::vector<std::string> Taken;
        Taken.swap(FErrors);
        return Taken;
    }

private:
    template <typename TAction>
    void Act(TAction Action)
    {
        Action();
        Told();
    }
    void Told()
    {
        if (std::optional<std::string> Error = FCore.TakeError())
            FErrors.push_back(*Error);
    }

    TAlaArkki FCore;
    std::string FUnitTexts[2];
    std::string FNatureUnitText;
    std::vector<std::string> FErrors;
};
