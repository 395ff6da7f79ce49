/*
 * Follows one shortage of coins through the wired main scene, from the heroes panel to the money
 * pop-up, its video and back. SetUp makes the player too poor for the Miner's next level, loads
 * the scene and opens the heroes panel, so the test starts with the upgrade button in view. The
 * test answers the video itself by taking the callback out of AdsManager.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "engine/ui/Button.h"
#include "heroes/UIPanelCharacters.h"
#include "menu/ProgressionManager.h"
#include "progress/Progress.h"
#include "common/SceneNames.h"
#include "scenes/MainScene.h"
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

constexpr float Dt = 0.02f;
constexpr const char* PopUp = "CanvasMenu/PanelNotEnoughMoney";
constexpr const char* CoinUpgrade = "CanvasMenu/PanelCharacters/Card/ObjUnitsActive/ButtonUpgradeCoins";

// The main scene as the game builds it: the heroes panel and the shop's pop-up know each other
// only through what the scene wired.
class NotEnoughMoneyHandOff : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.log.SetEcho(false);
        world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
        // Progress is set before the scene loads, so the panels are built for a player who has the
        // heroes screen open and no coins.
        Progress::Game& game = Progress::game();
        game.CurrentLevel = ProgressionManager::HeroesFromLevel;
        game.TutorialUnitsDone = true;
        game.SetCoins(0);
        game.FindUnit("Miner")->SetLevel(10); // 75 + 25 x 9 = 300, more than the video's 200
        MainScene::Register(world);
        world.LoadScene(SceneNames::MainScene);
        Run(3.0f);
        Press("CanvasMenu/ButtonUnits");
        Run(0.5f);
    }

    void Run(float seconds)
    {
        // Part of a step is dropped: 3 s gives 150 whole steps.
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i)
            world.Step(Dt);
    }

    void Press(const char* path)
    {
        ASSERT_NE(world.Find(path), nullptr) << path;
        Input::SimulateTap(path);
        world.Step(Dt);
    }

    bool Shown(const char* path) const
    {
        // A path that finds nothing also counts as not shown.
        const GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }

    // Must stay above the world: members are destroyed in reverse order, so the folder goes last.
    TempFolder folder{"territories-not-enough-money"};
    World world{3};
};

TEST_F(NotEnoughMoneyHandOff, ShortCoinsOpenThePopUpWhoseVideoTellsTheHeroesPanel)
{
    ASSERT_TRUE(Shown(CoinUpgrade));
    EXPECT_FALSE(Shown(PopUp));
    Press(CoinUpgrade);
    ASSERT_TRUE(Shown(PopUp)) << "the coins are short of 300";
    EXPECT_EQ(Progress::game().FindUnit("Miner")->Level(), 10);

    AdsManager::Instance()->AdvertCallback = nullptr;
    Press("CanvasMenu/PanelNotEnoughMoney/Card/ButtonMoneyAds");
    // Takes the callback out and leaves the slot empty, so this video can be answered only once.
    AdsManager::Callback video = std::exchange(AdsManager::Instance()->AdvertCallback, nullptr);
    ASSERT_TRUE(video) << "the pop-up asked for a video";
    video(true);
    world.Step(Dt);

    EXPECT_FALSE(Shown(PopUp));
    // 0 + 200 coins against a price of 300: the upgrade stays out of reach and the level
    // unchanged.
    EXPECT_EQ(Progress::game().Coins(), 200);
    EXPECT_FALSE(world.Find(CoinUpgrade)->GetComponent<Button>()->interactable)
        << "the panel heard of the video: still short, it offers no second one";
}

}
