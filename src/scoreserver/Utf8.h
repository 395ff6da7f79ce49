#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace Utf8 {

// The number of code points when the text is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), otherwise nothing.
std::optional<std::size_t> CodePoints(std::string_view text);

}
