/*
 * Builds the PvP panels and wires them to the menu, the HUD and the battle, so that the panels
 * never need to know who owns them. The roster gets its flags and badges first, then the menu's
 * canvas gets its screens, then the HUD's canvas gets the result and retreat panels. Upward calls
 * go through callbacks that hold references, so the menu and the HUD must outlive these panels.
 */
#include "scenes/PVPScreens.h"

#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/HUD.h"
#include "menu/Menu.h"
#include "pvp/CountryFlags.h"
#include "pvp/LeagueBadges.h"
#include "pvp/LeagueTableLayout.h"
#include "pvp/MatchMakingLayout.h"
#include "pvp/PVPLeaderboard.h"
#include "pvp/PVPManager.h"
#include "pvp/PVPMatchMakingPanel.h"
#include "pvp/PVPNoInternet.h"
#include "pvp/PVPResultsLayout.h"
#include "pvp/PanelPVPRetreat.h"
#include "pvp/PanelUserInfo.h"
#include "pvp/UIPanelLevelCompletePVP.h"
#include "pvp/UIPanelLevelLostPVP.h"
#include "pvp/UserInfoLayout.h"
#include "ui/TextCurrency.h"

namespace {

constexpr int CountryCount = 19;

void FillArt(PVPManager& roster)
{
    // Emptied before filling, so a second call on the same roster does not list the art twice.
    roster.Flags.clear();
    for (int i = 0; i < CountryCount; ++i) {
        const Country country = static_cast<Country>(i);
        roster.Flags.push_back({country, &CountryFlags::Of(country)});
    }
    roster.LeagueBadges.clear();
    // Counts through the enum values, both ends included, so the leagues must stay consecutive
    // from Bronze3 to GrandMaster.
    for (int id = static_cast<int>(PVPLeague::Bronze3); id <= static_cast<int>(PVPLeague::GrandMaster); ++id) {
        const PVPLeague league = static_cast<PVPLeague>(id);
        roster.LeagueBadges.push_back({league, &LeagueBadges::Of(league)});
    }
}

TextCurrency* BalanceOf(GameObject* canvas, const char* path)
{
    // A missing label gives null instead of a crash here.
    GameObject* label = canvas->Find(path);
    return label ? label->GetComponent<TextCurrency>() : nullptr;
}

}

namespace PVPScreens {

void Build(Menu& menu, HUD& hud, GameplayManager& gameplay, PVPManager& roster)
{
    FillArt(roster);
    GameObject* menuCanvas = menu.CanvasMenu->gameObject;
    PVPMatchMakingPanel* matchMaking = MatchMakingLayout::Build(menuCanvas);
    matchMaking->Menu_ = [&menu](bool singlePlayer) { menu.Play(singlePlayer); };
    menu.Screens.PvpMatchMaking = matchMaking;
    menu.Screens.PVPLeaderboard = LeagueTableLayout::Build(menuCanvas, BalanceOf(menuCanvas, "TopBar/TextCoins"),
                                                           BalanceOf(menuCanvas, "TopBar/TextCrystals"));
    menu.Screens.PanelUserInfo = UserInfoLayout::Build(menuCanvas);
    MatchMakingLayout::BuildNoInternet(menuCanvas);
    // The notice is looked up when the connection drops, not now; the line above has built it by
    // then.
    gameplay.PVPConnectionLost.Add([] { PVPNoInternet::Instance()->Show(); });

    GameObject* hudCanvas = hud.gameObject;
    const auto closeBattle = [&hud] { hud.Close(); };
    UIPanelLevelCompletePVP* victory = PVPResultsLayout::BuildVictory(hudCanvas);
    victory->CloseBattle = closeBattle;
    hud.PanelLevelCompletePVP = victory;
    UIPanelLevelLostPVP* defeat = PVPResultsLayout::BuildDefeat(hudCanvas);
    defeat->CloseBattle = closeBattle;
    // The same panel the menu holds, so both lead to one matchmaking screen.
    defeat->PanelMatchMaking = matchMaking;
    hud.PanelLosePVP = defeat;
    PanelPVPRetreat* retreat = PVPResultsLayout::BuildRetreat(hudCanvas);
    retreat->CloseBattle = closeBattle;
    hud.PanelPVPRetreat = retreat;
}

}
