#pragma once
#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>
#include <string>

// The pointer (the mouse, standing in for a touch) and the keys of the current world, as they
// are this frame. Positions are pixels of the game view: (0, 0) top-left, y down.
//
// Tests and scripts drive the same paths with the Simulate calls: each event is queued and
// applied at the start of the next World::Step, exactly as the window's events are.
class Input {
public:
    static glm::vec2 mousePosition();
    // Only button 0 (the touch) exists.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static float mouseScrollDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static std::string inputString(); // text typed this frame, UTF-8

    static void SimulatePointerMove(glm::vec2 screen);
    static void SimulatePointerDown(glm::vec2 screen); // moves there first
    static void SimulatePointerUp(glm::vec2 screen); // moves there first
    static void SimulateScroll(glm::vec2 screen, float steps);
    static void SimulateKeyDown(KeyCode key);
    static void SimulateKeyUp(KeyCode key);
    static void SimulateText(const std::string& utf8);
    // A tap on the UI object at that scene path, wherever it is on screen (scripted presses).
    static void SimulateTap(const std::string& path);
};
