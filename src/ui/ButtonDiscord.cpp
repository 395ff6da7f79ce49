#include "ui/ButtonDiscord.h"

#include "engine/ui/Button.h"
#include "progress/Progress.h"
#include "services/ExternalLink.h"

void ButtonDiscord::OnEnable()
{
    listeners.Add(Button_, [this] { OnClick(); });
    RefreshMarker();
}

void ButtonDiscord::OnClick()
{
    // An invite that could not be opened leaves the marker, so the player is still asked.
    if (!ExternalLink::Open(InviteUrl))
        return;
    Progress::game().IsDiscordReward = true;
    RefreshMarker();
}

void ButtonDiscord::RefreshMarker() const { SetShown(ObjReward, !Progress::game().IsDiscordReward); }
