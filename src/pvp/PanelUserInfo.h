#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "pvp/PVPLeagueGameObject.h"

#include <string>
#include <vector>

class Button;
class InputField;
class RecentReplays;
class Text;

// The player's profile: the name (editable), the device id, the records, the league and the
// last battles to watch again.
class PanelUserInfo : public UIPanel {
public:
    Button* ButtonClose = nullptr;
    InputField* InputUserName = nullptr;
    Text* TextUserID = nullptr;
    Text* TextHighestRating = nullptr;
    Text* TextHighestStage = nullptr;
    Text* TextSoloVictories = nullptr;
    Text* TextDuoVictories = nullptr;
    Text* TextLeagueName = nullptr;
    std::vector<PVPLeagueGameObject> LeagueBadges;
    RecentReplays* Replays = nullptr;

    // A blank name is refused; any other text is kept exactly as typed.
    void OnNameEdited(const std::string& name);

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("InputUserName", InputUserName);
        v.Ref("TextUserID", TextUserID);
        v.Ref("TextHighestRating", TextHighestRating);
        v.Ref("TextHighestStage", TextHighestStage);
        v.Ref("TextSoloVictories", TextSoloVictories);
        v.Ref("TextDuoVictories", TextDuoVictories);
        v.Ref("TextLeagueName", TextLeagueName);
        PVPLeagueGameObject::References(v, LeagueBadges);
        v.Ref("Replays", Replays);
    }

private:
    ButtonListeners listeners{this};
};
