/*
 * Rebuilds, for each battle, the table of looks by group id, and holds the object that finds units
 * their opponents. GenerateUnitsForLevel fills UnitsLevelData with pointers into UnitsData, so it
 * must run before LookOfGroup can answer. UnitsData must not grow or shrink while those pointers
 * are in use.
 */
#include "battle/UnitsManager.h"

#include "battle/FightGrid.h"
#include "common/StaticUtilities.h"
#include "progress/Progress.h"

#include <algorithm>

UnitsManager::UnitsManager() : opponents(std::make_unique<FightGrid>()) { }

UnitsManager::~UnitsManager() = default;

void UnitsManager::SetOpponentSearch(std::unique_ptr<OpponentSearch> search) { opponents = std::move(search); }

void UnitsManager::GenerateUnitsForLevel()
{
    const std::string& heroID = Progress::game().CurrentCharacterID;
    const UnitData* hero = nullptr;
    for (const UnitData& data : UnitsData)
        if (data.ID == heroID) {
            hero = &data;
            break;
        }
    UnitsLevelData = {nullptr, hero};

    std::vector<const UnitData*> catalogue;
    for (const UnitData& data : UnitsData)
        catalogue.push_back(&data);
    // A hero already listed is drawn again, up to TriesPerLook times, and then that look is
    // skipped. With three heroes in the catalogue, the player's among them, the table ends with at
    // most four entries, and LookOfGroup gives nullptr from group 4 on.
    for (int look = 0; look < RandomLooks; ++look)
        for (int attempt = 0; attempt < TriesPerLook; ++attempt) {
            const UnitData* pick = StaticUtilities::RandomElement(catalogue);
            if (std::find(UnitsLevelData.begin(), UnitsLevelData.end(), pick) == UnitsLevelData.end()) {
                UnitsLevelData.push_back(pick);
                break;
            }
        }
}

const UnitsManager::UnitData* UnitsManager::LookOfGroup(int groupID) const
{
    if (groupID < 0 || groupID >= static_cast<int>(UnitsLevelData.size()))
        return nullptr;
    return UnitsLevelData[groupID];
}
