/*
 * Supplies the text names of the hero qualities; the argument only selects the overload by type.
 */
#include "heroes/Quality.h"

std::span<const EnumName<Quality>> EnumNamesOf(Quality)
{
    static constexpr EnumName<Quality> Names[] = {
        {Quality::Common, "Common"}, {Quality::Good, "Good"},           {Quality::Rare, "Rare"},
        {Quality::Epic, "Epic"},     {Quality::Legendary, "Legendary"},
    };
    return Names;
}
