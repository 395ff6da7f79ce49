#include "support/GameLoopFixture.h"

#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/HUD.h"
#include "menu/Menu.h"
#include "progress/Progress.h"
#include "pvp/PVPLeaderboard.h"
#include "pvp/PVPLeaderboardItem.h"
#include "pvp/PVPManager.h"
#include "pvp/PVPMatchMakingPanel.h"
#include "pvp/PVPMatchMakingUnit.h"
#include "pvp/PVPNoInternet.h"
#include "pvp/PanelUserInfo.h"
#include "pvp/UIPanelLevelCompletePVP.h"
#include "scenes/PVPScreens.h"
#include "services/AdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

class PVPScreens : public GameLoopFixture {
protected:
    void SetUp() override
    {
        internet = &world.SetService(std::make_unique<Reachability>(true));
        Progress::game().CurrentLevel = 4;
        BuildGame({{{0, 0}, 1}, {{4, 0}, 2}, {{0, 4}, 3}, {{4, 4}, 4}});
        ::PVPScreens::Build(*menu, *hud, *gameplay, *scene.pvp);
        matchMaking = static_cast<PVPMatchMakingPanel*>(menu->Screens.PvpMatchMaking);
        league = static_cast<PVPLeaderboard*>(menu->Screens.PVPLeaderboard);
    }

    GameObject* Shown(const char* path) const
    {
        GameObject* object = world.Find(path);
        return object && object->activeInHierarchy() ? object : nullptr;
    }

    // The time from showing matchmaking to the battle it asks for, or nothing within 7 s.
    std::optional<float> SearchSeconds()
    {
        std::optional<float> started;
        const double shownAt = world.time.time;
        matchMaking->Menu_ = [&](bool single) {
            EXPECT_FALSE(single);
            started = static_cast<float>(world.time.time - shownAt);
        };
        matchMaking->Show();
        for (int frame = 0; frame < 7 / Dt && !started; ++frame)
            world.Step(Dt);
        return started;
    }

    Reachability* internet = nullptr;
    PVPMatchMakingPanel* matchMaking = nullptr;
    PVPLeaderboard* league = nullptr;
};

TEST_F(PVPScreens, MatchmakingShowsThePlayerThenEachOpponentOnceThenStarts)
{
    Progress::game().UserName = "Tester";
    matchMaking->Show();
    world.Step(Dt);
    EXPECT_EQ(matchMaking->Units[0]->TextPlayerName->text, "Tester");
    EXPECT_FALSE(matchMaking->Units[0]->ImageFlag->gameObject->activeSelf());
    EXPECT_TRUE(matchMaking->Units[0]->ObjPlayer->activeSelf());
    EXPECT_EQ(matchMaking->Units[1]->TextPlayerName->text, "???");
    matchMaking->Hide();

    for (int search = 0; search < 12; ++search) {
        const std::optional<float> seconds = SearchSeconds();
        ASSERT_TRUE(seconds);
        EXPECT_GE(*seconds, 3.25f - Dt);
        EXPECT_LE(*seconds, 5.5f + 2 * Dt);
        std::multiset<std::string> shown, invented;
        for (int card = 1; card <= 3; ++card) {
            shown.insert(matchMaking->Units[card]->TextPlayerName->text);
            EXPECT_TRUE(matchMaking->Units[card]->ImageFlag->gameObject->activeSelf());
        }
        for (const PVP_UserData& opponent : PVPManager::Instance()->Players)
            invented.insert(*opponent.Name);
        EXPECT_EQ(shown, invented);
        EXPECT_FALSE(matchMaking->IsShown());
    }
}

TEST_F(PVPScreens, ASecondOfflineCancelsTheSearchAndAShortOutageDoesNot)
{
    bool started = false;
    matchMaking->Show();
    matchMaking->Menu_ = [&](bool) { started = true; };
    internet->SetReachable(false);
    Run(0.4f);
    internet->SetReachable(true);
    Run(0.2f);
    EXPECT_TRUE(matchMaking->IsShown());
    internet->SetReachable(false);
    Run(0.52f);
    EXPECT_FALSE(matchMaking->IsShown());
    EXPECT_TRUE(Shown("CanvasMenu/PanelNoInternet"));
    // Shown again while still offline, it gives up at once.
    matchMaking->Show();
    world.Step(Dt);
    EXPECT_FALSE(matchMaking->IsShown());
    Run(6.0f);
    EXPECT_FALSE(started);
}

TEST_F(PVPScreens, AWonMatchFromTheMenuRaisesTheRatingAndPaysTheWheelAndCoins)
{
    Progress::Game& game = Progress::game();
    game.SetUserScore(100);
    game.HighestUserScore = 100;
    Press("CanvasMenu/ButtonStartPVP");
    Run(6.0f);
    ASSERT_FALSE(GameplayManager::IS_SINGLE_PLAYER);
    EXPECT_FALSE(gameplay->IsGameActive) << "the countdown holds the battle";
    Run(4.0f);
    EXPECT_TRUE(gameplay->IsGameActive);
    ASSERT_EQ(gameplay->Roster.PlayersAbilitiesData.size(), 4u);

    gameplay->OnGameWin();
    world.Step(Dt);
    ASSERT_TRUE(Shown("CanvasHUD/PanelLevelCompletePVP"));
    const int gain = game.UserScore() - 100;
    EXPECT_GE(gain, 30);
    EXPECT_LE(gain, 49);
    EXPECT_EQ(game.HighestUserScore, game.UserScore());
    EXPECT_EQ(world.Find("CanvasHUD/PanelLevelCompletePVP/Card/TextWinScore")->GetComponent<Text>()->text,
              "+" + std::to_string(gain));

    const int coins = game.Coins() + game.Crystals();
    Press("CanvasHUD/PanelLevelCompletePVP/Card/Actions/ButtonSpin");
    EXPECT_FALSE(Shown("CanvasHUD/PanelLevelCompletePVP/Card/Actions/ButtonSpin"));
    // The spin and its payout take about seven seconds; the close offer follows two after.
    Run(7.5f);
    EXPECT_GT(game.Coins() + game.Crystals(), coins) << "the wheel pays its cell";
    EXPECT_TRUE(Shown("CanvasHUD/PanelLevelCompletePVP/Card/Actions/ButtonSpinAgain"));
    Run(3.0f);
    EXPECT_TRUE(Shown("CanvasHUD/PanelLevelCompletePVP/Card/Actions/ButtonClose"));

    const int before = game.Coins();
    const int reward = static_cast<UIPanelLevelCompletePVP*>(hud->PanelLevelCompletePVP)->rewardCoins;
    Press("CanvasHUD/PanelLevelCompletePVP/Card/Actions/ButtonClose");
    EXPECT_EQ(game.Coins(), before + reward);
    EXPECT_EQ(reward % 5, 0);
    Run(1.5f);
    EXPECT_TRUE(Shown("CanvasMenu"));
    EXPECT_FALSE(gameplay->IsGameActive);
}

// The victory buttons come and go with the spins; those shown stack from the first place under the
// wheel, a row apart, so no hole ever opens above "x3 coins".
TEST_F(PVPScreens, TheVictoryButtonsLeaveNoHoleAfterEitherSpin)
{
    auto* panel = static_cast<UIPanelLevelCompletePVP*>(hud->PanelLevelCompletePVP);
    hud->gameObject->SetActive(true);
    panel->Show(100);
    const std::vector<Button*> buttons{panel->ButtonSpin, panel->ButtonSpinAgain, panel->ButtonX3, panel->ButtonClose,
                                       panel->ButtonCloseNext};
    // The tops of the buttons shown, from the top.
    auto shownTops = [&] {
        CanvasLayout::Run(world);
        std::vector<float> tops;
        for (const Button* button : buttons)
            if (button->gameObject->activeInHierarchy())
                tops.push_back(button->gameObject->GetComponent<RectTransform>()->CanvasBounds().y);
        std::ranges::sort(tops);
        return tops;
    };
    const std::vector<float> first = shownTops();
    ASSERT_EQ(first.size(), 1u) << "only Spin before the first spin";

    Press("CanvasHUD/PanelLevelCompletePVP/Card/Actions/ButtonSpin");
    Run(10.5f);
    const std::vector<float> afterOne = shownTops();
    ASSERT_EQ(afterOne.size(), 3u) << "Spin again, x3 coins and Collect";
    EXPECT_FLOAT_EQ(afterOne[0], first[0]);

    AdsManager::Instance()->AdvertCallback = nullptr;
    Press("CanvasHUD/PanelLevelCompletePVP/Card/Actions/ButtonSpinAgain");
    std::exchange(AdsManager::Instance()->AdvertCallback, nullptr)(true);
    Run(10.5f);
    ASSERT_TRUE(panel->ButtonCloseNext->gameObject->activeInHierarchy());
    const std::vector<float> afterTwo = shownTops();
    ASSERT_EQ(afterTwo.size(), 2u) << "x3 coins and Collect";
    EXPECT_FLOAT_EQ(afterTwo[0], first[0]) << "x3 coins takes the first place";
    EXPECT_FLOAT_EQ(afterTwo[1] - afterTwo[0], afterOne[2] - afterOne[1]) << "Collect a row below it";
}

TEST_F(PVPScreens, DefeatAndRetreatCostFiveButNeverGoBelowZero)
{
    Progress::Game& game = Progress::game();
    game.SetUserScore(3);
    game.PVPWinsInRow = 2;
    hud->gameObject->SetActive(true);
    hud->PanelLosePVP->Show(80);
    EXPECT_EQ(game.UserScore(), 0);
    Press("CanvasHUD/PanelLosePVP/Card/ButtonRestart");
    EXPECT_TRUE(matchMaking->IsShown());
    matchMaking->Hide();

    game.SetUserScore(40);
    hud->gameObject->SetActive(true);
    hud->PanelPVPRetreat->Show();
    world.Step(Dt);
    Press("CanvasHUD/PanelPVPRetreat/Card/ButtonRetreat");
    EXPECT_EQ(game.UserScore(), 35);
    EXPECT_EQ(game.PVPWinsInRow, 2);
}

TEST_F(PVPScreens, TheLeagueTablePlacesThePlayerAndPromotesAtTheTop)
{
    Progress::Game& game = Progress::game();
    game.SetUserScore(250);
    league->Show();
    world.Step(Dt);
    std::vector<std::string> places;
    for (PVPLeaderboardItem* item : league->Items)
        places.push_back(item->TextPlace->text);
    EXPECT_EQ(places, (std::vector<std::string>{"147", "148", "149", "150", "151", "152"}));
    EXPECT_TRUE(league->Items[3]->ObjPlayer->activeSelf());
    const std::string neighbour = league->Items[0]->TextName->text;
    league->Hide();

    // Unchanged rating: the same invented rows; a new name patches only the player's row.
    game.UserName = "Renamed";
    PVPLeaderboard::NAME_CHANGED = true;
    league->Show();
    world.Step(Dt);
    EXPECT_EQ(league->Items[0]->TextName->text, neighbour);
    EXPECT_EQ(league->Items[3]->TextName->text, "Renamed");
    league->Hide();

    game.SetUserScore(500);
    const int coins = game.Coins();
    const int crystals = game.Crystals();
    league->Show();
    world.Step(Dt);
    EXPECT_EQ(game.PVPLeagueID, 2);
    EXPECT_EQ(league->TextLeagueProgress->text, "Get 1000 rating to get the reward and move to the next league!");
    ASSERT_TRUE(Shown("CanvasMenu/PanelNewLeague"));
    Run(1.4f);
    EXPECT_EQ(game.Coins(), coins);
    Run(0.2f);
    EXPECT_EQ(game.Coins(), coins + 300);
    EXPECT_EQ(game.Crystals(), crystals + 20);

    game.PVPLeagueID = 13;
    game.SetUserScore(12000);
    league->Hide();
    league->Show();
    world.Step(Dt);
    EXPECT_EQ(game.PVPLeagueID, 13);
    EXPECT_EQ(league->TextLeagueProgress->text, "Get 10000 rating to get the reward and move to the next league!");
}

TEST_F(PVPScreens, TheProfileIgnoresABlankName)
{
    Progress::game().UserName = "Kept";
    menu->Screens.PanelUserInfo->Show();
    world.Step(Dt);
    auto* profile = static_cast<PanelUserInfo*>(menu->Screens.PanelUserInfo);
    // Spaces of any script are still nothing to read: no-break, ideographic, em, zero-width.
    for (const char* blank : {"", "   ", "\u00A0\u00A0", "\u3000", "\t\u2003\u200B"}) {
        profile->OnNameEdited(blank);
        EXPECT_EQ(Progress::game().UserName, "Kept") << blank;
        EXPECT_EQ(profile->InputUserName->text(), "Kept") << blank;
    }
    EXPECT_FALSE(PVPLeaderboard::NAME_CHANGED);
    profile->OnNameEdited(" New Name ");
    EXPECT_EQ(Progress::game().UserName, " New Name ");
    EXPECT_TRUE(PVPLeaderboard::NAME_CHANGED);
    EXPECT_EQ(profile->TextDuoVictories->text, "0");
}

} // namespace
