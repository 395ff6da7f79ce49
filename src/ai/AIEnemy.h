#pragma once
#include "ai/OptionCounts.h"
#include "ai/PVP_Mode.h"
#include "common/GroupIds.h"
#include "engine/core/Component.h"
#include "world/AISettings.h"

#include <functional>
#include <vector>

class Area;

// Plays one enemy group: at its own rhythm it scores every order from its areas and carries out
// one choice through the same send the player uses.
class AIEnemy : public Component {
public:
    // One scored option; an empty From and To is an idle choice.
    struct Action {
        Area* From = nullptr;
        Area* To = nullptr;
        float Value = 0.0f;
    };

    int GroupID = GroupIds::FirstEnemy;
    float waitTimer = 0.0f;
    float WaitTime = 0.2f;
    AISettings aISettings;
    AISettings defaultSetting;
    bool IS_MULTIPLAYER = false;
    PVP_Mode PVPMode = PVP_Mode::Noob;
    float ChanceToTargetPlayer = 50.0f;
    std::vector<Action> Actions;

    // Starts every controller of a battle: in PvP the first three play Noob, Mid and Pro, which
    // enemy colour plays at which skill drawn anew for every match.
    static void StartAll(const std::vector<AIEnemy*>& enemies, bool isMultiplayer);
    void InitAi(bool isMultiplayer);
    void SetPVPEnemyMode(PVP_Mode mode);
    void ChangeWaitTime();
    void MakeDecision();
    float EvaluateAction(const Action& action);
    float EvaluateActionMultiplayer(const Action& action);
    void PerformAction(const Action& action);
    // The option MakeDecision carries out, drawn from Actions by the skill setting.
    const Action& ChooseAction();

    // Every option of this group, best first, each order scored with the counts given for it;
    // empty when the group owns no area.
    using CountsOf = std::function<OptionCounts(const Area& from, const Area& to)>;
    std::vector<Action> ScoreOptions(const CountsOf& countsOf);
    // The options of the board as it is now: the decision without carrying it out.
    std::vector<Action> Decide();

    void Update() override;

private:
    float Evaluate(const Action& action, bool multiplayer, const OptionCounts& counts);
    OptionCounts CountsNow(const Action& action) const;
};
