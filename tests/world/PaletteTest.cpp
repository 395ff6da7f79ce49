// The palette: which entry each group wears, and whether the entries can be told apart.
#include "engine/core/World.h"
#include "world/ColorSettingsGlobal.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

// Loads the file on the first call and keeps the result for the whole run, so references into it
// stay valid across tests.
const PaletteData& Palette()
{
    static const PaletteData palette =
        WorldDataLoader::LoadPalette(std::filesystem::path(TERRITORIES_DATA_DIR) / "world" / "palette.txt");
    return palette;
}

// CIE L*a*b* of an sRGB colour, so that "clearly distinct" means distinct to the eye.
glm::vec3 Lab(glm::vec4 color)
{
    // Undoes the sRGB gamma, with a straight segment near black. A channel of 0.5 becomes about
    // 0.214.
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    float r = linear(color.r), g = linear(color.g), b = linear(color.b);
    // Dividing x and z by the white point makes white come out as 1, 1, 1, which gives L = 100 and
    // a = b = 0.
    float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    // The cube root gives way to a straight line for dark values. At 0 it yields 16/116, so black
    // gets L = 0.
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

// Straight-line distance in Lab, with alpha ignored. Black against white gives about 100, five
// times the minimum asked for below.
float Difference(glm::vec4 a, glm::vec4 b)
{
    glm::vec3 d = Lab(a) - Lab(b);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Two colours closer than this (CIE76) are easy to mix up at a glance on a small screen.
constexpr float MinDifference = 20.0f;

class PaletteLookup : public testing::Test {
protected:
    void SetUp() override
    {
        colors = ColorSettingsGlobal::Instance();
        colors->ColorDefault = Palette().ColorDefault;
        colors->Colors = Palette().Colors;
        // The index is asked for through a callback, so a test can change idColor between lookups
        // without setting up again.
        colors->PlayerColorIndex = [this] { return idColor; };
    }

    // The palette entry a group wears, found by its full colour.
    int EntryOf(int groupID)
    {
        // Searching by colour works because the entries' full colours are checked to be well
        // apart. The result is -1 when none matches, as for the default colour.
        glm::vec4 full = colors->GetColor(groupID).colorAreaFull;
        for (std::size_t i = 0; i < colors->Colors.size(); ++i)
            if (colors->Colors[i].colorAreaFull == full)
                return static_cast<int>(i);
        return -1;
    }

    World world;
    ColorSettingsGlobal* colors = nullptr;
    int idColor = 0;
};

} // namespace

TEST(Palette, TenEntriesThatLookClearlyDifferent)
{
    const PaletteData& palette = Palette();
    ASSERT_GE(palette.Colors.size(), 10u);
    for (std::size_t i = 0; i < palette.Colors.size(); ++i) {
        // Starting after i compares each pair once: ten entries make 45 pairs.
        for (std::size_t j = i + 1; j < palette.Colors.size(); ++j) {
            EXPECT_GE(Difference(palette.Colors[i].colorArea, palette.Colors[j].colorArea), MinDifference)
                << "entries " << i << " and " << j;
            EXPECT_GE(Difference(palette.Colors[i].colorAreaFull, palette.Colors[j].colorAreaFull), MinDifference)
                << "entries " << i << " and " << j;
        }
        EXPECT_GE(Difference(palette.Colors[i].colorArea, palette.ColorDefault.colorArea), MinDifference) << i;
        EXPECT_GE(Difference(palette.Colors[i].colorAreaFull, palette.ColorDefault.colorAreaFull), MinDifference) << i;
    }
}

TEST(Palette, MapStylesForBothCampaignMapsSetUntouchedLandApartFromNeutralAreas)
{
    for (const char* name : {"Earth", "Mars"}) {
        const MapStyleData* style = Palette().FindStyle(name);
        // Fatal on failure, because the style is dereferenced next.
        ASSERT_NE(style, nullptr) << name;
        EXPECT_GE(Difference(style->Territory, Palette().ColorDefault.colorAreaFull), MinDifference) << name;
        EXPECT_GE(Difference(style->Land, style->Sea), MinDifference) << name;
    }
}

TEST_F(PaletteLookup, EnemiesTakeTheEntriesAfterOneSkippingThePlayers)
{
    struct Case {
        int idColor;
        int player, group2, group3, group4;
    };
    // With choice 2 the enemies take 1, 3 and 4, stepping over the player's entry. With 0 or 9
    // nothing is in their way, so they take 1, 2 and 3. Entry 0 goes to no enemy here.
    for (const Case& c : {Case{0, 0, 1, 2, 3}, Case{2, 2, 1, 3, 4}, Case{9, 9, 1, 2, 3}}) {
        idColor = c.idColor;
        EXPECT_EQ(EntryOf(1), c.player) << "colour " << c.idColor;
        EXPECT_EQ(EntryOf(2), c.group2) << "colour " << c.idColor;
        EXPECT_EQ(EntryOf(3), c.group3) << "colour " << c.idColor;
        EXPECT_EQ(EntryOf(4), c.group4) << "colour " << c.idColor;
        // Group 0 wears the default colour whatever the player chose.
        EXPECT_EQ(colors->GetColor(0).colorAreaFull, Palette().ColorDefault.colorAreaFull);
    }
}

TEST_F(PaletteLookup, ShortPaletteFallsBackToEntryZeroForEnemiesAndForABadChoice)
{
    // Entries 0, 1 and 2 remain. With the player on 1, only entry 2 is left for the enemies.
    colors->Colors.resize(3);
    idColor = 1;
    EXPECT_EQ(EntryOf(2), 2); // entry 1, the player's, is skipped
    EXPECT_EQ(EntryOf(3), 0); // the list has run out
    EXPECT_EQ(EntryOf(4), 0);
    idColor = 7; // a saved choice this palette does not have
    EXPECT_EQ(EntryOf(1), 0);
}
