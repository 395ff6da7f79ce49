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
    // The press is what counts; an invite that cannot open tells the player.
    Progress::game().IsDiscordReward = true;
    RefreshMarker();
    ExternalLink::Open(InviteUrl);
}

void ButtonDiscord::RefreshMarker() const { SetShown(ObjReward, !Progress::game().IsDiscordReward); }
