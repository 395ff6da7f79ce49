#pragma once
#include "engine/core/Event.h"

#include <functional>

class Area;
class GameplayManager;

// The battle events a recorder or a player listens to, let go of together when it goes.
class BattleSubscription {
public:
    struct Handlers {
        std::function<void()> starting;
        std::function<void(Area*, Area*)> ordered; // may be empty
        std::function<void(bool)> decided;
        std::function<void()> clearing;
    };

    void Listen(GameplayManager& gameplay, Handlers handlers);
    void Release();

private:
    GameplayManager* gameplay = nullptr;
    Event<>::Token starting = 0, clearing = 0;
    Event<bool>::Token decided = 0;
    Event<Area*, Area*>::Token ordered = 0;
};
