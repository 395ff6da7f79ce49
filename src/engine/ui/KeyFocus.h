#pragma once
#include "engine/input/KeyCode.h"

#include <glm/vec2.hpp>
#include <vector>

class Button;
class EventSystem;
class GameObject;
class Painter;
class World;

// The keys' way over the buttons: the arrows move a visible focus to the nearest button in that
// direction, Tab and Shift+Tab step through them in scene order, Space and Return press the one
// in focus as a tap would. Only buttons that a tap on their middle reaches take part, so a panel
// over the menu keeps the focus to itself; a row scrolled out of its list takes part while the
// list is in reach, and the list scrolls to show it when it takes the focus. The first such key
// only shows the focus, on the largest button (the screen's main action); a press of the pointer
// hides it again, so a mouse player never sees it. With no button to reach the keys go on to the
// game (the battle's own cursor).
class KeyFocus {
public:
    KeyFocus(World& world, EventSystem& events) : world(world), events(events) { }

    // True when the key went to the focus; a held key's repeats move it but never press again.
    bool KeyDown(KeyCode key, bool repeat);
    void Hide() { shown = false; }
    // Once its button is gone or covered (its panel closed, another over it) the focus hides; the
    // next key shows it again, on the screen's main button unless the old one is back.
    void AfterFrame();
    // The button in focus while it shows and still stands, else nullptr.
    Button* Focused() const;
    // A ring around the button in focus, over everything (it is the top-most thing at its middle).
    void Draw(Painter& painter) const;

    // The buttons the keys can reach now, in scene order.
    std::vector<Button*> Reachable() const;

private:
    static Button* Largest(const std::vector<Button*>& reachable);
    // The button in focus while it stands and can be pressed, shown or not.
    Button* Current() const;
    bool Reaches(const Button& button) const;
    static void Reveal(const Button& button);
    void Move(const std::vector<Button*>& reachable, const Button& from, glm::vec2 direction);
    void Step(const std::vector<Button*>& reachable, const Button& from, int by);

    World& world;
    EventSystem& events;
    GameObject* current = nullptr; // the button's object, checked against the scene before each use
    bool shown = false;
};
