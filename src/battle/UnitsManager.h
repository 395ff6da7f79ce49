#pragma once
#include "engine/core/Singletone.h"
#include "heroes/Quality.h"

#include <memory>
#include <string>
#include <vector>

class OpponentSearch;
class Sprite;

// The hero look catalogue and the look each group's units wear in the current battle.
class UnitsManager : public Singletone<UnitsManager> {
public:
    struct UnitData {
        ::Quality Quality = ::Quality::Common;
        std::string ID;
        std::string Material; // names the battle look
        const Sprite* MaterialMenu = nullptr; // the hero as the menus show it
        const Sprite* Mesh = nullptr; // the figure units wear in battle, tinted per group
    };

    static constexpr int RandomLooks = 5;
    static constexpr int TriesPerLook = 100;

    std::vector<UnitData> UnitsData;
    // Indexed by group id: 0 empty (neutral never sends), 1 the player's hero, then random heroes.
    std::vector<const UnitData*> UnitsLevelData;

    UnitsManager();
    ~UnitsManager() override;

    void GenerateUnitsForLevel();
    // The look of a group's units, or nothing when the group has none.
    const UnitData* LookOfGroup(int groupID) const;

    // How walking units find whom they fight; the fight grid unless replaced.
    OpponentSearch& Opponents() { return *opponents; }
    void SetOpponentSearch(std::unique_ptr<OpponentSearch> search);

private:
    std::unique_ptr<OpponentSearch> opponents;
};
