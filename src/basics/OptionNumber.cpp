/*
 * Parses the whole text with from_chars and throws on anything short of a full match within the
 * range.
 */
#include "basics/OptionNumber.h"

#include <charconv>
#include <stdexcept>

int OptionNumber(const std::string& option, std::string_view text, int minimum, int maximum)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with end rejects trailing characters: "12x" parses as 12 but stops before the
    // x.
    if (text.empty() || error != std::errc() || stop != end || value < minimum || value > maximum)
        throw std::invalid_argument(option + ": expected a number from " + std::to_string(minimum) + " to " +
                                    std::to_string(maximum) + ", got '" + std::string(text) + "'");
    return value;
}
