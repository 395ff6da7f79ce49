#pragma once
#include "engine/core/Singletone.h"

#include <vector>

class TextLabel;
class Tower;

// The towers and count labels that active areas borrow; it grows on demand and never shrinks.
class PoolForLevel : public Singletone<PoolForLevel> {
public:
    static constexpr int WarmUpCount = 15;
    static constexpr const char* TowerResource = "MapParts/Tower";
    static constexpr const char* TextResource = "MapParts/TextCount";

    std::vector<Tower*> Towers;
    std::vector<TextLabel*> Texts;

    // A free one, still inactive; a new active one when all are borrowed.
    Tower* GetTower();
    TextLabel* GetAreaText();

    void Start() override;

private:
    Routine WarmUp();
    template <typename T>
    T* Borrow(std::vector<T*>& pool, const char* resource);
};
