#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace WellFormedUtf8 {

// The code points of well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF), otherwise nothing.
std::optional<std::u32string> Decode(std::string_view text);

}
