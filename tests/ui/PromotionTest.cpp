/*
 * Checks the promotion button and the community button of the settings panel. SettingsShown builds
 * the panel in a world, shows it and hands out both buttons, together with an opener that records
 * links instead of opening them. The tests then draw apps or invoke the buttons' click events, and
 * read the result from the opener, the log, the marker and the saved progress. The community test
 * goes through two launches that share one data folder, so the second starts from what the first
 * one stored.
 */
#include "support/GameLaunch.h"
#include "support/NoticeShown.h"

#include "common/DebugVORN.h"
#include "engine/core/GameObject.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "progress/Progress.h"
#include "services/ExternalLink.h"
#include "ui/ButtonDiscord.h"
#include "ui/PromoButton.h"
#include "ui/SettingsLayout.h"
#include "ui/SettingsPanelMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

// The settings panel as the menu has it, shown, with links recorded instead of opened.
struct SettingsShown {
    explicit SettingsShown(World& world)
    {
        // The world takes ownership of the opener; the pointer kept here is valid only while that
        // world lives.
        opener = &world.SetService(std::make_unique<UrlOpener>());
        opener->SetRecordOnly(true);
        Canvas* canvas = UIFactory::CreateCanvas(world, "CanvasMenu");
        panel = SettingsLayout::Build(canvas->gameObject);
        panel->Show();
        promo = world.FindObjectOfType<PromoButton>(true);
        community = world.FindObjectOfType<ButtonDiscord>(true);
    }

    UrlOpener* opener = nullptr;
    SettingsPanelMenu* panel = nullptr;
    PromoButton* promo = nullptr;
    ButtonDiscord* community = nullptr;
};

TEST(Promotion, TheAppOnShowFollowsTheWeightsAndOnlyItsFaceIsShown)
{
    World world(5);
    world.log.SetEcho(false);
    SettingsShown settings(world);
    constexpr int Showings = 11000;
    std::map<App, int> shown;
    for (int i = 0; i < Showings; ++i) {
        // The whole panel now and then, the draw of a showing otherwise.
        if (i % 1000 == 0) {
            // Happens at i = 0, 1000 and so on up to 10000, so 11 of the 11000 counts come from
            // real showings; the others call GetApp with the same weights.
            settings.panel->Hide();
            settings.panel->Show();
            for (App app : {App::Wexo, App::Fendu, App::Karvo, App::Plimb, App::Gorrat}) {
                GameObject* face = settings.promo->gameObject->Find(PromoButton::Name(app));
                ASSERT_NE(face, nullptr) << PromoButton::Name(app);
                EXPECT_EQ(face->activeSelf(), app == settings.promo->app) << PromoButton::Name(app);
            }
            ++shown[settings.promo->app];
        } else {
            ++shown[PromoButton::GetApp(settings.promo->appRarities)];
        }
    }
    // Four standard deviations of a binomial count either way.
    const auto expect = [&](App app, double weight) {
        // The weights below add up to 110. For Wexo p = 40 / 110, so 4000 of 11000 are expected,
        // give or take about 202; for Fendu it is 1000, give or take about 121.
        const double p = weight / 110.0;
        const double spread = 4 * std::sqrt(Showings * p * (1 - p));
        EXPECT_NEAR(shown[app], Showings * p, spread) << PromoButton::Name(app);
    };
    expect(App::Wexo, 40);
    expect(App::Plimb, 30);
    expect(App::Gorrat, 30);
    expect(App::Fendu, 10);
    EXPECT_EQ(shown[App::Karvo], 0) << "only a draw of exactly the total shows it";
}

TEST(Promotion, WithoutWeightsTheDrawFallsBackToKarvo)
{
    World world(1);
    EXPECT_EQ(PromoButton::GetApp({}), App::Karvo);
    EXPECT_EQ(PromoButton::GetApp({{App::Wexo, 0}, {App::Fendu, 0}}), App::Karvo);
    // An entry of weight 0 is passed over even when it comes first: Gorrat holds the whole total
    // of 5.
    EXPECT_EQ(PromoButton::GetApp({{App::Plimb, 0}, {App::Gorrat, 5}}), App::Gorrat);
}

TEST(Promotion, APressOpensTheStorePageOfTheAppOnShowAndReportsIt)
{
    World world(2);
    world.log.SetEcho(false);
    DebugVORN::IsDebug = true;
    SettingsShown settings(world);
    const App app = settings.promo->app;
    settings.promo->Button_->onClick.Invoke();
    // Has to stop the test on failure, as the next line reads the first recorded link.
    ASSERT_EQ(settings.opener->OpenedCount(), 1);
    // StoreLinks is indexed by the enum's value, so its order must follow that of App.
    EXPECT_EQ(settings.opener->Opened()[0], settings.promo->StoreLinks[static_cast<std::size_t>(app)]);
    EXPECT_TRUE(world.log.Contains(std::string("[parameterName=") + PromoButton::Name(app) + "_ANDROID]"));

    // A link that cannot be opened is logged and opens nothing.
    settings.promo->StoreLinks[static_cast<std::size_t>(app)] = "javascript:alert(1)";
    settings.promo->Button_->onClick.Invoke();
    // Still the 1 of the first press: the refused link added nothing.
    EXPECT_EQ(settings.opener->OpenedCount(), 1);
}

TEST(CommunityButton, TheMarkerGoesAtTheFirstPressForGood)
{
    // Declared outside the inner block so that it outlives the first launch and the second can
    // read it.
    TempDataFolder folder;
    {
        GameLaunch launch(folder);
        SettingsShown settings(launch.world);
        ASSERT_TRUE(settings.community->ObjReward->activeSelf());

        const std::string invite = settings.community->InviteUrl;
        settings.community->InviteUrl = "file:///etc/passwd";
        settings.community->Button_->onClick.Invoke();
        EXPECT_FALSE(settings.community->ObjReward->activeSelf()) << "the press counts, opened or not";
        EXPECT_TRUE(Progress::game().IsDiscordReward);
        EXPECT_EQ(NoticeShown(launch.world), ExternalLink::NotOpenedNotice);

        // With the proper invite back the same button works, so the refused press did not disable
        // it.
        settings.community->InviteUrl = invite;
        settings.community->Button_->onClick.Invoke();
        EXPECT_EQ(settings.opener->OpenedCount(), 1);
        launch.world.Quit();
    }
    GameLaunch launch(folder);
    SettingsShown settings(launch.world);
    EXPECT_FALSE(settings.community->ObjReward->activeSelf()) << "after a restart";
    settings.community->Button_->onClick.Invoke();
    // This opener belongs to the second world and began at 0, so the 1 is this press alone.
    EXPECT_EQ(settings.opener->OpenedCount(), 1) << "later presses only open the invite";
    EXPECT_TRUE(Progress::game().IsDiscordReward);
}

}
