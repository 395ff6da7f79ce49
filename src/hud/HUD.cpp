/*
 * Runs the screen shown during a battle: its buttons, the strength bar, the PvP countdown and the
 * hand-over to the result panels. OnEnable prepares everything for the current mode, and Update
 * then redraws the bar from the areas and units. OnWin and OnLose draw a reward, open the panel
 * for the mode and save the score; Close tears the battle down and returns to the menu.
 * IS_SINGLE_PLAYER steers most of these choices, so it must be set before the HUD is enabled.
 */
#include "hud/HUD.h"

#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameSpeed.h"
#include "battle/GameplayManager.h"
#include "battle/MapSettings.h"
#include "battle/PaletteColor.h"
#include "battle/Unit.h"
#include "common/DebugVORN.h"
#include "common/GroupIds.h"
#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/MenuPassage.h"
#include "hud/UIPanelLevelComplete.h"
#include "hud/UIPanelLevelLost.h"
#include "hud/UIPanelPause.h"
#include "leaderboard/Leaderboard.h"
#include "progress/Progress.h"
#include "world/ColorSettings.h"

const char* HUD::ExtraUnitsLabel(int level)
{
    // Levels up to 74 read +100, 75 to 124 read +200, and 125 onwards +300.
    if (level <= 74)
        return "+100\nUnits";
    return level <= 124 ? "+200\nUnits" : "+300\nUnits";
}

void HUD::OnEnable()
{
    // Pause stops time and nothing in this class starts it again except this line, so a battle
    // left while paused would otherwise hand its frozen clock to the next one.
    Time::SetTimeScale(1.0f);
    listeners.Add(ButtonPause, [this] { Pause(); });
    listeners.Add(ButtonSpeed, [this] { OnButtonSpeedClick(); });
    listeners.Add(ButtonPluss100, [this] { OnButtonPluss100(); });
    listeners.Add(ButtonPVPRetreat, [this] { OnButtonPVPRetreatClick(); });
    listeners.Add(ButtonTESTfinishLevel, [this] { ONButtonTESTfinishLevelClick(); });
    if (textPlus100)
        textPlus100->text = ExtraUnitsLabel(Progress::game().CurrentLevel);
    InitProgressBar();
    if (ButtonPause)
        ButtonPause->gameObject->SetActive(GameplayManager::IS_SINGLE_PLAYER);
    // Every battle starts at the normal pace; a PvP match never leaves it.
    GameSpeed::Reset();
    if (ButtonSpeed)
        ButtonSpeed->gameObject->SetActive(GameplayManager::IS_SINGLE_PLAYER);
    // Comes after the reset, so the label shows the normal pace and not the last battle's.
    ShowSpeed();
    if (ButtonPVPRetreat)
        ButtonPVPRetreat->gameObject->SetActive(!GameplayManager::IS_SINGLE_PLAYER);
}

void HUD::OnDisable()
{
    listeners.RemoveAll();
    GameSpeed::Reset();
}

void HUD::Update() { SetupStatusBar(); }

void HUD::InitProgressBar()
{
    const GameplayManager* gameplay = GameplayManager::Instance();
    // Layer n of the bar stands for group n, kept at FillBar[n - 1]. With CountOfGroups at 2,
    // layers 1 to 3 are shown.
    const int shown = gameplay->CountOfGroups + 1;
    for (int layer = 1; layer <= FillBarCount; ++layer) {
        Image* bar = FillBar[layer - 1];
        if (!bar)
            continue;
        bar->gameObject->SetActive(layer <= shown);
        if (layer > shown)
            continue;
        // A group without areas keeps the colour it had.
        for (const Area* area : gameplay->Areas)
            if (area->GroupID == layer) {
                bar->color = ToColor(area->colorSettings().colorAreaFull);
                break;
            }
    }
}

void HUD::SetupStatusBar()
{
    const GameplayManager* gameplay = GameplayManager::Instance();
    // Indexed by group id, hence the range checks before each addition. An area adds its whole
    // UnitsCount, a Unit object adds one.
    std::array<int, GroupIds::Slots> strength{};
    // A cleared board (its areas deactivated) is no longer the battle: the bar keeps its end.
    for (const Area* area : gameplay->Areas)
        if (area->IsActivated && area->GroupID >= 0 && area->GroupID < GroupIds::Slots)
            strength[area->GroupID] += area->UnitsCount;
    for (const Unit* unit : gameplay->Units)
        if (unit->GroupID >= 0 && unit->GroupID < GroupIds::Slots)
            strength[unit->GroupID] += 1;
    // Neutral garrisons are nobody's strength.
    int total = 0;
    for (int group = 1; group < GroupIds::Slots; ++group)
        total += strength[group];
    // An empty board (the instant before the end) has no shares: the bar stays as it was.
    if (total <= 0)
        return;
    float cumulative = 0.0f;
    for (int layer = 1; layer <= FillBarCount; ++layer) {
        // The fills are running sums, not single shares: strengths of 30, 50 and 20 give 0.3, 0.8
        // and 1.0. The layers overlap, and a group's share is what its layer adds beyond the one
        // before. The sum also advances for a missing bar, so later layers stay right.
        cumulative += static_cast<float>(strength[layer]) / static_cast<float>(total);
        if (FillBar[layer - 1])
            FillBar[layer - 1]->fillAmount = cumulative;
    }
}

void HUD::StartPVPLevelCountDown() { StartRoutine(CountDown()); }

Routine HUD::CountDown()
{
    // The battle stays inactive until the last image is gone. Meanwhile BackKey offers neither
    // pause nor retreat, as it checks the same flag.
    GameplayManager::Instance()->IsGameActive = false;
    if (ObjCountDown)
        ObjCountDown->SetActive(true);
    co_await Pop(ObjCountDown3, CountdownDigitSeconds);
    co_await Pop(ObjCountDown2, CountdownDigitSeconds);
    co_await Pop(ObjCountDown1, CountdownDigitSeconds);
    co_await Pop(ObjCountDownStart, CountdownStartSeconds);
    if (ObjCountDown)
        ObjCountDown->SetActive(false);
    GameplayManager::Instance()->IsGameActive = true;
}

Routine HUD::Pop(GameObject* image, float holdSeconds)
{
    if (image) {
        image->SetActive(true);
        // Waits for the growth to end before the hold starts, so an image stays for
        // CountdownPopSeconds plus holdSeconds. Without an image only the hold remains, and the
        // countdown still goes on.
        co_await StaticUtilities::TimedAction(
            this, CountdownPopSeconds,
            [this, image](float t) { image->transform.localScale = glm::vec3(CountdownCurve.Evaluate(t)); }, {}, {});
    }
    co_await Seconds{holdSeconds};
    if (image)
        image->SetActive(false);
}

// Dividing and multiplying by the step in whole numbers drops the remainder, so the reward is a
// multiple of RewardStep.
int HUD::DrawReward() { return RewardStep * (Random::Global().Range(RewardDrawMin, RewardDrawEnd) / RewardStep); }

void HUD::OnWin()
{
    // The result panels come up at the normal pace.
    GameSpeed::Reset();
    ShowSpeed();
    // The board is cleared before the hand-over, so the last frame drawn still showed the
    // loser's final units: a won battle ends with the bar all the player's.
    for (Image* layer : FillBar)
        if (layer)
            layer->fillAmount = 1.0f;
    const int reward = DrawReward();
    if (GameplayManager::IS_SINGLE_PLAYER) {
        // Only a campaign win raises the level. It happens before the panel opens and before the
        // score is saved, so both come after the new level is in place.
        Progress::game().CurrentLevel += 1;
        if (PanelLevelComplete)
            PanelLevelComplete->Show(reward);
    } else if (PanelLevelCompletePVP) {
        PanelLevelCompletePVP->Show(reward);
    }
    Leaderboard::Instance()->SaveUserScore();
}

void HUD::OnLose()
{
    GameSpeed::Reset();
    ShowSpeed();
    DebugVORN::Log("LOSE");
    // The division comes after the rounding to steps, so a consolation reward need not be a
    // multiple of RewardStep.
    const int reward = DrawReward() / LoseRewardDivisor;
    if (GameplayManager::IS_SINGLE_PLAYER) {
        if (PanelLose)
            PanelLose->Show(reward);
    } else if (PanelLosePVP) {
        PanelLosePVP->Show(reward);
    }
    Leaderboard::Instance()->SaveUserScore();
}

void HUD::Close()
{
    if (Menu) {
        Menu->ShowMenu(true);
        Menu->ShowHud(false);
    }
    GameplayManager* gameplay = GameplayManager::Instance();
    gameplay->IsGameActive = false;
    gameplay->DisableLight();
    // The reset still runs under the finished battle's mode; the flag changes only afterwards,
    // ahead of SetupWorld.
    gameplay->Reset();
    // The menu belongs to the campaign: after a PvP match it shows the campaign's map again.
    GameplayManager::IS_SINGLE_PLAYER = true;
    if (gameplay->MapSettings())
        gameplay->MapSettings()->SetupWorld();
}

void HUD::Pause()
{
    if (PanelPause)
        PanelPause->Show();
    Time::SetTimeScale(0.0f);
}

void HUD::OnButtonSpeedClick()
{
    // Holds the rule that PvP keeps the normal pace even if a click arrives while the button
    // should be hidden.
    if (!GameplayManager::IS_SINGLE_PLAYER)
        return;
    GameSpeed::Toggle();
    ShowSpeed();
}

void HUD::ShowSpeed()
{
    // The label is not tied to GameSpeed, so whoever changes the pace while the HUD is up must
    // call this afterwards.
    if (textSpeed)
        textSpeed->text = GameSpeed::StepsPerFrame == GameSpeed::Fast ? "2x" : "1x";
}

void HUD::OnButtonPluss100()
{
    GameplayManager::Instance()->OnGameWin();
    Arrow::Instance()->Enable(false);
}

void HUD::OnButtonPVPRetreatClick()
{
    // Unlike Pause, this leaves the time scale alone: the match runs on behind the panel.
    if (PanelPVPRetreat)
        PanelPVPRetreat->Show();
}

void HUD::ONButtonTESTfinishLevelClick() { OnWin(); }
