#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// What a name or a device id may hold beyond being UTF-8: both are shown to every other player
// (and logged by their games), so nothing in them may steer a terminal or break a line.
namespace PrintableText {

inline constexpr std::size_t MaxMarksInARow = 4;

// Why the text cannot be shown as it is, or empty: a control character (C0 with NUL, tab and the
// line feeds, DEL, C1) or a line or paragraph separator.
std::string ControlProblem(std::u32string_view text);
// The same for a name, which also may not stack more than MaxMarksInARow combining marks on one
// letter (they pile up over the lines around it) nor be blank.
std::string NameProblem(std::u32string_view text);

}
