// Reads delimited text back as a spreadsheet does (RFC 4180), strictly: what a card writes must
// come back cell for cell, so anything a lenient reader would guess at fails here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rows of cells from Text: fields split at Separator, records at LF or CR LF (the last line
// end optional), a field in quotes holding anything with its quotes doubled. None for a quote
// inside an unquoted field, a quoted field not closed or followed by anything but a
// separator or a line end, and a lone CR.
//   "a;\"b;c\"\r\n", ';' -> {{"a", "b;c"}};  "\"x\"\"y\"\n", ',' -> {{"x\"y"}}
inline std::optional<std::vector<std::vector<std::string>>> ReadDelimited(std::string_view Text,
                                                                          char Separator)
{
    std::vector<std::vector<std::string>> Rows;
    std::vector<std::string> Row;
    std::string Field;
    std::size_t At = 0;
    const auto EndOfLine = [&](std::size_t I) -> std::size_t {
        if (Text[I] == '\n')
            return 1;
        if (Text[I] == '\r')
            return I + 1 < Text.size() && Text[I + 1] == '\n' ? 2 : 0;
        return 0;
    };
    while (At < Text.size()) {
        if (Text[At] == '"') {
            ++At;
            for (;;) {
                if (At >= Text.size())
                    return std::nullopt;
                if (Text[At] == '"') {
                    if (At + 1 < Text.size() && Text[At + 1] == '"') {
                        Field += '"';
                        At += 2;
                        continue;
                    }
                    ++At;
                    break;
                }
                Field += Text[At++];
            }
            if (At < Text.size() && Text[At] != Separator && EndOfLine(At) == 0)
                return std::nullopt;
        } else {
            while (At < Text.size() && Text[At] != Separator && Text[At] != '\n'
                   && Text[At] != '\r') {
                if (Text[At] == '"')
                    return std::nullopt;
                Field += Text[At++];
            }
        }
        Row.push_back(std::move(Field));
        Field.clear();
        if (At >= Text.size())
            break;
        if (Text[At] == Separator) {
            ++At;
            if (At == Text.size())
                Row.emplace_back();
            continue;
        }
        const std::size_t End = EndOfLine(At);
        if (End == 0)
            return std::nullopt;
        At += End;
        Rows.push_back(std::move(Row));
        Row.clear();
    }
    if (!Row.empty())
        Rows.push_back(std::move(Row));
    return Rows;
}
