#pragma once

// An element that can hold the selection (focus): the event system selects it when it is
// pressed and deselects it when something else is pressed (or nothing).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
