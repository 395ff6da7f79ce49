/*
 * Refreshes the colour buttons from the progress record, then paints the three preview swatches
 * from the palette entry that IdColor selects. An IdColor outside the palette leaves the swatches
 * as they are.
 */
#include "shop/ColorChangePanel.h"

#include "engine/ui/Image.h"
#include "progress/Progress.h"
#include "shop/ColorChangeItem.h"
#include "world/ColorSettingsGlobal.h"

namespace {

Color FromPalette(const glm::vec4& c) { return Color(c.r, c.g, c.b, c.a); }

}

void ColorChangePanel::Setup()
{
    for (ColorChangeItem* item : Items)
        item->Setup();
    const std::vector<ColorSettings>& colors = ColorSettingsGlobal::Instance()->Colors;
    const int chosen = Progress::game().IdColor;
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
