/*
 * Checks the two animations around a currency gain: a balance label that counts up to its new
 * value, and icons that burst from one point and fly to another. The tests step a world in fixed
 * frames and look at the state between the phases. The labels read their balances from the shared
 * Progress::game(), so a test either sets the balance first or compares with the current one.
 */
#include "ui/AnimFlyCoins.h"
#include "ui/TextCurrency.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every wait of the animations is a whole number of these frames.
constexpr float Dt = 0.05f;

class CurrencyAnimations : public ::testing::Test {
protected:
    CurrencyAnimations() { world.log.SetEcho(false); }

    // Builds a label without a scene, wiring by hand the text it writes to; premium picks
    // crystals, otherwise coins.
    TextCurrency* Label(bool premium)
    {
        Text* text = UIFactory::CreateText(canvas, premium ? "Crystals" : "Coins", "", 40, Color::White());
        auto* label = text->gameObject->AddComponent<TextCurrency>();
        label->Text = text;
        label->IsPremium = premium;
        return label;
    }

    // Rounds the frame count, since a float quotient just under a whole number would lose a frame
    // if cut off: 0.45 s is 9 frames.
    void Run(float seconds)
    {
        for (int i = 0, frames = static_cast<int>(std::lround(seconds / Dt)); i < frames; ++i)
            world.Step(Dt);
    }

    // Must stay declared before canvas, whose initializer creates its object in this world.
    World world;
    GameObject* canvas = UIFactory::CreateCanvas(world, "Canvas")->gameObject;
};

TEST_F(CurrencyAnimations, AFrozenLabelCountsUpToTheNewBalanceThenFollowsItAgain)
{
    Progress::game().SetCoins(200);
    Progress::game().SetCrystals(40);
    TextCurrency* coins = Label(false);
    TextCurrency* crystals = Label(true);
    world.Step(Dt);
    EXPECT_EQ(coins->Text->text, "200");
    EXPECT_EQ(crystals->Text->text, "40");

    crystals->AddAndCountUp(10);
    EXPECT_EQ(Progress::game().Crystals(), 50) << "credited at once";
    Run(0.5f);
    // The balance is already 50, but the label is still on its way from 40, so about half the
    // count should read near 45.
    const int halfway = std::stoi(crystals->Text->text);
    EXPECT_GT(halfway, 42);
    EXPECT_LT(halfway, 48);
    EXPECT_FALSE(crystals->CanUpdate);
    EXPECT_EQ(coins->Text->text, "200");

    // 1.1 s after the credit the count is over, and the label must take later changes of the
    // balance directly, even a drop.
    Run(0.6f);
    EXPECT_TRUE(crystals->CanUpdate);
    EXPECT_EQ(crystals->Text->text, "50");
    Progress::game().SetCrystals(7);
    world.Step(Dt);
    EXPECT_EQ(crystals->Text->text, "7");
}

TEST_F(CurrencyAnimations, ALabelHiddenMidCountIsHandedBack)
{
    TextCurrency* coins = Label(false);
    coins->AddAndCountUp(150);
    // Stops well inside the count, so the label is still frozen when it is hidden.
    Run(0.3f);
    coins->gameObject->SetActive(false);
    coins->gameObject->SetActive(true);
    world.Step(Dt);
    EXPECT_TRUE(coins->CanUpdate);
    EXPECT_EQ(coins->Text->text, std::to_string(Progress::game().Coins()));
}

TEST_F(CurrencyAnimations, IconsBurstFlyOneByOneAndAllVanishAtTheEnd)
{
    auto point = [this](const char* name, glm::vec2 at) {
        RectTransform* rect = UIFactory::CreateRect(canvas, name);
        rect->Place({0, 0}, at, {10, 10});
        return rect;
    };
    auto* fly = world.CreateGameObject("AnimCoins", canvas)->AddComponent<AnimFlyCoins>();
    fly->StartPoint = point("Start", {540, 1200});
    fly->EndPoint = point("End", {200, 100});
    fly->SizeStart = {100, 100};
    fly->SizeEnd = {50, 50};
    for (int i = 0; i < 10; ++i) {
        // The icons start hidden, so finding them active after StartAnim shows that it turned them
        // on.
        RectTransform* icon = point("Coin", {0, 0});
        icon->gameObject->SetActive(false);
        fly->Coins.push_back(icon);
    }

    fly->StartAnim();
    for (RectTransform* icon : fly->Coins)
        EXPECT_TRUE(icon->gameObject->activeSelf());
    Run(0.45f); // the burst: ten icons 0.05 s apart, each out within the radius
    for (RectTransform* icon : fly->Coins)
        EXPECT_LE(glm::distance(icon->canvasPosition(), glm::vec2(540, 1200)), fly->AnimRadius + 0.01f);

    // The clock is now at 1.05 s, and the first icon was due at 0.5 + 0.5 = 1.0 s with its end
    // size.
    Run(0.6f); // the flights begin at 0.5 s; the first one's half second is over
    EXPECT_LT(glm::distance(fly->Coins[0]->canvasPosition(), glm::vec2(200, 100)), 0.01f);
    EXPECT_EQ(fly->Coins[0]->size(), glm::vec2(50, 50));
    // This reaches 1.95 s, one frame before the flight phase ends at 0.5 + 1.5 = 2.0 s; the icons
    // must vanish on that last frame and not earlier.
    Run(0.9f);
    EXPECT_TRUE(fly->Coins[9]->gameObject->activeSelf()) << "the flight phase lasts 10 x 0.15 s";
    Run(0.05f);
    for (RectTransform* icon : fly->Coins)
        EXPECT_FALSE(icon->gameObject->activeSelf());
}

} // namespace
