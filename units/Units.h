// Units of measure defined by text lines "name,factor,offset", related linearly to one base
// unit: v units are v * Factor + Offset base units.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Splits a comma-separated list text: codes 1 to 32 skipped at the start and around commas,
// items in double quotes (two quotes inside stand for one, an unclosed quote runs to the
// end), an empty item between two commas, none after a trailing comma, and a blank or control
// character ending an unquoted item. Bytes 128 to 255 belong to an item; a NUL ends the text.
//   "a,,b" -> {"a", "", "b"};  "\"New York\",5" -> {"New York", "5"};  "New York" -> {"New", "York"}
//   " a , b ," -> {"a", "b"};  "\"say \"\"hi\"\"\",x" -> {"say \"hi\"", "x"};  "\"ab,c" -> {"ab,c"}
std::vector<std::string> SplitCommaText(std::string_view Text);

class TOneUnit
{
public:
    // One definition line: the name, the factor (1 when missing or not a number) and the
    // offset (0 likewise). Numbers are read with the full stop whatever the user's setting.
    // A number beyond the range of doubles raises EOverflow.
    //   "km,1000000" -> km, 1000000, 0;  "mm" -> mm, 1, 0;  "mm,abc,5" -> mm, 1, 5
    //   "New York,5" -> New, 1, 5;  "\"New York\",5" -> New York, 5, 0
    explicit TOneUnit(std::string_view Def);

    // X of this unit in base units, X * Factor + Offset, with the product kept extended until
    // the offset is added; and back, (X - Offset) / Factor, which is 0 for a factor of 0.
    // A result beyond the range of doubles raises EOverflow, inf - inf EInvalidOp.
    //   inch (25.4): ToBase(1) -> 25.4, FromBase(254) -> 10
    double ToBase(double X) const;
    double FromBase(double X) const;

    std::string Name;
    double Factor = 1;
    double Offset = 0;
};

// Lines of text with a change notification: a single change raises it at once, a batch
// (BeginUpdate ... EndUpdate, or Assign) once at its end.
class TStringList
{
public:
    const std::vector<std::string> &Strings() const { return FStrings; }
    std::size_t Count() const { return FStrings.size(); }
    const std::string &operator[](std::size_t Index) const { return FStrings.at(Index); }

    void Add(std::string Line);
    void Set(std::size_t Index, std::string Line);
    void Delete(std::size_t Index);
    void Clear();
    void Assign(std::vector<std::string> Lines);

    void BeginUpdate();
    void EndUpdate();

    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();

    std::vector<std::string> FStrings;
    std::function<void()> FOnChange;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

class TUnits
{
public:
    struct TEntry
    {
        std::string Name;
        std::unique_ptr<TOneUnit> Unit; // owned; null only between FreeUnits and a rebuild
    };

    TUnits();
    virtual ~TUnits();
    TUnits(const TUnits &) = delete;
    TUnits &operator=(const TUnits &) = delete;

    // The definition lines. Every completed change rebuilds Units().
    TStringList &Items() { return FItems; }
    const TStringList &Items() const { return FItems; }
    virtual void SetItems(std::vector<std::string> Lines);

    // One entry per line of Items(), in the same order. A rebuild frees the units that the
    // entries held before; one that fails (EOverflow) keeps the entries of the lines before
    // the failing one, each with its unit.
    const std::vector<TEntry> &Units() const { return FUnits; }

    virtual void UpdateUnits();
    virtual void FreeUnits();

private:
    void ItemsChanged();

    TStringList FItems;
    std::vector<TEntry> FUnits;
};
