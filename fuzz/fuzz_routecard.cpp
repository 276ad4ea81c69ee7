// A route card opened from any bytes, and pasted from them: no crash, no sanitizer report, a
// refusal only as ECardText (and then nothing of the card changed), and a card that opens
// saves, opens and saves again to the same bytes. The first byte picks the decimal separator
// and the language the card is saved in.
#include "tests/support/FuzzCheck.h"
#include "tools/routecard/RouteCard.h"
#include "units/UnitTables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

const TCardWords Languages[] = {
    { "Osuus", "Kartalla", "Nousu", "Lasku", "Nimi", "Luonnossa", "Kertymä", "Aika",
      "Aikaa kertynyt", "Yhteensä" },
    { "Etapp", "På kartan", "Stigning", "Nedstigning", "Namn", "I terrängen", "Hittills", "Tid",
      "Tid hittills", "Totalt" },
    { "Leg", "On the map", "Climb", "Descent", "Name", "In nature", "So far", "Time", "Time so far",
      "Total" },
};

TFollowed Followed()
{
    return { 25000, TOneUnit(FindLengthUnit("mm")->Line), TOneUnit(FindLengthUnit("km")->Line) };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    if (Size < 1 || Size > 32768)
        return 0;
    const char Separator = Data[0] & 1 ? ',' : '.';
    const TCardWords &Words = Languages[(Data[0] >> 1) % 3];
    const std::string_view Text(reinterpret_cast<const char *>(Data + 1), Size - 1);

    TRouteCard Card(Followed(), Separator);
    Card.SetText(0, TLegColumn::Length, "42");
    Card.SetText(0, TLegColumn::Name, "kept");
    const std::string Before = CardCsv(Card.Card(Words), Separator);
    try {
        Card.Open(Text, Languages);
    } catch (const ECardText &) {
        CHECK(CardCsv(Card.Card(Words), Separator) == Before, Text);
    }
    const std::string Saved = CardCsv(Card.Card(Words), Separator);
    TRouteCard Again(Followed(), Separator);
    try {
        Again.Open(Saved, Languages);
    } catch (const ECardText &) {
        FuzzFail("a saved card opens", Text);
    }
    CHECK(CardCsv(Again.Card(Words), Separator) == Saved, Text);

    // The same bytes pasted: legs or a refusal, and one step back to the card as it was.
    const std::string Opened = CardTabText(Card.Card(Words));
    try {
        const TCardChange Pasted =
                Card.Paste(0, TLegColumn::Length, Text, (Data[0] & 8) != 0, Languages);
        // Nothing to paste is no step.
        if (Pasted.Inserted > 0)
            Card.Undo();
    } catch (const ECardText &) {
    }
    CHECK(CardTabText(Card.Card(Words)) == Opened, Text);
    return 0;
}
