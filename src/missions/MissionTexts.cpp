/*
 * Turns a catalogue row and a progress count into the title, the progress text and the bar
 * fraction that a mission row displays. The title is the type's template with the target put in,
 * and the progress text writes count and target in the same form. TimeSpent values are treated as
 * seconds, other types as plain numbers. Nothing is kept between calls.
 */
#include "missions/MissionTexts.h"

#include <string_view>

namespace {

constexpr int SecondsPerHour = 3600;

std::string_view TemplateOf(MissionType type)
{
    for (const MissionsManager::MissionData& data : MissionsManager::MissionsData)
        if (data.Mission == type)
            return data.Name;
    return {};
}

std::string DurationTitle(int seconds)
{
    // Both units round down: 900 s gives "15 Minutes" and 5400 s gives "1 Hour".
    if (seconds < SecondsPerHour)
        return std::to_string(seconds / 60) + " Minutes";
    const int hours = seconds / SecondsPerHour;
    return std::to_string(hours) + (hours < 2 ? " Hour" : " Hours");
}

std::string TwoDigits(int number)
{
    std::string digits = std::to_string(number);
    if (number < 10)
        digits.insert(digits.begin(), '0');
    return digits;
}

// Minutes and hours are totals, so 3700 s against a quarter-hour target reads 61:40.
std::string Clock(int seconds, bool withHours)
{
    if (!withHours)
        return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
    return TwoDigits(seconds / SecondsPerHour) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

} // namespace

std::string MissionTexts::Title(const MissionsManager::Mission& row)
{
    std::string title(TemplateOf(row.Type));
    const std::string target =
        row.Type == MissionType::TimeSpent ? DurationTitle(row.Value) : std::to_string(row.Value);
    // The first {X} is replaced and later ones stay. A template without it, or the empty one of a
    // type that has no template, is returned unchanged.
    if (const std::size_t at = title.find("{X}"); at != std::string::npos)
        title.replace(at, 3, target);
    return title;
}

std::string MissionTexts::ProgressText(int value, const MissionsManager::Mission& row)
{
    if (row.Type != MissionType::TimeSpent)
        return std::to_string(value) + "/" + std::to_string(row.Value);
    // The target alone picks the form, so both sides of the slash match: 75 s against 900 reads
    // 01:15/15:00, against 7200 it reads 00:01:15/02:00:00.
    const bool withHours = row.Value >= SecondsPerHour;
    return Clock(value, withHours) + "/" + Clock(row.Value, withHours);
}

float MissionTexts::ProgressFraction(int value, const MissionsManager::Mission& row)
{
    // Passes 1 once the count exceeds the target: 30 against 20 gives 1.5, so a caller filling a
    // bar has to clamp it.
    return static_cast<float>(value) / static_cast<float>(row.Value);
}
