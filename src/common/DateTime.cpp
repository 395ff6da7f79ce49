/*
 * Turns tick counts into calendar fields, text and other time zones, and back. The calendar works
 * on whole days, with DaysFromCivil and CivilFromDays as inverses around 1970 and
 * DaysFrom0001To1970 shifting them to the tick origin. Ticks hold the reading of the wall clock
 * for a local time, so conversions add or subtract the zone's offset. ToLocalTime stores the
 * offset it used, and the later conversions and ToIsoString prefer it to asking the zone again.
 */
#include "common/DateTime.h"

#include "engine/core/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace {

constexpr std::int64_t DaysFrom0001To1970 = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysFrom0001To1970 * DateTime::TicksPerDay;
using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

struct CivilDate {
    int year, month, day;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(CivilDate date)
{
    // Years are counted from March, so that a leap day comes last and does not shift the months
    // after it.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // The fraction yields the days before the month, counted from March: for May, (153 * 2 + 2) /
    // 5 = 61, the 31 of March and 30 of April.
    const std::int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1970-01-01 this is 4 * 146,097 + 135,080 - 719,468 = 0.
    return era * 146'097 + dayOfEra - 719'468;
}

CivilDate CivilFromDays(std::int64_t days)
{
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const std::int64_t dayOfEra = days - era * 146'097;
    // Leap days are taken out before dividing by 365. On the last day of an era, 146,096, this
    // gives 145,999 / 365 = 399; the plain division would give 400, a year too many.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February, which belong to the
    // next calendar year.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// Rounds down for negative values too: an instant 5 ticks before 1970 falls in second -1, where
// plain division would give 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// Plain division is enough here because ticks are kept at zero or above.
CivilDate DateOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - DaysFrom0001To1970); }

std::int64_t SecondOfDay(std::int64_t ticks) { return ticks % DateTime::TicksPerDay / DateTime::TicksPerSecond; }

// The device's offset from UTC, in seconds, at a UTC instant given as seconds since 1970.
std::int64_t UtcOffsetAt(std::int64_t unixSeconds)
{
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return 0;
    // Positive east of UTC, so local time is UTC plus this value.
    return local.tm_gmtoff;
}

std::int64_t UnixSecondsOf(std::int64_t ticks) { return FloorDiv(ticks - UnixEpochTicks, DateTime::TicksPerSecond); }

// The offset that applies to a local wall-clock time: the offset at the instant it names. Near a
// clock change the first guess can be on the wrong side; one more step settles it.
std::int64_t UtcOffsetOfWallClock(std::int64_t localTicks)
{
    // The wall-clock reading is first taken as if it were UTC. Where the offset goes from +1 to +2
    // hours at 01:00 UTC, local 01:30 first finds +2; the second look, at 23:30 UTC the day
    // before, finds the right +1.
    const std::int64_t wall = UnixSecondsOf(localTicks);
    const std::int64_t first = UtcOffsetAt(wall);
    return UtcOffsetAt(wall - first);
}

// Accepts digits only, no sign or space. On false, `out` may be untouched or hold part of the
// number, so callers must not use it.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out)
{
    if (at + count > text.size())
        return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

bool IsAt(std::string_view text, std::size_t at, char c) { return at < text.size() && text[at] == c; }

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), kind(kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind)
{
    // The month is tested before the day because DaysInMonth uses it as an array index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::invalid_argument("no such date-time");
    const std::int64_t days = DaysFromCivil({year, month, day}) + DaysFrom0001To1970;
    ticks = days * TicksPerDay + (hour * 3600 + minute * 60 + second) * TicksPerSecond;
}

DateTime DateTime::UtcNow()
{
    const auto sinceEpoch = std::chrono::duration_cast<TickDuration>(WallClock::CurrentNow().time_since_epoch());
    return {UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc};
}

std::chrono::system_clock::time_point DateTime::ToSystemTime() const
{
    const TickDuration sinceEpoch(ToUniversalTime().ticks - UnixEpochTicks);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return DateOf(ticks).year; }
int DateTime::Month() const { return DateOf(ticks).month; }
int DateTime::Day() const { return DateOf(ticks).day; }
int DateTime::DayOfYear() const
{
    const int year = Year();
    // The difference is 0 on 1 January, hence the added 1.
    return static_cast<int>(ticks / TicksPerDay - (DaysFromCivil({year, 1, 1}) + DaysFrom0001To1970)) + 1;
}
int DateTime::Hour() const { return static_cast<int>(SecondOfDay(ticks) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondOfDay(ticks) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondOfDay(ticks) % 60); }

std::int64_t DateTime::UtcOffsetSeconds() const
{
    return localOffsetSeconds ? *localOffsetSeconds : UtcOffsetOfWallClock(ticks);
}

DateTime DateTime::ToUniversalTime() const
{
    // An unspecified time is only relabelled; its ticks stay the same.
    if (kind != DateTimeKind::Local)
        return {ticks, DateTimeKind::Utc};
    return {ticks - UtcOffsetSeconds() * TicksPerSecond, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const
{
    if (kind == DateTimeKind::Local)
        return *this;
    const std::int64_t offset = UtcOffsetAt(UnixSecondsOf(ticks));
    DateTime local(ticks + offset * TicksPerSecond, DateTimeKind::Local);
    local.localOffsetSeconds = offset;
    return local;
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Rounded to the nearest tick. The new value starts without a stored offset, so after a move
    // across a clock change the offset is looked up from the wall-clock time.
    DateTime moved(ticks + std::llround(seconds * static_cast<double>(TicksPerSecond)), kind);
    // Kept only while the zone still has that offset at the instant it now names.
    if (localOffsetSeconds && UtcOffsetAt(UnixSecondsOf(moved.ticks) - *localOffsetSeconds) == *localOffsetSeconds)
        moved.localOffsetSeconds = localOffsetSeconds;
    return moved;
}

double DateTime::SecondsSince(const DateTime& earlier) const
{
    // Subtracted as integers first: present-day tick counts are beyond what a double holds
    // exactly, while their differences are mostly small.
    return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(TicksPerSecond);
}

std::string DateTime::ToCompactString() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return text;
}

std::string DateTime::ToIsoString() const
{
    const CivilDate date = DateOf(ticks);
    char text[48];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                               Hour(), Minute(), Second());
    std::string result(text, static_cast<std::size_t>(length));
    // Leaves before any suffix is added, so the minimum reads back with the same ticks in any time
    // zone, though as unspecified.
    if (ticks == 0)
        return result;

    // Seven digits with leading zeros, one per decimal place of a tick: 5,000,000 becomes ".5" and
    // 50 becomes ".000005". A zero fraction is skipped, or a lone point would remain.
    if (const auto fraction = ticks % TicksPerSecond; fraction != 0) {
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        std::string digits = text;
        digits.erase(digits.find_last_not_of('0') + 1);
        result += digits;
    }
    if (kind == DateTimeKind::Utc) {
        result += 'Z';
    } else if (kind == DateTimeKind::Local) {
        const std::int64_t offsetMinutes = UtcOffsetSeconds() / 60;
        // The sign is written on its own, because an offset of -30 minutes has 0 whole hours and
        // would lose it.
        const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
        result += text;
    }
    return result;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    int year, month, day, hour, minute, second;
    // The fields sit at fixed columns, 19 characters in all. The chain stops at the first
    // mismatch, so the numbers are used only when every one was read.
    if (!ReadDigits(text, 0, 4, year) || !IsAt(text, 4, '-') || !ReadDigits(text, 5, 2, month) || !IsAt(text, 7, '-') ||
        !ReadDigits(text, 8, 2, day) || !IsAt(text, 10, 'T') || !ReadDigits(text, 11, 2, hour) ||
        !IsAt(text, 13, ':') || !ReadDigits(text, 14, 2, minute) || !IsAt(text, 16, ':') ||
        !ReadDigits(text, 17, 2, second))
        return std::nullopt;

    DateTime result;
    try {
        result = DateTime(year, month, day, hour, minute, second);
    } catch (const std::invalid_argument&) {
        // Well-formed text can still name no real date, such as 30 February; the constructor's
        // exception becomes an empty result.
        return std::nullopt;
    }

    std::size_t at = 19;
    if (IsAt(text, at, '.')) {
        std::int64_t fraction = 0;
        std::size_t digits = 0;
        // Counted before they are added: a long fraction must not overflow on its way to refusal.
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits)
            if (digits < 7)
                fraction = fraction * 10 + (text[at] - '0');
        // A point needs one to seven digits after it; finer fractions are refused, not rounded.
        if (digits == 0 || digits > 7)
            return std::nullopt;
        // Scales the digits to ticks: ".5" becomes 5,000,000. The sum below stays within MaxTicks,
        // as the fraction is less than a second.
        for (; digits < 7; ++digits)
            fraction *= 10;
        result.ticks += fraction;
    }

    // Without a suffix the kind stays unspecified.
    if (at == text.size())
        return result;
    if (IsAt(text, at, 'Z') && at + 1 == text.size()) {
        result.kind = DateTimeKind::Utc;
        return result;
    }
    int offsetHours, offsetMinutes;
    if ((IsAt(text, at, '+') || IsAt(text, at, '-')) && ReadDigits(text, at + 1, 2, offsetHours) &&
        IsAt(text, at + 3, ':') && ReadDigits(text, at + 4, 2, offsetMinutes) && at + 6 == text.size() &&
        offsetHours <= 14 && offsetMinutes <= 59) {
        // Taking the offset off gives UTC: 10:20+02:00 is 08:20 UTC. The result then carries this
        // device's offset at that instant, which may differ from the one in the text.
        const std::int64_t offset = std::int64_t{offsetHours * 60 + offsetMinutes} * 60 * (text[at] == '-' ? -1 : 1);
        return DateTime(result.ticks - offset * TicksPerSecond, DateTimeKind::Utc).ToLocalTime();
    }
    // Reached by any other ending, including characters after a complete offset.
    return std::nullopt;
}
