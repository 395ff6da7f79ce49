#include "friends/OnlinePalette.h"

#include "engine/core/World.h"
#include "online/StartedBattle.h"
#include "world/ColorSettingsGlobal.h"

#include <gtest/gtest.h>

namespace {

// Every side of the board in its player's lobby colour, whoever hosts, and the computer's sides
// in colours nobody chose; the palette as it was afterwards.
TEST(OnlinePaletteTest, EverySideWearsItsPlayersColourAndThePaletteComesBack)
{
    World world;
    ColorSettingsGlobal palette;
    for (int i = 0; i < 10; ++i)
        palette.Colors.push_back({glm::vec4(static_cast<float>(i))});
    const std::vector<ColorSettings> original = palette.Colors;

    const struct {
        std::vector<int> colours; // of groups 1, 2, ...
        std::vector<int> sides; // the entry each of groups 1 to 4 wears
    } cases[] = {
        {{3, 6}, {3, 6, 0, 1}},
        {{0, 1}, {0, 1, 2, 3}},
        {{7, 0, 5, 2}, {7, 0, 5, 2}},
        {{1, 0, 4}, {1, 0, 4, 2}},
    };
    for (const auto& [colours, sides] : cases) {
        online::StartedBattle start;
        for (std::size_t i = 0; i < colours.size(); ++i)
            start.players.push_back({static_cast<int>(i) + 1, "p", colours[i], "- 0"});
        // The battle dresses group 1 in the host's colour, as the saved choice.
        palette.PlayerColorIndex = [host = colours[0]] { return host; };
        OnlinePalette online;
        online.Apply(palette, start);
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(palette.GetColor(group).colorArea.x, static_cast<float>(sides[group - 1]))
                << "group " << group << " of " << colours.size();
        online.Restore();
        for (std::size_t i = 0; i < original.size(); ++i)
            EXPECT_EQ(palette.Colors[i].colorArea, original[i].colorArea);
    }
}

}
