#include "world/ColorSettingsGlobal.h"

#include "common/GroupIds.h"

#include <cmath>
#include <glm/vec3.hpp>

int ColorSettingsGlobal::ColorIndex(int groupID, int idColor, int count)
{
    if (groupID <= 0 || count <= 0)
        return -1;
    // A saved choice the palette does not have falls back to the first entry instead of
    // reading past the list.
    if (idColor < 0 || idColor >= count)
        idColor = 0;
    if (groupID == GroupIds::Player)
        return idColor;
    // Walk the entries from 1 upward, leaving out the player's; group 2 takes the first met.
    int wanted = groupID - 1;
    for (int index = 1; index < count; ++index) {
        if (index == idColor)
            continue;
        if (--wanted == 0)
            return index;
    }
    return 0;
}

FillPattern ColorSettingsGlobal::PatternOf(int groupID)
{
    constexpr int Patterns = static_cast<int>(FillPattern::Checks);
    return groupID >= 1 && groupID <= Patterns ? static_cast<FillPattern>(groupID) : FillPattern::None;
}

namespace {

// CIE lightness (0 to 100) of a gamma-coded colour: what a pattern must differ in to show in grey.
float CieLightness(const glm::vec3& rgb)
{
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const float y = 0.2126f * linear(rgb.r) + 0.7152f * linear(rgb.g) + 0.0722f * linear(rgb.b);
    return y > 0.008856f ? 116.0f * std::cbrt(y) - 16.0f : 903.3f * y;
}

}

glm::vec4 ColorSettingsGlobal::PatternShade(const glm::vec4& fill)
{
    constexpr float Darken = 0.62f;
    constexpr float Lighten = 0.5f;
    const glm::vec3 rgb(fill);
    const glm::vec3 darker = rgb * Darken;
    const glm::vec3 lighter = rgb + (glm::vec3(1.0f) - rgb) * Lighten;
    const float own = CieLightness(rgb);
    const bool darken = own - CieLightness(darker) >= CieLightness(lighter) - own;
    return {darken ? darker : lighter, fill.a};
}

FillPattern ColorSettingsGlobal::GetPattern(int groupID) const
{
    return ColorBlind() ? PatternOf(groupID) : FillPattern::None;
}

ColorSettings ColorSettingsGlobal::GetColor(int groupID) const
{
    if (!ColorBlindGroups.empty() && ColorBlind()) {
        if (groupID <= 0)
            return ColorBlindDefault;
        if (groupID <= static_cast<int>(ColorBlindGroups.size()))
            return ColorBlindGroups[static_cast<std::size_t>(groupID - 1)];
    }
    int index = ColorIndex(groupID, PlayerColorIndex(), static_cast<int>(Colors.size()));
    return index < 0 ? ColorDefault : Colors[static_cast<std::size_t>(index)];
}
