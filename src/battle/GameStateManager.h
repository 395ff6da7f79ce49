#pragma once
#include "engine/core/Component.h"

class GameObject;

enum class GameState {
    Menu = 0,
    Game = 1,
};

// Kept for the scene's sake; nothing in the game flow reads it.
class GameStateManager : public Component {
public:
    GameState CurrentState = GameState::Menu;
    GameObject* HUD = nullptr;
    GameObject* Menu = nullptr;

    void LoadGame() {}
};
