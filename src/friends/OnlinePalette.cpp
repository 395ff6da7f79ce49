/*
 * Rearranges the shared palette for one battle so that each group's usual slot holds the colour
 * wanted for it. Apply first settles a colour for all four sides, then saves the palette and
 * writes the slots; Restore puts the saved entries back. The palette must stay alive between the
 * two calls.
 */
#include "friends/OnlinePalette.h"

#include "online/StartedBattle.h"
#include "world/ColorSettingsGlobal.h"

#include <algorithm>
#include <array>

void OnlinePalette::Apply(ColorSettingsGlobal& colours, const online::StartedBattle& start)
{
    // A second Apply would otherwise save the moved colours as if they were the real ones.
    Restore();
    const int count = static_cast<int>(colours.Colors.size());
    constexpr int Sides = 4;
    std::array<int, Sides + 1> wanted{};
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    for (int group = 1; group <= Sides; ++group) {
        const online::StartedBattle::Player* player = start.Find(group);
        // -1 marks a side without a usable choice, to be filled below.
        wanted[group] = player && player->colour >= 0 && player->colour < count ? player->colour : -1;
        if (wanted[group] >= 0)
            taken[static_cast<std::size_t>(wanted[group])] = true;
    }
    // A second pass, once every choice is marked: if groups 1 and 2 chose 2 and 0, groups 3 and 4
    // get 1 and 3.
    for (int group = 1; group <= Sides; ++group)
        if (wanted[group] < 0) {
            const auto free = std::ranges::find(taken, false);
            if (free == taken.end())
                return; // a palette too small to dress every side apart keeps its own order
            wanted[group] = static_cast<int>(free - taken.begin());
            *free = true;
        }
    palette = &colours;
    saved = colours.Colors;
    // Where the palette looks for each group's entry, with group 1 in the host's colour.
    const int first = wanted[1];
    for (int group = 1; group <= Sides; ++group) {
        const int slot = ColorSettingsGlobal::ColorIndex(group, first, count);
        // Read from the saved copy, since an earlier turn of the loop may have overwritten the
        // entry.
        colours.Colors[static_cast<std::size_t>(slot)] = saved[static_cast<std::size_t>(wanted[group])];
    }
}

void OnlinePalette::Restore()
{
    // Null when nothing was applied, also after Apply gave up on a small palette, so a call is
    // harmless then.
    if (palette)
        palette->Colors = saved;
    palette = nullptr;
}
