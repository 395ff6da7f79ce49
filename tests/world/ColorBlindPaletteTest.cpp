// The colour-blind palette as authored, and the lookup that dresses each group in it.
#include "engine/core/World.h"
#include "support/ColourVision.h"
#include "world/ColorSettingsGlobal.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Tests the colour-blind palette in two ways: by measuring its colours through simulated vision,
// and by asking ColorSettingsGlobal which entry and pattern each group gets. The first test
// settles the measure itself, since the two after it judge the palette with the same ColourVision
// helpers. Those two take their entries from ColorBlindEntries, which copies them out of a palette
// loaded on first use and kept for the whole run. The last test copies that palette into the
// ColorSettingsGlobal instance and steers it through two callbacks.
const PaletteData& AuthoredPalette()
{
    static const PaletteData palette =
        WorldDataLoader::LoadPalette(std::filesystem::path(TERRITORIES_DATA_DIR) / "world" / "palette.txt");
    return palette;
}

// Alpha is set to 1 so that the measures compare the colours themselves, whatever transparency an
// entry carries.
Color OpaqueRgb(const glm::vec4& c) { return {c.r, c.g, c.b, 1.0f}; }

// Neutral first, then the groups in order.
std::vector<ColorSettings> ColorBlindEntries()
{
    // With neutral at index 0, group g sits at index g, so the indices in a failure message read
    // as group ids.
    std::vector<ColorSettings> entries{AuthoredPalette().ColorBlindDefault};
    entries.insert(entries.end(), AuthoredPalette().ColorBlindGroups.begin(), AuthoredPalette().ColorBlindGroups.end());
    return entries;
}

}

// The measure the colour-blind tests rest on, against published values.
TEST(ColourVision, AgreesWithPublishedDifferencesAndKeepsGreysGrey)
{
    struct Case {
        ColourVision::Lab a, b;
        double expected;
    };
    // From Sharma, Wu and Dalal's test data for CIEDE2000.
    const Case cases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ColourVision::Ciede2000(c.a, c.b), c.expected, 1e-4) << c.expected;
        // A difference must be the same both ways round; the swapped call exposes a hue or chroma
        // term whose sign leaks into the result.
        EXPECT_NEAR(ColourVision::Ciede2000(c.b, c.a), c.expected, 1e-4) << c.expected << " swapped";
    }
    for (ColourVision::Kind kind : ColourVision::Kinds)
        for (float grey : {0.0f, 0.5f, 1.0f}) {
            // The tolerance of 2e-3 is about half a step of an 8-bit channel (1/255 is 0.0039), so
            // a visible tint fails.
            const Color seen = ColourVision::Simulate({grey, grey, grey}, kind);
            EXPECT_NEAR(seen.r, grey, 2e-3) << ColourVision::Name(kind);
            EXPECT_NEAR(seen.g, grey, 2e-3) << ColourVision::Name(kind);
            EXPECT_NEAR(seen.b, grey, 2e-3) << ColourVision::Name(kind);
        }
}

// Areas blend from their empty colour to their full one as they fill, so any two groups must stay
// apart at every fullness of either, group 5 included though no level has it yet.
TEST(ColorBlindPalette, EveryPairStaysApartEmptyOrFullForEveryVision)
{
    const std::vector<ColorSettings> entries = ColorBlindEntries();
    // Asserted first because a palette holding neutral alone would give the loops no pair to
    // compare, and the test would pass on nothing.
    ASSERT_EQ(entries.size(), 6u) << "neutral and five groups";
    for (ColourVision::Kind kind : ColourVision::Kinds)
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (std::size_t j = i + 1; j < entries.size(); ++j)
                for (float s : {0.0f, 0.5f, 1.0f})
                    for (float t : {0.0f, 0.5f, 1.0f}) {
                        // s and t run independently, so an empty area is also held against a full
                        // one: 15 pairs with 9 mixes each, for each kind of vision.
                        const glm::vec4 a = glm::mix(entries[i].colorArea, entries[i].colorAreaFull, s);
                        const glm::vec4 b = glm::mix(entries[j].colorArea, entries[j].colorAreaFull, t);
                        EXPECT_GE(ColourVision::Distance(OpaqueRgb(a), OpaqueRgb(b), kind), 12.0)
                            << ColourVision::Name(kind) << ": entries " << i << " at " << s << " and " << j << " at "
                            << t;
                    }
}

// The marks must show without colour at all: in lightness alone, on every fill they are drawn on.
TEST(ColorBlindPalette, PatternMarksStandOutInGrey)
{
    for (const ColorSettings& entry : ColorBlindEntries())
        for (float t : {0.0f, 0.5f, 1.0f}) {
            const glm::vec4 fill = glm::mix(entry.colorArea, entry.colorAreaFull, t);
            const double lightness = ColourVision::ToLab(OpaqueRgb(fill)).L;
            const double marks = ColourVision::ToLab(OpaqueRgb(ColorSettingsGlobal::PatternShade(fill))).L;
            // Marks may be lighter or darker than the fill: on a fill of L* 60 they need 45 or
            // less, or 75 or more.
            EXPECT_GE(std::abs(lightness - marks), 15.0) << "fill L* " << lightness;
        }
}

TEST(ColorBlindPalette, EachGroupWearsItsOwnEntryAndPatternWhateverThePlayerChose)
{
    World world;
    ColorSettingsGlobal* colors = ColorSettingsGlobal::Instance();
    colors->ColorDefault = AuthoredPalette().ColorDefault;
    colors->Colors = AuthoredPalette().Colors;
    colors->ColorBlindDefault = AuthoredPalette().ColorBlindDefault;
    colors->ColorBlindGroups = AuthoredPalette().ColorBlindGroups;
    int idColor = 0;
    bool on = false;
    // Both callbacks capture by reference, so a change to idColor or on below takes effect at the
    // next lookup.
    colors->PlayerColorIndex = [&] { return idColor; };
    colors->ColorBlind = [&] { return on; };

    for (int choice : {0, 3}) {
        idColor = choice;
        on = false;
        // Shows that the player's choice does reach group 1 while the switch is off; without this,
        // the group 1 check below could pass with a choice that has no effect.
        EXPECT_EQ(colors->GetColor(1).colorAreaFull, AuthoredPalette().Colors[choice].colorAreaFull) << choice;
        for (int group = 0; group <= 5; ++group)
            EXPECT_EQ(colors->GetPattern(group), FillPattern::None) << "switched off, group " << group;
        on = true;
        EXPECT_EQ(colors->GetColor(0).colorAreaFull, AuthoredPalette().ColorBlindDefault.colorAreaFull);
        EXPECT_EQ(colors->GetPattern(0), FillPattern::None) << "neutral stays plain";
        std::set<FillPattern> patterns;
        for (int group = 1; group <= 5; ++group) {
            // Group ids start at 1 and the list at 0: group 5 reads ColorBlindGroups[4].
            EXPECT_EQ(colors->GetColor(group).colorAreaFull,
                      AuthoredPalette().ColorBlindGroups[group - 1].colorAreaFull)
                << "choice " << choice << ", group " << group;
            EXPECT_NE(colors->GetPattern(group), FillPattern::None) << group;
            patterns.insert(colors->GetPattern(group));
        }
        // The set drops duplicates, so two groups sharing a pattern would leave 4.
        EXPECT_EQ(patterns.size(), 5u) << "a pattern of its own for each group";
    }
}
