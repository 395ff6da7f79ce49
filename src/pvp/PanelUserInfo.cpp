/*
 * Fills the profile from saved progress whenever the panel is enabled, and writes an edited name
 * back. Missing labels are skipped, so a scene may leave some out.
 */
#include "pvp/PanelUserInfo.h"

#include "engine/platform/DeviceId.h"
#include "engine/render/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progress/Progress.h"
#include "pvp/PVPLeaderboard.h"
#include "pvp/PVPManager.h"

namespace {

void SetText(Text* label, const std::string& text)
{
    if (label)
        label->text = text;
}

}

void PanelUserInfo::OnEnable()
{
    const Progress::Game& game = Progress::game();
    if (InputUserName) {
        // Set without notifying, so that filling the field does not count as an edit by the
        // player.
        InputUserName->SetTextWithoutNotify(game.UserName);
        // OnDisable clears only the button listeners; without this, every showing would add
        // another name handler.
        InputUserName->onEndEdit.RemoveAllListeners();
        InputUserName->onEndEdit.AddListener([this](const std::string& name) { OnNameEdited(name); });
    }
    listeners.Add(ButtonClose, [this] { Hide(); });
    const DeviceId* id = world().Service<DeviceId>();
    // Left empty where the world offers no DeviceId service.
    SetText(TextUserID, id ? id->Value() : "");
    SetText(TextHighestRating, std::to_string(game.HighestUserScore));
    SetText(TextHighestStage, std::to_string(game.CurrentLevel));
    SetText(TextSoloVictories, std::to_string(game.PVPSingleWins));
    // Matches are always solo: there is no duo mode.
    SetText(TextDuoVictories, "0");
    PVPLeagueGameObject::ShowOnly(LeagueBadges, game.PVPLeagueID);
    SetText(TextLeagueName, PVPManager::GetLeagueName(game.PVPLeagueID));
}

void PanelUserInfo::OnNameEdited(const std::string& name)
{
    if (Utf8::IsBlank(name)) {
        // Puts the stored name back in the field, so the refused blank does not stay visible.
        if (InputUserName)
            InputUserName->SetTextWithoutNotify(Progress::game().UserName);
        return;
    }
    Progress::game().UserName = name;
    PVPLeaderboard::NAME_CHANGED = true;
}
