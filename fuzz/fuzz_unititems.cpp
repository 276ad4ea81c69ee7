// A whole Items list of any bytes, one line per "\n", then a few edits of it: after every
// completed change the list holds one unit per line, each with its own unit, or, when a line
// overflows, the units of the lines before it; a failed rebuild leaves the list usable.
#include "floatmath/FloatMath.h"
#include "tests/support/FuzzCheck.h"
#include "units/Units.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The index of the first line that cannot be read, or none.
std::optional<std::size_t> FirstFailing(const std::vector<std::string> &Lines)
{
    for (std::size_t I = 0; I < Lines.size(); ++I) {
        try {
            TOneUnit Unit(Lines[I]);
        } catch (const EOverflow &) {
            return I;
        }
    }
    return std::nullopt;
}

// Runs one change and checks the rebuilt units against the lines.
template <typename F>
void Change(TUnits &List, F &&Edit)
{
    bool Failed = false;
    try {
        Edit();
    } catch (const EOverflow &) {
        Failed = true;
    }
    const std::vector<std::string> &Lines = List.Items().Strings();
    const std::optional<std::size_t> Failing = FirstFailing(Lines);
    CHECK(Failed == Failing.has_value());
    CHECK(List.Units().size() == Failing.value_or(Lines.size()));
    for (std::size_t I = 0; I < List.Units().size(); ++I) {
        const TUnits::TEntry &Entry = List.Units()[I];
        CHECK(Entry.Unit != nullptr);
        CHECK(Entry.Name == Entry.Unit->Name);
        CHECK(Entry.Name == TOneUnit(Lines[I]).Name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    if (Size > 32767)
        return 0;
    const std::string_view Text(reinterpret_cast<const char *>(Data), Size);
    std::vector<std::string> Lines;
    for (std::size_t Begin = 0; Begin <= Text.size();) {
        const std::size_t End = std::min(Text.find('\n', Begin), Text.size());
        Lines.emplace_back(Text.substr(Begin, End - Begin));
        Begin = End + 1;
    }

    TUnits List;
    Change(List, [&] { List.SetItems(Lines); });
    // The edits a program makes: a line added, changed and deleted outside a batch, a batch,
    // and the units freed and rebuilt.
    Change(List, [&] { List.Items().Add(Lines.back()); });
    Change(List, [&] { List.Items().Set(0, Lines[Lines.size() / 2]); });
    Change(List, [&] { List.Items().Delete(List.Items().Count() - 1); });
    Change(List, [&] {
        List.Items().BeginUpdate();
        List.Items().Add("mm,1");
        List.Items().Delete(0);
        List.Items().EndUpdate();
    });
    Change(List, [&] {
        List.FreeUnits();
        List.UpdateUnits();
    });
    // Whatever happened before, a plain table still reads.
    Change(List, [&] { List.SetItems({ "mm,1", "inch,25.4" }); });
    CHECK(List.Units().size() == 2 && List.Units()[1].Unit->Factor == 25.4);
    return 0;
}
