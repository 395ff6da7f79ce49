/*
 * Looks a link up in the world's Settings service, or in a newly made GameSettings without one.
 */
#include "ui/ConfiguredLink.h"

#include "common/GameSettings.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"

std::string ConfiguredLink(World& world, std::string_view key)
{
    if (const Settings* settings = world.Service<Settings>())
        return settings->String(key);
    return GameSettings::Make().String(key);
}
