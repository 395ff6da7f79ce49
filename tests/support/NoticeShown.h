#pragma once
// Header-only, for every test program that links the game.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "services/ShortNotice.h"

#include <string>

// The message of the short notice on screen now, or nothing.
inline std::string NoticeShown(const World& world)
{
    const GameObject* canvas = world.Find(ShortNotice::ObjectName);
    return canvas && canvas->activeInHierarchy() ? canvas->GetComponent<ShortNotice>()->TextMessage->text : "";
}
