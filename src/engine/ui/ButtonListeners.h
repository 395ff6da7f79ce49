#pragma once
#include "engine/ui/UIEvent.h"

#include <functional>
#include <utility>
#include <vector>

class Button;
class Component;

// The click listeners one screen has added, so that it can take exactly those off again when
// it is hidden (other listeners on the same buttons stay).
class ButtonListeners {
public:
    explicit ButtonListeners(const Component* owner) : owner(owner) { }
    ButtonListeners(const ButtonListeners&) = delete;
    ButtonListeners& operator=(const ButtonListeners&) = delete;

    // A missing button adds nothing and logs a warning naming the owner.
    void Add(Button* button, std::function<void()> listener);
    void RemoveAll();

private:
    const Component* owner;
    std::vector<std::pair<Button*, UIEvent<>::Token>> added;
};
