/*
 * Activates the notice's Root object, doing nothing if none is assigned.
 */
#include "pvp/PVPNoInternet.h"

#include "engine/core/GameObject.h"

void PVPNoInternet::Show()
{
    if (Root)
        Root->SetActive(true);
}
