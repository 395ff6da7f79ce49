/*
 * Steps the stored text size through a fixed list and passes it to the labels as a factor.
 */
#include "ui/TextSize.h"

#include "engine/ui/Text.h"
#include "progress/Progress.h"

#include <algorithm>

void TextSize::Apply() { Text::Scale = float(Progress::settings().TextSize) / 100.0f; }

void TextSize::Next()
{
    constexpr auto& sizes = Progress::Settings::TextSizes;
    int& size = Progress::settings().TextSize;
    const auto* at = std::ranges::find(sizes, size);
    // The last size, or one not listed, leads to the first.
    size = at == sizes.end() || at + 1 == sizes.end() ? sizes.front() : *(at + 1);
    Apply();
}

std::string TextSize::Caption() { return std::to_string(Progress::settings().TextSize) + " %"; }
