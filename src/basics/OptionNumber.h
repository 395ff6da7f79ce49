#pragma once
#include <string>
#include <string_view>

// A whole number given to a command-line option, within [minimum, maximum]; anything else throws
// std::invalid_argument naming the option, the range and what was given.
int OptionNumber(const std::string& option, std::string_view text, int minimum, int maximum);
