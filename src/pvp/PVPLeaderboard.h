#pragma once
#include "engine/core/RunValue.h"
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "pvp/PVPLeagueGameObject.h"

#include <vector>

class Button;
class GameObject;
class PVPLeaderboardItem;
class PVPPanelNewLeague;
class Text;

// The league table: six rows of an invented 300-player table around the player's place, which
// follows the rating inside the league. Reaching the league's top promotes the player here.
class PVPLeaderboard : public UIPanel {
public:
    // Set by the profile when the name changes, so the player's row is patched on next showing.
    static inline const RunValue<bool> NAME_CHANGED{false};

    Button* ButtonClose = nullptr;
    PVPPanelNewLeague* PanelNewLeague = nullptr;
    std::vector<PVPLeaderboardItem*> Items;
    std::vector<PVPLeagueGameObject> LeagueBadges;
    Text* TextLeagueName = nullptr;
    Text* TextLeagueProgress = nullptr;
    int prevScore = 0;
    bool isGenerated = false;
    // Parts of the panel the excerpt does not use.
    GameObject* Scroll = nullptr;
    GameObject* ObjLoaded = nullptr;
    GameObject* ObjNotLoaded = nullptr;

    void SetupLeaderboard();

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("PanelNewLeague", PanelNewLeague);
        v.Refs("Items", Items);
        v.Ref("TextLeagueName", TextLeagueName);
        v.Ref("TextLeagueProgress", TextLeagueProgress);
        PVPLeagueGameObject::References(v, LeagueBadges);
    }

private:
    // Promotes by one league when the rating has reached the top of the current one.
    void Promote();
    void PatchPlayerName();

    ButtonListeners listeners{this};
};
