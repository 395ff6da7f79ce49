#include "battle/GameplayManager.h"
#include "common/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "engine/window/Presentation.h"
#include "hud/HUD.h"
#include "hud/UIPanelLevelComplete.h"
#include "hud/UIPanelLevelLost.h"
#include "hud/UIPanelPause.h"
#include "menu/Menu.h"
#include "progress/Progress.h"
#include "scenes/MainScene.h"
#include "ui/SettingsPanelMenu.h"
#include "ui/UIPanelReward.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Set to a folder to look at what the test checks: one picture per screen and panel.
const char* const ShotsFolder = std::getenv("TERRITORIES_SCREEN_SHAPES_SHOTS");

// Walks up the parents from the object. The root counts as under itself, and a null object is
// under nothing.
bool Under(const GameObject* object, const GameObject* root)
{
    for (; object; object = object->parent())
        if (object == root)
            return true;
    return false;
}

// A window's size in pixels and the player's text size in percent.
using Shape = std::tuple<glm::ivec2, int>;

std::string ShapeName(const Shape& shape)
{
    const auto& [window, percent] = shape;
    return std::to_string(window.x) + "x" + std::to_string(window.y) + "_text" + std::to_string(percent);
}

bool Overlap(const Button& a, const Button& b)
{
    const Rect ra = a.gameObject->GetComponent<RectTransform>()->CanvasBounds();
    const Rect rb = b.gameObject->GetComponent<RectTransform>()->CanvasBounds();
    return ra.min().x < rb.max().x && rb.min().x < ra.max().x && ra.min().y < rb.max().y && rb.min().y < ra.max().y;
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override
    {
        world.log.SetEcho(false);
        const glm::ivec2 window = std::get<0>(GetParam());
        Screen::SetSize(window.x, window.y);
        Progress::game().CurrentLevel = 4; // every screen open
        Progress::settings().TextSize = std::get<1>(GetParam());
        MainScene::Register(world);
        world.LoadScene(SceneNames::MainScene);
        world.Step(0.02f);
        world.Step(0.02f);
        canvas = world.Find("CanvasMenu");
        ASSERT_NE(canvas, nullptr);
        screen = {{0, 0}, canvas->GetComponent<Canvas>()->size()};
    }

    std::string Name() const { return ShapeName(GetParam()); }

    void ExpectInside(const RectTransform& element, const std::string& what) const
    {
        const Rect bounds = element.CanvasBounds();
        // Allows one canvas unit over each edge, so that rounding in the layout does not fail the
        // test.
        constexpr float Slack = 1.0f;
        EXPECT_GE(bounds.min().x, screen.min.x - Slack) << what;
        EXPECT_GE(bounds.min().y, screen.min.y - Slack) << what;
        EXPECT_LE(bounds.max().x, screen.max.x + Slack) << what;
        EXPECT_LE(bounds.max().y, screen.max.y + Slack) << what;
    }

    // Every button shown under root, except those scrolled inside a list.
    void ExpectButtonsInside(const GameObject* root, const std::string& what)
    {
        for (const Button* button : world.FindObjectsOfType<Button>())
            if (Under(button->gameObject, root) && !button->gameObject->GetComponentInParent<RectMask>())
                ExpectInside(*button->gameObject->GetComponent<RectTransform>(),
                             what + ": " + button->gameObject->name);
    }

    // Every label shown under root lies whole in its box, as a window and as a high-density one or
    // a screenshot draw it, and its box on the screen unless a list scrolls it.
    void ExpectTextsFit(const GameObject* root, const std::string& what)
    {
        world.Step(0.02f);
        Canvas::ForceUpdateCanvases();
        for (const Text* text : world.FindObjectsOfType<Text>()) {
            if (!Under(text->gameObject, root) || !text->gameObject->activeInHierarchy() || text->text.empty())
                continue;
            const std::string where = Name() + " " + what + ": " + text->gameObject->Path() + " \"" + text->text + "\"";
            for (float pixelScale : {1.0f, 2.0f})
                EXPECT_TRUE(text->Fits(pixelScale)) << where << " x" << pixelScale;
            if (!text->gameObject->GetComponentInParent<RectMask>())
                ExpectInside(text->rectTransform(), where);
        }
    }

    // As the game opens a panel: through its behaviour, or by its root where a notice has none.
    static void Open(GameObject& panel, bool open)
    {
        if (auto* behaviour = panel.GetComponent<UIPanel>())
            open ? behaviour->Show() : behaviour->Hide();
        else
            panel.SetActive(open);
    }

    // Nor does one button shown under root lie over another (a column's over the upgrade row, a
    // settings row over the next), but for one inside another.
    void ExpectNoButtonOverAnother(const GameObject* root, const std::string& what)
    {
        std::vector<const Button*> shown;
        for (const Button* button : world.FindObjectsOfType<Button>())
            if (Under(button->gameObject, root) && !button->gameObject->GetComponentInParent<RectMask>())
                shown.push_back(button);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (!Under(shown[i]->gameObject, shown[j]->gameObject) &&
                    !Under(shown[j]->gameObject, shown[i]->gameObject))
                    EXPECT_FALSE(Overlap(*shown[i], *shown[j]))
                        << what << ": " << shown[i]->gameObject->Path() << " over " << shown[j]->gameObject->Path();
    }

    void Shoot(const std::string& what)
    {
        // getenv gives null when the variable is unset, and then no picture is taken.
        if (ShotsFolder)
            Presentation::Of(world).SaveScreenshot(std::filesystem::path(ShotsFolder) / (what + "-" + Name() + ".png"));
    }

    World world{3};
    GameObject* canvas = nullptr;
    struct {
        glm::vec2 min, max;
    } screen;
};

TEST_P(ScreenShapes, TheMenuAndItsPanelsStayOnScreen)
{
    Canvas::ForceUpdateCanvases();
    ExpectButtonsInside(canvas, Name() + " menu");
    ExpectNoButtonOverAnother(canvas, Name() + " menu");
    Shoot("menu");
    const RectTransform* bar = canvas->Find("TopBar")->GetComponent<RectTransform>();
    for (const char* name : {"PanelShop", "PanelSettings", "PanelNotEnoughMoney", "PanelMissions", "PanelAchievements",
                             "PanelCharacters", "PanelPVPLeaderboard", "PanelUserInfo", "PanelMatchMaking",
                             "PanelNoInternet", "PanelNewLeague", "PanelUnitsAvailable"}) {
        GameObject* object = canvas->Find(name);
        ASSERT_NE(object, nullptr) << name;
        Open(*object, true);
        world.Step(0.02f);
        Canvas::ForceUpdateCanvases();
        const std::string what = Name() + " " + name;
        ExpectInside(*object->Find("Card")->GetComponent<RectTransform>(), what + " card");
        // The backdrop dims down to the bottom edge: a banner covers the strip only when one shows.
        EXPECT_GE(object->GetComponent<RectTransform>()->CanvasBounds().max().y, screen.max.y - 1.0f) << what;
        ExpectButtonsInside(object, what);
        ExpectNoButtonOverAnother(object, what);
        Shoot(name);
        Open(*object, false);
        world.Step(0.02f);
    }
    // The settings' second page, where each display switch adds a row.
    auto* settings = canvas->Find("PanelSettings")->GetComponent<SettingsPanelMenu>();
    settings->Show();
    settings->ShowControlsPage(true);
    ExpectTextsFit(settings->PageControls, "settings page 2");
    ExpectButtonsInside(settings->PageControls, Name() + " settings page 2");
    ExpectNoButtonOverAnother(settings->gameObject, Name() + " settings page 2");
    Shoot("PanelSettings-page2");
    settings->Hide();
    world.Step(0.02f);
    // The shop pays into the currency bar: it keeps it in sight.
    GameObject* shop = canvas->Find("PanelShop");
    shop->GetComponent<UIPanel>()->Show();
    Canvas::ForceUpdateCanvases();
    EXPECT_GE(shop->GetComponent<RectTransform>()->CanvasBounds().min().y, bar->CanvasBounds().max().y) << Name();
}

// Counters, names and prices at their widest still fit their boxes, shrunk on one line where they
// must: none wraps, none is cut, none runs over its neighbour.
TEST_P(ScreenShapes, GrownCountersNamesAndPricesFitTheirBoxes)
{
    Progress::Game& game = Progress::game();
    game.SetCoins(9999999);
    game.SetCrystals(999999);
    game.AdsWatchedTotal = 11;
    game.UserName = "Maximilian Sternberg";
    game.SetUserScore(99999);
    for (Progress::Game::Mission& mission : game.DailyMissions)
        mission.Collected = true;
    for (Progress::Game::Unit& hero : game.Units)
        hero.SetLevel(24);
    // The balances count up to their new values first.
    for (int frame = 0; frame < 150; ++frame)
        world.Step(0.02f);
    ExpectTextsFit(canvas, "menu");
    // The portal opens over the heroes panel.
    for (std::vector<std::string> path : std::vector<std::vector<std::string>>{{"PanelShop"},
                                                                               {"PanelMissions"},
                                                                               {"PanelAchievements"},
                                                                               {"PanelCharacters"},
                                                                               {"PanelCharacters", "PanelPortal"},
                                                                               {"PanelPVPLeaderboard"},
                                                                               {"PanelUserInfo"},
                                                                               {"PanelMatchMaking"},
                                                                               {"PanelNoInternet"},
                                                                               {"PanelNewLeague"},
                                                                               {"PanelUnitsAvailable"},
                                                                               {"PanelSettings"}}) {
        std::vector<GameObject*> opened;
        GameObject* object = canvas;
        for (const std::string& name : path) {
            object = object->Find(name);
            ASSERT_NE(object, nullptr) << name;
            opened.push_back(object);
            Open(*object, true);
        }
        ExpectTextsFit(object, path.back());
        Shoot(path.back() + "-grown");
        for (auto panel = opened.rbegin(); panel != opened.rend(); ++panel)
            Open(**panel, false);
        world.Step(0.02f);
    }
}

// The battle's bar and buttons, and the panels that pause, leave or end a battle, in the campaign
// and in PvP.
TEST_P(ScreenShapes, TheBattleHudAndItsPanelsKeepTheirTexts)
{
    auto expectShown = [&](UIPanel* panel, const std::string& what) {
        ASSERT_NE(panel, nullptr) << what;
        ASSERT_TRUE(panel->IsShown()) << what;
        ExpectTextsFit(panel->gameObject, what);
        ExpectButtonsInside(panel->gameObject, Name() + " " + what);
        ExpectNoButtonOverAnother(panel->gameObject, Name() + " " + what);
        Shoot(what);
    };
    for (bool campaign : {true, false}) {
        const std::string mode = campaign ? "campaign" : "PvP";
        for (bool win : {true, false}) {
            Menu::Instance()->Play(campaign);
            for (int frame = 0; frame < 200; ++frame)
                world.Step(0.02f);
            HUD* hud = HUD::Instance();
            ASSERT_TRUE(hud->gameObject->activeInHierarchy()) << mode;
            if (win) {
                ExpectButtonsInside(hud->gameObject, Name() + " HUD " + mode);
                ExpectTextsFit(hud->gameObject, "HUD " + mode);
                Shoot("hud-" + mode);
                // Pause, or retreat in PvP.
                UIPanel* hold = campaign ? hud->PanelPause : hud->PanelPVPRetreat;
                hold->Show();
                world.Step(0.02f);
                expectShown(hold, hold->gameObject->name);
                hold->Hide();
            }
            GameplayManager* gameplay = GameplayManager::Instance();
            if (win)
                gameplay->OnGameWin();
            else
                gameplay->OnGameLost();
            for (int frame = 0; frame < 100; ++frame)
                world.Step(0.02f);
            UIPanel* result = campaign ? (win ? static_cast<UIPanel*>(hud->PanelLevelComplete) : hud->PanelLose)
                                       : (win ? hud->PanelLevelCompletePVP : hud->PanelLosePVP);
            expectShown(result, result->gameObject->name);
            result->Hide();
            hud->Close();
            for (int frame = 0; frame < 100; ++frame)
                world.Step(0.02f);
        }
    }
}

// The usual phone, a long phone (9:21), a small tablet window (3:4) and a tablet's own screen,
// each at every text size the settings offer.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapes,
                         ::testing::Combine(::testing::Values(glm::ivec2(540, 960), glm::ivec2(450, 1050),
                                                              glm::ivec2(720, 960), glm::ivec2(1536, 2048)),
                                            ::testing::ValuesIn(Progress::Settings::TextSizes)),
                         [](const ::testing::TestParamInfo<Shape>& info) { return ShapeName(info.param); });

}
