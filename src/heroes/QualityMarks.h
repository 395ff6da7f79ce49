#pragma once
#include "heroes/Quality.h"

#include <array>

class GameObject;

// The five quality marks of a hero entry or card, of which only the hero's own is shown.
struct QualityMarks {
    std::array<GameObject*, 5> Marks{}; // by Quality; a missing one is skipped

    void Show(Quality quality) const;
};
