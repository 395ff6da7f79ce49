/*
 * Converts between key codes and their text names through one table indexed by the enum's value.
 * FromName tries two aliases and then scans the table; Name reads it directly.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace {

// Must stay in the order of KeyCode: "A" sits at index 33, the value of KeyCode::A.
constexpr std::array<std::string_view, 69> Names{
    "None",
    "Backspace",
    "Tab",
    "Return",
    "Escape",
    "Space",
    "Delete",
    "Up",
    "Down",
    "Left",
    "Right",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
};
// Checks the count only; two swapped names would still compile.
static_assert(Names.size() == static_cast<std::size_t>(KeyCode::Alpha9) + 1);

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}

std::optional<KeyCode> KeyCodes::FromName(std::string_view name)
{
    if (SameIgnoringCase(name, "Enter"))
        return KeyCode::Return;
    if (SameIgnoringCase(name, "Esc"))
        return KeyCode::Escape;
    // Starts at 1, so "None" gives nullopt like an unknown name.
    for (std::size_t i = 1; i < Names.size(); ++i)
        if (SameIgnoringCase(name, Names[i]))
            return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string_view KeyCodes::Name(KeyCode key)
{
    const auto i = static_cast<std::size_t>(key);
    // A value outside the table reads as "None".
    return i < Names.size() ? Names[i] : "None";
}
