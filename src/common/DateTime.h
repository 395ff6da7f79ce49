#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whether a date-time is a wall-clock time of this device, a UTC time, or neither.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A point in time as 100-nanosecond ticks since 0001-01-01T00:00:00 of the proleptic Gregorian
// calendar, with its kind. The saves keep date-times in this form, so it must round-trip exactly;
// the default value is the minimum, which the records use as "never".
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1; // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] are clamped.
    DateTime(std::int64_t ticks, DateTimeKind kind);
    // Throws std::invalid_argument for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime Now(); // local
    static DateTime UtcNow();
    // The same instant on the system clock (a local time converts through the time zone first).
    std::chrono::system_clock::time_point ToSystemTime() const;

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const; // 1 to 366
    int Hour() const;
    int Minute() const;
    int Second() const;

    // A local time converts through the device's time zone; the other kinds count as UTC.
    DateTime ToUniversalTime() const;
    // A UTC or unspecified time converts through the device's time zone. The local time keeps
    // the offset it was made with, so that in the repeated hour of an autumn clock change it
    // still names its own instant.
    DateTime ToLocalTime() const;

    // On the wall clock, like the ticks; a local time keeps its offset while it still applies.
    DateTime AddSeconds(double seconds) const;
    // Seconds from earlier to this, on the ticks alone, whatever the kinds.
    double SecondsSince(const DateTime& earlier) const;

    // ISO 8601 by kind: local with its offset ("2024-05-01T10:20:30.5+02:00"), UTC with "Z",
    // unspecified bare; the fraction loses trailing zeros and is dropped when zero. The minimum
    // is always "0001-01-01T00:00:00".
    std::string ToIsoString() const;
    // "20240501T102030", to the second: the names of kept copies (a record, a file) sort by it.
    std::string ToCompactString() const;
    // The same forms back; a value with an offset becomes local time. Nothing on bad text.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // Like the ticks, ignoring the kind.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }

private:
    // The offset from UTC of a local time: the one it was made with, or else the zone's guess
    // for its wall-clock time (the later one in a repeated hour).
    std::int64_t UtcOffsetSeconds() const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::optional<std::int64_t> localOffsetSeconds; // local times made from an instant
};
