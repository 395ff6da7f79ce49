/*
 * Fills in and repairs the player's progress around loading, and resets it on request. On first
 * use ProgressBase loads both records, then calls CheckLoadedValues to bring stored values into
 * range, then SetupStartingProgressData to add what is missing. Each setup step tests the data
 * first, so a complete save passes through unchanged. ResetProgress empties the store and the
 * records and runs the same setup again, which makes a reset player equal to a new one.
 */
#include "progress/Progress.h"

#include "common/DebugVORN.h"
#include "engine/core/Log.h"
#include "progress/GameRanges.h"
#include "progress/MissionCatalogue.h"

#include <algorithm>
#include <cstdint>

namespace {

// The hero records of a new player, in this order; only the first is owned.
const char* const StartingHeroes[] = {
    "Miner",
    "Elf_King",
    "Elf_Assassin",
    "Elf_01",
    "Undead_King",
    "Undead_Footman_02",
    "Undead_Skeleton",
    "Goblin_King",
    "Goblin_Hunter",
    "Human_Knight_Templar",
    "Human_Knight_Dark",
    "Human_Gladiator_Closed",
    "Human_Knight_01",
    "Human_Knight_Heavy_02",
    "Human_Knight_03",
    "Human_King",
    "Human_Executioner",
    "Human_Wizard",
    "Human_Jester",
    "Human_Doctor",
    "Human_Princess",
};

const MissionType StartingAchievements[] = {
    MissionType::CompleteLevels, MissionType::ConquerAreas,      MissionType::DefeatEnemyUnits,
    MissionType::UpgradeUnit,    MissionType::TimeSpent,         MissionType::BuyColors,
    MissionType::SummonUnit,     MissionType::CompletePVPLevels,
};

constexpr int DailyChests = 6;

// The id of the first rung of the ladder whose type has that name.
std::optional<std::string> FirstRungOf(const std::optional<std::string>& typeName)
{
    // The first match wins, so this relies on the order of the catalogue: UpgradeUnit yields
    // "599", which is listed before "500". An empty name, or a type without a ladder, yields
    // nothing.
    for (const MissionCatalogue::Mission& row : MissionCatalogue::Achievements)
        if (typeName && NameOf(row.Type) == *typeName)
            return row.ID;
    return std::nullopt;
}

} // namespace

// Wrapping, so that a masked amount near the limits stays defined behaviour.
int Progress::Game::Mask(int value)
{
    // Mask(10) stores 724923, and Unmask takes the same offset off again. Near the top of the int
    // range the stored number turns negative, yet Unmask still returns the exact amount.
    return static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(OFFSET));
}

int Progress::Game::Unmask(int stored)
{
    return static_cast<int>(static_cast<std::uint32_t>(stored) - static_cast<std::uint32_t>(OFFSET));
}

Progress::Game::Unit* Progress::Game::FindUnit(std::string_view id)
{
    // A unit without an id matches no search. The pointer leads into the Units vector, so adding
    // or removing units can invalidate it.
    for (Unit& unit : Units)
        if (unit.ID == id)
            return &unit;
    return nullptr;
}

const Progress::Game::Unit* Progress::Game::FindUnit(std::string_view id) const
{
    // The search changes nothing, and its result becomes const again on return.
    return const_cast<Game*>(this)->FindUnit(id);
}

int Progress::Game::CurrentCharacterLevel() const
{
    const Unit* unit = FindUnit(CurrentCharacterID);
    return unit ? unit->Level() : 1;
}

int& Progress::Game::UpgradeLevel(UpgradeKind kind)
{
    switch (kind) {
    case UpgradeKind::Units:
        return UpgradeUnits;
    case UpgradeKind::Spawn:
        return UpgradeSpawn;
    case UpgradeKind::Profit:
        break;
    }
    // Profit leaves the switch to end here, so every path returns a reference to a real field.
    return UpgradeProfit;
}

int Progress::Game::UpgradeLevel(UpgradeKind kind) const { return const_cast<Game*>(this)->UpgradeLevel(kind); }

const std::vector<PersistedField<Progress>>& Progress::PersistedFields()
{
    // Records are loaded and saved in this order. The names are part of the store keys, such as
    // "Progress+Settings+_settings", so renaming one would leave the old record unfound.
    static const std::vector<PersistedField<Progress>> fields = {
        PersistedField<Progress>::Of("_settings", &Progress::_settings),
        PersistedField<Progress>::Of("_game", &Progress::_game),
    };
    return fields;
}

void Progress::CheckLoadedValues()
{
    GameRanges::Clamp(_game);
    // A size the panels were not laid out for could push text out of its boxes.
    if (std::ranges::find(Settings::TextSizes, _settings.TextSize) == Settings::TextSizes.end()) {
        // Logged before the value is replaced, since the message quotes the old one.
        Log::Warning("[Progress] The stored text size " + std::to_string(_settings.TextSize) +
                     " % is not one the game offers; using " + std::to_string(Settings::TextSizes[0]) + " %");
        _settings.TextSize = Settings::TextSizes[0];
    }
}

void Progress::SetupStartingProgressData()
{
    Game& game = _game;
    if (game.CollectedDailyMissionReward.empty())
        game.CollectedDailyMissionReward.assign(DailyChests, false);

    // A year before 2020 counts as never set; a later date is kept, so the first launch does not
    // move.
    if (game.TimeFirstLaunch.Year() < 2020)
        game.TimeFirstLaunch = DateTime::Now();

    if (game.Units.size() < 20) {
        for (std::size_t i = 0; i < std::size(StartingHeroes); ++i) {
            Game::Unit unit;
            unit.ID = StartingHeroes[i];
            // Only index 0, "Miner", is owned, and it is also the default CurrentCharacterID.
            unit.IsBought = i == 0;
            game.Units.push_back(unit);
        }
    }

    if (game.Achievements.size() < std::size(StartingAchievements)) {
        for (MissionType type : StartingAchievements) {
            Game::Achievement achievement;
            achievement.Type = std::string(NameOf(type));
            // Level 1 goes with the first rung's id set below: CompleteLevels starts at "300",
            // whose target is 5.
            achievement.Level = 1;
            game.Achievements.push_back(achievement);
        }
        for (Game::Achievement& achievement : game.Achievements)
            achievement.ID = FirstRungOf(achievement.Type);
    }

    // Read before the flag is set, because the colour step below still needs the old answer.
    const bool firstStart = !_settings.IsSetup;
    if (firstStart) {
        _settings.IsSetup = true;
        DebugVORN::Log("Start Init completed");
    }
    // A game record made afresh because the stored one was unreadable needs its colours back
    // too, or the player would own none.
    if (firstStart || game.SaveColors.empty()) {
        // An empty list gets one entry per colour, and then only colour 0, the default IdColor, is
        // owned.
        game.SaveColors.insert(game.SaveColors.end(), GameRanges::Colours, false);
        game.SaveColors[0] = true;
    }
}

void Progress::Reset()
{
    // If the deletion fails, the old records may still be stored, so their protection stays in
    // place.
    if (ProgressStore::DeleteAll())
        ReleaseHeldRecords();
    ProgressStore::Flush();
    ClearAllFields();
}

void Progress::ResetProgress()
{
    Progress& progress = instance();
    progress.Reset();
    // Must follow Reset, which sets IsSetup back to false, so the first-start branch runs again.
    progress.SetupStartingProgressData();
}
