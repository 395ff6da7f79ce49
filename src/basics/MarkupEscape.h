#pragma once
#include <string>
#include <string_view>

// Text made safe to stand in HTML or XML, as element content or inside a quoted attribute.
std::string EscapeMarkup(std::string_view text);
