/*
 * Drives the colour shop on the heroes screen by taps and checks its items, the saved progress and
 * the colour the player's group wears. Pressing a locked colour leaves a callback with the ad
 * manager; the test takes it and answers in place of a real video. Pressing an unlocked colour
 * leaves no callback and chooses the colour at once.
 */
#include "support/HeroesScreenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"
#include "shop/ColorChangeItem.h"
#include "shop/ColorChangePanel.h"

#include <utility>

namespace {

// The base fixture is constructed first, so its panel is there when this constructor taps the
// colours button and picks up the shop.
class ColorShop : public HeroesScreenFixture {
protected:
    ColorShop()
    {
        Tap("Card/ButtonColors");
        shop = panel->ObjColorsActive->GetComponent<ColorChangePanel>();
    }

    void PressColor(int index) { Tap("Card/ObjColorsActive/ButtonColor" + std::to_string(index)); }

    // Answers the video the shop asked for; false when it asked for none.
    static bool AnswerVideo(bool watched)
    {
        // The slot is emptied before the callback runs, so one request cannot be answered twice,
        // and a request made from inside the callback would stay in place.
        AdsManager::Callback callback = std::exchange(AdsManager::Instance()->AdvertCallback, nullptr);
        if (!callback)
            return false;
        callback(watched);
        return true;
    }

    // The palette holds glm vectors and the images hold Color; this makes the two comparable.
    static Color ColorOf(const glm::vec4& c) { return Color(c.r, c.g, c.b, c.a); }

    ColorChangePanel* shop = nullptr;
};

TEST_F(ColorShop, ANewGameHasOnlyColourZeroUnlockedAndChosen)
{
    ASSERT_EQ(shop->Items.size(), 10u);
    // The chosen colour's button is off, as there is nothing left to choose. Locked ones stay
    // pressable, because the press is what starts the video.
    EXPECT_FALSE(shop->Items[0]->Button->interactable);
    EXPECT_TRUE(shop->Items[0]->ObjSelected->activeSelf());
    EXPECT_FALSE(shop->Items[0]->ObjLock->activeSelf());
    for (std::size_t i = 1; i < shop->Items.size(); ++i) {
        EXPECT_TRUE(shop->Items[i]->ObjLock->activeSelf()) << i;
        EXPECT_TRUE(shop->Items[i]->Button->interactable) << i;
    }
}

TEST_F(ColorShop, AVideoUnlocksAColourOnceAndChoosesIt)
{
    // Clears a callback left from before, so that the one answered next comes from this press.
    AdsManager::Instance()->AdvertCallback = nullptr;
    PressColor(5);
    ASSERT_TRUE(AnswerVideo(false));
    EXPECT_EQ(Progress::game().IdColor, 0) << "a video left early changes nothing";
    EXPECT_FALSE(Progress::game().SaveColors[5]);

    PressColor(3);
    ASSERT_TRUE(AnswerVideo(true));
    EXPECT_EQ(Progress::game().IdColor, 3);
    EXPECT_TRUE(Progress::game().SaveColors[3]);
    EXPECT_EQ(Progress::game().AdsWatchedTotal, 1);
    EXPECT_EQ(MissionProgress("BuyColors"), 1);
    EXPECT_FALSE(shop->Items[3]->ObjLock->activeSelf());
    EXPECT_TRUE(shop->Items[3]->ObjSelected->activeSelf());
    EXPECT_FALSE(shop->Items[0]->ObjSelected->activeSelf());
    EXPECT_EQ(ColorSettingsGlobal::Instance()->GetColor(1).colorArea,
              ColorSettingsGlobal::Instance()->Colors[3].colorArea)
        << "the player's group wears it";

    // Moves the choice away from colour 3, so that pressing 3 again is a real change and shows
    // that the unlock lasts.
    PressColor(0);
    EXPECT_FALSE(AnswerVideo(true)) << "an unlocked colour needs no video";
    PressColor(3);
    EXPECT_FALSE(AnswerVideo(true));
    EXPECT_EQ(Progress::game().IdColor, 3);
    EXPECT_EQ(MissionProgress("BuyColors"), 1);
    EXPECT_EQ(Progress::game().AdsWatchedTotal, 1);
}

TEST_F(ColorShop, WithColourBlindGroupsOnTheHintSaysBattlesUseTheSafeColours)
{
    EXPECT_EQ(shop->TextHint->text, "Watch a video to unlock a colour");
    Progress::settings().IsColorBlindGroups = true;
    // The setting was changed behind the open shop's back; Setup makes it write the hint again.
    shop->Setup();
    EXPECT_EQ(shop->TextHint->text, "Colour-blind groups on: safe colours in battle");
}

TEST_F(ColorShop, ThePreviewRunsFromTheEmptyToTheFullAreaColour)
{
    // Unlocked directly in the progress, so that the press chooses the colour without a video.
    Progress::game().SaveColors[4] = true;
    PressColor(4);
    const ColorSettings& chosen = ColorSettingsGlobal::Instance()->Colors[4];
    EXPECT_EQ(shop->Area1->color, ColorOf(chosen.colorArea));
    // The middle area is the mean of both ends, channel by channel: 0.5 when empty and 0.1 when
    // full give 0.3.
    EXPECT_EQ(shop->Area2->color, ColorOf((chosen.colorArea + chosen.colorAreaFull) * 0.5f));
    EXPECT_EQ(shop->Area3->color, ColorOf(chosen.colorAreaFull));
}

}
