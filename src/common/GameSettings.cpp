/*
 * Lists the game's own settings as a table, one row for each key in the header, holding its kind
 * and default. Make passes that table to a new Settings, while Declarations gives the rows
 * themselves to a caller that wants them. No state is kept here, so each call builds the table
 * afresh.
 */
#include "common/GameSettings.h"

#include "engine/core/GameDataFolder.h"

Settings GameSettings::Make() { return Settings(Declarations()); }

std::vector<Settings::Declaration> GameSettings::Declarations()
{
    // Defaults are text whatever the kind, so the flag's default is spelled out as a word. The
    // last row keeps the table from being a constant: its default is joined from the game data
    // folder's path at each call. A new key needs both its name in the header and a row here.
    return {
        {AdUnitBanner, Settings::Kind::Text, false, 0, 0, "sim-banner-1"},
        {AdUnitInterstitial, Settings::Kind::Text, false, 0, 0, "sim-interstitial-1"},
        {AdUnitRewarded, Settings::Kind::Text, false, 0, 0, "sim-rewarded-1"},
        {AdUnitAppOpen, Settings::Kind::Text, false, 0, 0, "sim-app-open-1"},
        {ScoreServerHost, Settings::Kind::Link, false, 0, 0, "https://scores.territories.example"},
        {ScoreSubmitKey, Settings::Kind::Text, true, 0, 0, "quirn"},
        {ScoreServerCertificate, Settings::Kind::Text, false, 0, 0, ""},
        {RelayHost, Settings::Kind::Text, false, 0, 0, "127.0.0.1:7350"},
        {FriendsRoomCode, Settings::Kind::Text, false, 0, 0, ""},
        {StoreLinkGame, Settings::Kind::Link, false, 0, 0, "https://store.territories.example/territories"},
        {StoreLinkPromo1, Settings::Kind::Link, false, 0, 0, "https://store.territories.example/promo-1"},
        {StoreLinkPromo2, Settings::Kind::Link, false, 0, 0, "https://store.territories.example/promo-2"},
        {StoreLinkPromo3, Settings::Kind::Link, false, 0, 0, "https://store.territories.example/promo-3"},
        {StoreLinkPromo4, Settings::Kind::Link, false, 0, 0, "https://store.territories.example/promo-4"},
        {StoreLinkPromo5, Settings::Kind::Link, false, 0, 0, "https://store.territories.example/promo-5"},
        {CommunityInviteLink, Settings::Kind::Link, false, 0, 0, "https://community.territories.example/invite"},
        {AdTestButtons, Settings::Kind::Flag, false, 0, 0, "false"},
        {WorldDataFolder, Settings::Kind::Text, false, 0, 0, (GameDataFolder::Path() / "world").string()},
    };
}
