/*
 * Checks the shop and the not-enough-money pop-up in a built game menu: what they pay, what they
 * save and what they show. Buttons are pressed by their scene paths, and a video ends when the
 * test takes the ad manager's callback and calls it with an outcome. Cooldowns follow the world
 * clock, which the tests set by hand, while the panels redraw in frames; so a test usually moves
 * the clock, runs a frame and then looks.
 */
#include "support/GameLoopFixture.h"
#include "support/NoticeShown.h"

#include "engine/core/GameObject.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/Menu.h"
#include "menu/ProgressionManager.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "progress/XML.h"
#include "scenes/ShopScreens.h"
#include "services/AdsManager.h"
#include "services/ExternalLink.h"
#include "shop/UIPanelNotEnoughMoney.h"
#include "shop/UIPanelShop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

constexpr const char* Offers = "CanvasMenu/PanelShop/Card/Offers/Viewport/Content";
constexpr const char* GemsVideo =
    "CanvasMenu/PanelShop/Card/Offers/Viewport/Content/RowGemsPack/ObjVideoAdAvailable/ButtonBuyGemsPackAds";
constexpr const char* CoinsVideo =
    "CanvasMenu/PanelShop/Card/Offers/Viewport/Content/RowCoinsPack/ObjVideoAdAvailableCoins/ButtonBuyCoinsPackAds";

class ShopPanels : public GameLoopFixture {
protected:
    void SetUp() override
    {
        // Recording only, so that the link tests open nothing on the machine that runs them.
        opener = &world.SetService(std::make_unique<UrlOpener>());
        opener->SetRecordOnly(true);
        Progress::game().CurrentLevel = ProgressionManager::HeroesFromLevel; // the shop is open
        BuildGame({{{0, 0}, 1}, {{4, 0}, 2}});
        ShopScreens::Build(*menu);
        shop = static_cast<UIPanelShop*>(menu->Screens.PanelShop);
        notEnoughMoney = world.FindObjectOfType<UIPanelNotEnoughMoney>(true);
        SetClock(12, 0, 0);
    }

    void SetClock(int hour, int minute, int second)
    {
        // Local time on one fixed day, so that a test can also go back, from 12:00 to 9:00,
        // without changing the date.
        world.clock.Set(DateTime(2026, 5, 1, hour, minute, second, DateTimeKind::Local).ToSystemTime());
    }

    // An object that does not exist counts as not shown, and so does an active one below an
    // inactive parent.
    bool Shown(const std::string& path) const
    {
        GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }

    // Presses a video button and lets the video finish with the given outcome at 12:00 sharp.
    void Watch(const char* path, bool finished)
    {
        // Emptied first, so that a callback found after the press was put there by this press.
        AdsManager::Instance()->AdvertCallback = nullptr;
        Press(path);
        ASSERT_TRUE(AdsManager::Instance()->AdvertCallback) << path;
        // Set before the callback runs, because that is when the cooldown starts. A pack taken
        // here is due back at exactly 12:30:00, however long the frames before it took.
        SetClock(12, 0, 0);
        std::exchange(AdsManager::Instance()->AdvertCallback, nullptr)(finished);
    }

    // Shows the shop and runs it past the moment the packs follow the clock.
    void OpenShop()
    {
        Press("CanvasMenu/ButtonShop");
        // The packs start to follow the clock RefreshAfterSeconds after the shop opens; two more
        // frames take the test safely beyond that point.
        Run(UIPanelShop::RefreshAfterSeconds + 2 * Dt);
    }

    std::string GemsCountdown() const { return shop->TextVideoAdTimer->text; }

    UrlOpener* opener = nullptr;
    UIPanelShop* shop = nullptr;
    UIPanelNotEnoughMoney* notEnoughMoney = nullptr;
};

TEST_F(ShopPanels, AFreePackPaysOnceAndComesBackAfterThirtyMinutes)
{
    OpenShop();
    ASSERT_TRUE(Shown(GemsVideo)) << "never taken: available at once";
    Watch(GemsVideo, true);
    Run(2 * Dt);
    const Progress::Game& game = Progress::game();
    EXPECT_EQ(game.Crystals(), UIPanelShop::GemsPackCrystals);
    EXPECT_EQ(game.AdsCountToday, 1);
    EXPECT_EQ(game.AdsWatchedTotal, 1);
    EXPECT_FALSE(Shown(GemsVideo));
    EXPECT_TRUE(shop->ObjVideoAdUnavailable->activeInHierarchy());
    EXPECT_TRUE(Shown(CoinsVideo)) << "each pack cools down on its own";

    // One second before the end the pack is still away and the countdown reads 00:01. At 12:30:00
    // sharp it is back, so the full thirty minutes already count as over.
    SetClock(12, 29, 59);
    Run(Dt);
    EXPECT_FALSE(Shown(GemsVideo));
    EXPECT_EQ(GemsCountdown(), "new in:\n00:01");
    SetClock(12, 30, 0);
    Run(Dt);
    EXPECT_TRUE(Shown(GemsVideo));
    EXPECT_FALSE(shop->ObjVideoAdUnavailable->activeInHierarchy());
}

TEST_F(ShopPanels, ASkippedVideoPaysNothingAndStartsNoCooldown)
{
    OpenShop();
    Watch(CoinsVideo, false);
    Run(2 * Dt);
    EXPECT_EQ(Progress::game().Coins(), 0);
    EXPECT_EQ(Progress::game().AdsCountToday, 0);
    EXPECT_TRUE(Shown(CoinsVideo));
    // The same button works again straight away, which shows that the skipped video left no
    // cooldown behind.
    Watch(CoinsVideo, true);
    EXPECT_EQ(Progress::game().Coins(), UIPanelShop::CoinsPackCoins);
}

TEST_F(ShopPanels, AClockSetBackNeverMakesTheWaitLongerThanACooldown)
{
    OpenShop();
    Watch(GemsVideo, true);
    // The pack was taken at 12:00, so by plain subtraction it would be due in 3 h 30 min. The
    // countdown must read 30:00 instead.
    SetClock(9, 0, 0);
    Run(Dt);
    EXPECT_FALSE(Shown(GemsVideo));
    EXPECT_EQ(GemsCountdown(), "new in:\n30:00");
    // Capping the displayed time alone would not pass here, since 12:30 is still three hours off.
    // The start of the wait has to move back to 9:00 as well.
    SetClock(9, 30, 0);
    Run(Dt);
    EXPECT_TRUE(Shown(GemsVideo));
}

TEST_F(ShopPanels, TheCooldownSurvivesARestartAndShowsAtOnce)
{
    OpenShop();
    Watch(GemsVideo, true);
    Press("CanvasMenu/PanelShop/Card/ButtonClose");
    Progress::Save();
    // Stands in for a restart: the progress in memory is replaced by what was written to the
    // store, so the cooldown must be part of that record.
    Progress::game() = XML::Deserialize<Progress::Game>(store->GetString("Progress+Game+_game"));

    SetClock(12, 10, 0);
    // Pressed directly and not through OpenShop, which would run past the first refresh and hide a
    // wrong first picture. Ten of the thirty minutes are gone, so 20:00 remain.
    Press("CanvasMenu/ButtonShop");
    EXPECT_FALSE(Shown(GemsVideo)) << "no free video while cooling down, not even for a frame";
    EXPECT_EQ(GemsCountdown(), "new in:\n20:00");
}

TEST_F(ShopPanels, AFreePackCompletesTheDailyFreeCurrencyMission)
{
    Progress::Game& game = Progress::game();
    // The list is cut down to this one mission, so that index 0 below is surely the one the pack
    // should advance.
    game.DailyMissions.clear();
    game.DailyMissions.push_back({"0400", 0, false});
    OpenShop();
    Watch(CoinsVideo, true);
    EXPECT_EQ(Progress::game().DailyMissions[0].Value, 1);
}

TEST_F(ShopPanels, EachLinkRewardPaysOnceAndItsButtonStaysHidden)
{
    // Pairs each button with the progress flag that remembers its reward, so that both links go
    // through the same checks.
    struct Case {
        const char* button;
        bool Progress::Game::*taken;
    } cases[] = {{"ButtonDiscord", &Progress::Game::IsDiscordShop}, {"ButtonRate", &Progress::Game::IsRateShop}};
    OpenShop();
    int crystals = 0;
    for (const Case& link : cases) {
        const std::string path = std::string(Offers) + "/" + link.button;
        Press(path.c_str());
        // A running total: one reward after the first link, two after the second.
        crystals += UIPanelShop::LinkRewardCrystals;
        EXPECT_EQ(Progress::game().Crystals(), crystals) << link.button;
        EXPECT_TRUE(Progress::game().*link.taken) << link.button;
        EXPECT_FALSE(Shown(path)) << link.button;
    }
    // The buttons are hidden by now, so the handlers are called directly. The flags must hold them
    // back: no further crystals, and the opener still counts two links.
    shop->OnButtonDiscordClick();
    shop->OnButtonRateClick();
    EXPECT_EQ(Progress::game().Crystals(), 2 * UIPanelShop::LinkRewardCrystals) << "paid once each";
    EXPECT_EQ(opener->OpenedCount(), 2);

    // Opening the shop again sets its buttons up anew, and the saved flags must keep both hidden.
    Press("CanvasMenu/PanelShop/Card/ButtonClose");
    Press("CanvasMenu/ButtonShop");
    EXPECT_FALSE(Shown(std::string(Offers) + "/ButtonDiscord"));
    EXPECT_FALSE(Shown(std::string(Offers) + "/ButtonRate"));
}

TEST_F(ShopPanels, ALinkThatCannotBeOpenedStillPaysAndTellsThePlayer)
{
    // The opener refuses a file address even when it just records, which gives the test a link
    // that cannot be opened.
    shop->DiscordUrl = "file:///etc/passwd";
    OpenShop();
    const std::string discord = std::string(Offers) + "/ButtonDiscord";
    Press(discord.c_str());
    EXPECT_EQ(Progress::game().Crystals(), UIPanelShop::LinkRewardCrystals) << "the press is paid, not the link";
    EXPECT_TRUE(Progress::game().IsDiscordShop);
    EXPECT_FALSE(Shown(discord));
    EXPECT_TRUE(world.log.Contains("[URL] Refused to open 'file:///etc/passwd'"));
    EXPECT_EQ(NoticeShown(world), ExternalLink::NotOpenedNotice);
    // One frame more than the notice is meant to stay.
    Run(ShortNotice::ShownSeconds + Dt);
    EXPECT_EQ(NoticeShown(world), "") << "the notice goes by itself";
}

TEST_F(ShopPanels, SparklesShowOnlyStrictlyInsideTheVisibleWindow)
{
    OpenShop();
    RectTransform* sparkles = shop->particles.at(0);
    EXPECT_TRUE(sparkles->gameObject->activeSelf()) << "the whole list fits a 9:16 screen";
    const glm::vec2 at = sparkles->canvasPosition();
    // Canvas y grows downwards here, so the sparkles show while top < y < down. The cases are a
    // window around them, their position exactly on the top edge, exactly on the bottom edge, and
    // a window wholly below them.
    struct Case {
        float top, down;
        bool shown;
    } cases[] = {
        {at.y - 1, at.y + 1, true}, {at.y, at.y + 1, false}, {at.y - 1, at.y, false}, {at.y + 1, at.y + 2, false}};
    for (const Case& c : cases) {
        // The two edge points are moved and the sparkles stay put, so the position read above
        // holds for all the cases.
        shop->rectTopPoint->SetCanvasPosition({at.x, c.top});
        shop->rectDownPoint->SetCanvasPosition({at.x, c.down});
        Run(Dt);
        EXPECT_EQ(sparkles->gameObject->activeSelf(), c.shown) << c.top - at.y << " " << c.down - at.y;
    }
}

TEST_F(ShopPanels, TheNotEnoughMoneyVideoPaysTwoHundredOnceAndHandsBack)
{
    int handBacks = 0;
    // Set before the pop-up is shown. It must run once, after the paid video, and not for the
    // skipped one.
    notEnoughMoney->OnUsedOneFreeUpgrade = [&] { ++handBacks; };
    notEnoughMoney->Show();
    Watch("CanvasMenu/PanelNotEnoughMoney/Card/ButtonMoneyAds", false);
    EXPECT_TRUE(notEnoughMoney->IsShown()) << "a skipped video keeps the pop-up";
    EXPECT_EQ(Progress::game().Coins(), 0);

    Watch("CanvasMenu/PanelNotEnoughMoney/Card/ButtonMoneyAds", true);
    EXPECT_EQ(Progress::game().Coins(), UIPanelNotEnoughMoney::VideoCoins);
    EXPECT_EQ(Progress::game().AdsWatchedTotal, 1);
    EXPECT_FALSE(notEnoughMoney->IsShown());
    EXPECT_EQ(handBacks, 1);
}

TEST_F(ShopPanels, TheNotEnoughMoneyShopButtonOpensTheShop)
{
    // The shop has not been opened in this test, so it can be on screen at the end just because
    // the pop-up's button opened it.
    notEnoughMoney->Show();
    Press("CanvasMenu/PanelNotEnoughMoney/Card/ButtonShop");
    EXPECT_FALSE(notEnoughMoney->IsShown());
    EXPECT_TRUE(shop->IsShown());
}

}
