#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameplayManager;
class MapSettings;
class TextLabel;

// Plays the campaign without a menu: starts the level in Progress, and when a battle ends shows
// the result for a moment and starts the next level after a win or the same one after a loss.
class CampaignLoop : public Component {
public:
    static constexpr float ResultSeconds = 2.0f;

    GameplayManager* Gameplay = nullptr;
    MapSettings* WorldController = nullptr;
    TextLabel* TextResult = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    void OnBattleEnded(bool won);
    void StartBattle();

    Event<bool>::Token battleEndedToken = 0;
};
