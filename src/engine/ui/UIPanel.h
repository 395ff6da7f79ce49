#pragma once
#include "engine/core/Component.h"

// A screen panel shown and hidden as a whole: showing activates its object, hiding deactivates
// it. A panel wires its buttons in OnEnable and unwires them in OnDisable, so every showing
// starts from a clean set of listeners. Screens open panels of other folders through this class
// alone; a panel with more to do when shown overrides Show.
class UIPanel : public Component {
public:
    virtual void Show();
    virtual void Hide();
    bool IsShown() const;
};
