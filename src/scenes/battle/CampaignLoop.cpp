/*
 * Keeps the campaign running in a circle: StartBattle begins a battle, its BattleEnded event leads
 * to OnBattleEnded, and a delayed call leads back to StartBattle.
 */
#include "scenes/battle/CampaignLoop.h"

#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "progress/Progress.h"
#include "battle/MapSettings.h"

void CampaignLoop::Start()
{
    // The handler captures this, so the token is kept for OnDestroy to remove it.
    battleEndedToken = Gameplay->BattleEnded.Add([this](bool won) { OnBattleEnded(won); });
    StartBattle();
}

void CampaignLoop::OnDestroy()
{
    if (Gameplay)
        Gameplay->BattleEnded.Remove(battleEndedToken);
}

void CampaignLoop::StartBattle()
{
    if (TextResult)
        TextResult->gameObject->SetActive(false);
    // CurrentLevel counts from 0, so level 0 is logged as 1.
    Log::Info("[Campaign] Level " + std::to_string(Progress::game().CurrentLevel + 1));
    Gameplay->Init(true);
}

void CampaignLoop::OnBattleEnded(bool won)
{
    // Raised before SetupWorld and the next StartBattle, so both see the new level.
    if (won)
        Progress::game().CurrentLevel += 1;
    Log::Info(won ? "[Campaign] Won" : "[Campaign] Lost");
    if (WorldController)
        WorldController->SetupWorld();
    if (TextResult && Gameplay->GameCamera) {
        const glm::vec3 view = Gameplay->GameCamera->transform().position();
        TextResult->transform().SetPosition({view.x, view.y, 0.0f});
        TextResult->text = won ? "Victory!" : "Defeat";
        TextResult->gameObject->SetActive(true);
    }
    Invoke([this] { StartBattle(); }, ResultSeconds);
}
