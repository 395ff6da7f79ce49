#pragma once
#include "engine/ui/UIEvent.h"

#include <functional>
#include <utility>
#include <vector>

class Button;

// The click listeners one screen has added, so that it can take exactly those off again when
// it is hidden (other listeners on the same buttons stay).
class ButtonListeners {
public:
    ButtonListeners() = default;
    ButtonListeners(const ButtonListeners&) = delete;
    ButtonListeners& operator=(const ButtonListeners&) = delete;

    // A missing button (a screen not built yet) is skipped.
    void Add(Button* button, std::function<void()> listener);
    void RemoveAll();

private:
    std::vector<std::pair<Button*, UIEvent<>::Token>> added;
};
