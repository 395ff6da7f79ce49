#pragma once
#include <charconv>
#include <string_view>

// Reads a whole argument as a number; false when anything but the number is there.
template <typename T>
bool ParseNumberArgument(std::string_view text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
