/*
 * Refreshes the whole colour shop from the save: the items first, then the hint, then the three
 * swatches. It runs when the panel is enabled and again after an item is chosen, and it keeps no
 * state of its own between calls.
 */
#include "shop/ColorChangePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Progress.h"
#include "shop/ColorChangeItem.h"
#include "world/ColorSettingsGlobal.h"

namespace {

Color FromPalette(const glm::vec4& c) { return Color(c.r, c.g, c.b, c.a); }

constexpr const char* UnlockHint = "Watch a video to unlock a colour";
// The safe palette is a fixed set: the colour chosen here waits until the switch goes off.
constexpr const char* ColorBlindHint = "Colour-blind groups on: safe colours in battle";

}

void ColorChangePanel::Setup()
{
    for (ColorChangeItem* item : Items)
        item->Setup();
    if (TextHint)
        TextHint->text = Progress::settings().IsColorBlindGroups ? ColorBlindHint : UnlockHint;
    const std::vector<ColorSettings>& colors = ColorSettingsGlobal::Instance()->Colors;
    const int chosen = Progress::game().IdColor;
    // A saved choice outside the palette leaves the swatches with their present colours; the items
    // and the hint are already up to date by then.
    if (chosen < 0 || chosen >= static_cast<int>(colors.size()))
        return;
    const ColorSettings& entry = colors[static_cast<std::size_t>(chosen)];
    if (Area1)
        Area1->color = FromPalette(entry.colorArea);
    // The midpoint of the two colours, channel by channel: 0.2 and 0.8 give 0.5.
    if (Area2)
        Area2->color = FromPalette((entry.colorArea + entry.colorAreaFull) * 0.5f);
    if (Area3)
        Area3->color = FromPalette(entry.colorAreaFull);
}
