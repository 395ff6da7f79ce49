#pragma once
#include "engine/ui/LinearLayoutGroup.h"

// Children stacked top to bottom (rows of a list).
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) { }
};
