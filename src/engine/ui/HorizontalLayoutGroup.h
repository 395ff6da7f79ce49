#pragma once
#include "engine/ui/LinearLayoutGroup.h"

// Children side by side, left to right (a row of reward cells).
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) { }
};
