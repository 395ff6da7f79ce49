#pragma once
#include "engine/ui/UIPanel.h"
#include "services/OfflineWatch.h"

#include <functional>
#include <vector>

class PVPMatchMakingUnit;

// Stages the search for three opponents: the player's card at once, then the opponents one by
// one after short pauses, and the PvP battle a second after the last. Without internet for half
// a second the search is given up and the no-internet notice shows.
class PVPMatchMakingPanel : public UIPanel {
public:
    static constexpr float PauseMin = 0.75f;
    static constexpr float PauseMax = 1.5f;
    static constexpr float StartDelay = 1.0f;

    // The menu's Play, filled by the scene (the menu sits above this folder).
    std::function<void(bool singlePlayer)> Menu_;
    // Index 0 is the player's card, 1 to 3 the opponents' in the order they fill.
    std::vector<PVPMatchMakingUnit*> Units;
    // Not restarted between showings: shown again while still offline, the panel closes at once.
    OfflineWatch offline;

    void OnEnable() override;
    void Update() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("Menu_", Menu_);
        v.Refs("Units", Units);
    }

private:
    Routine Loading();
    void SetupPlayerCard();
};
