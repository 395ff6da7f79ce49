#pragma once
#include "engine/platform/Settings.h"

#include <string_view>
#include <vector>

// The game's own settings beside the engine's: the ad units, the score server, the battle relay, the
// store and community links, the world data and the ad test buttons. Make() is the game's Settings with
// every key and its compiled-in default.
class GameSettings {
public:
    static constexpr std::string_view AdUnitBanner = "AdUnitBanner";
    static constexpr std::string_view AdUnitInterstitial = "AdUnitInterstitial";
    static constexpr std::string_view AdUnitRewarded = "AdUnitRewarded";
    static constexpr std::string_view AdUnitAppOpen = "AdUnitAppOpen";
    static constexpr std::string_view ScoreServerHost = "ScoreServerHost";
    static constexpr std::string_view ScoreSubmitKey = "ScoreSubmitKey";
    // A PEM file that the score server's certificate must chain to, for a server with a
    // self-made certificate; empty means the system's authorities.
    static constexpr std::string_view ScoreServerCertificate = "ScoreServerCertificate";
    // The battle relay of games with friends, "host:port". Left as shipped, the game serves one
    // itself there for the games of this machine.
    static constexpr std::string_view RelayHost = "RelayHost";
    // A room code the join panel opens with, as an invitation passes it on; empty for none.
    static constexpr std::string_view FriendsRoomCode = "FriendsRoomCode";
    static constexpr std::string_view StoreLinkGame = "StoreLinkGame";
    static constexpr std::string_view StoreLinkPromo1 = "StoreLinkPromo1";
    static constexpr std::string_view StoreLinkPromo2 = "StoreLinkPromo2";
    static constexpr std::string_view StoreLinkPromo3 = "StoreLinkPromo3";
    static constexpr std::string_view StoreLinkPromo4 = "StoreLinkPromo4";
    static constexpr std::string_view StoreLinkPromo5 = "StoreLinkPromo5";
    static constexpr std::string_view CommunityInviteLink = "CommunityInviteLink";
    static constexpr std::string_view AdTestButtons = "AdTestButtons";
    static constexpr std::string_view WorldDataFolder = "WorldDataFolder"; // maps, levels and palette

    static Settings Make();
    static std::vector<Settings::Declaration> Declarations();
};
