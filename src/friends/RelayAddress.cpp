/*
 * Takes the address from the first source the world offers: a RelayAddress service, then the
 * Settings service; with neither, the result is empty and error says why.
 */
#include "friends/RelayAddress.h"

#include "common/GameSettings.h"
#include "engine/core/World.h"

std::string RelayAddress::Of(World& world, std::string& error)
{
    if (RelayAddress* own = world.Service<RelayAddress>())
        return own->Get(error);
    if (const Settings* settings = world.Service<Settings>())
        return settings->String(GameSettings::RelayHost);
    error = "this game has no settings to find the relay in";
    return {};
}
