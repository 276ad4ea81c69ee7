// What a blank is in number text, once for every reader: the space, the tab, and the other
// white space a line edit keeps (the no-break spaces among them), in UTF-8. A field whose text
// is nothing but blanks is empty; a printed scale reads each blank as a space.
#pragma once

#include <cstddef>
#include <string_view>

// The length in bytes of the blank Text begins with; 0 when it begins with none.
//   " 1" -> 1;  "\u2009000" -> 3;  "1 " -> 0
std::size_t BlankAt(std::string_view Text);

// Whether Text is nothing but blanks; the empty text is.
//   "", " \t", "\u00A0\u202F" -> true;  " 1 " -> false
bool AllBlank(std::string_view Text);
