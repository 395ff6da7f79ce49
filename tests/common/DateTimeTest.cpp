/*
 * Checks that a DateTime survives the trip to ISO text and back with its ticks and its kind, in
 * time zones the tests pick themselves. A LocalZone is put in place before local values are built
 * or converted, so the results do not hang on the machine's own zone. Expected values are written
 * out by hand or derived from a UTC instant, which no clock change can shift. The last two tests
 * cover refused text and calendar arithmetic.
 */
#include "common/DateTime.h"

#include "support/LocalZone.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeTest, WritesEachKindInItsIsoForm)
{
    // POSIX zone strings count hours west of UTC as positive, so the plus sign here gives an
    // offset of minus 03:30.
    LocalZone zone("ZZZ+3:30"); // UTC-03:30 all year
    // A tick is 100 ns, so 1,234,500 ticks make 0.12345 s. Seven digits would read .1234500; the
    // text drops the trailing zeros.
    const std::int64_t fraction = 1'234'500; // 0.12345 s
    // The suffix shows the kind: Z for Utc, an offset for Local, nothing for Unspecified. Tick 0
    // is the exception, written without an offset even when its kind is Local.
    struct Case {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime(0, DateTimeKind::Local), "0001-01-01T00:00:00"},
        {DateTime(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc), "2024-02-29T23:59:58Z"},
        {DateTime(2024, 2, 29, 23, 59, 58), "2024-02-29T23:59:58"},
        {DateTime(DateTime(2024, 2, 29, 23, 59, 58).Ticks() + fraction, DateTimeKind::Unspecified),
         "2024-02-29T23:59:58.12345"},
        {DateTime(DateTime(1999, 12, 31, 0, 0, 0).Ticks() + 1, DateTimeKind::Utc), "1999-12-31T00:00:00.0000001Z"},
        {DateTime(2021, 7, 4, 8, 5, 0, DateTimeKind::Local), "2021-07-04T08:05:00-03:30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.ToIsoString(), c.text);
}

TEST(DateTimeTest, ReadsBackKindAndInstant)
{
    LocalZone zone("EST5EDT,M3.2.0,M11.1.0");
    // None of these texts holds a numeric offset, so they must come back unchanged whatever the
    // zone.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:58.12345", "2030-01-01T00:00:00Z"}) {
        const std::optional<DateTime> parsed = DateTime::ParseIso(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ToIsoString(), text);
    }
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00")->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::ParseIso("2030-01-01T00:00:00Z")->Kind(), DateTimeKind::Utc);

    // An offset names an instant, which comes back as this device's local time.
    const std::optional<DateTime> summer = DateTime::ParseIso("2023-07-01T12:00:00+02:00");
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->Kind(), DateTimeKind::Local);
    // 12:00 at +02:00 is 10:00 UTC, and New York summer time is four hours behind that, which
    // gives 06:00.
    EXPECT_EQ(summer->ToIsoString(), "2023-07-01T06:00:00-04:00");
    EXPECT_EQ(summer->ToUniversalTime().ToIsoString(), "2023-07-01T10:00:00Z");
    // A numeric offset of zero is not the same as Z: the value still turns local, here 12:00:00.5
    // less five winter hours.
    EXPECT_EQ(DateTime::ParseIso("2023-01-15T12:00:00.5+00:00")->ToIsoString(), "2023-01-15T07:00:00.5-05:00");

    // Now carries a fraction and the local kind; both survive the text.
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> again = DateTime::ParseIso(now.ToIsoString());
    ASSERT_TRUE(again);
    // Ticks are compared exactly, so the text has to hold the full 100 ns resolution and not round
    // it.
    EXPECT_EQ(again->Ticks(), now.Ticks());
    EXPECT_EQ(again->Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, LocalTimesKeepTheirInstantAcrossBothClockChanges)
{
    // Pairs a zone rule with the UTC instant at which its clocks move. For the first row, 02:00
    // standard time at UTC+1 on the last Sunday of March is 01:00 UTC.
    struct Change {
        const char* zone;
        DateTime atUtc;
    } changes[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc)},
        {"CET-1CEST,M3.5.0,M10.5.0/3", DateTime(2024, 10, 27, 1, 0, 0, DateTimeKind::Utc)},
        {"EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 3, 10, 7, 0, 0, DateTimeKind::Utc)},
        {"EST5EDT,M3.2.0,M11.1.0", DateTime(2024, 11, 3, 6, 0, 0, DateTimeKind::Utc)},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2024, 10, 5, 16, 0, 0, DateTimeKind::Utc)},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", DateTime(2024, 4, 6, 16, 0, 0, DateTimeKind::Utc)},
        {"LHST-10:30LHDT-11,M10.1.0,M4.1.0", DateTime(2024, 4, 6, 15, 0, 0, DateTimeKind::Utc)}, // half an hour
    };
    for (const Change& change : changes) {
        LocalZone zone(change.zone);
        // Walks two hours to either side of the change in quarter hours, a step fine enough to
        // land inside the half-hour shift as well.
        for (int minutes = -120; minutes <= 120; minutes += 15) {
            const DateTime instant = change.atUtc.AddSeconds(minutes * 60.0);
            const std::string text = instant.ToLocalTime().ToIsoString();
            const std::optional<DateTime> read = DateTime::ParseIso(text);
            ASSERT_TRUE(read) << text;
            EXPECT_EQ(read->ToUniversalTime().Ticks(), instant.Ticks()) << change.zone << " " << text;
            EXPECT_EQ(read->ToIsoString(), text) << change.zone;
            // Adding a minute to the local value must move the instant by one minute. In a
            // repeated hour this holds only if the value still knows which of the two passes it
            // belongs to.
            EXPECT_EQ(read->AddSeconds(60).ToUniversalTime().Ticks(), instant.AddSeconds(60).Ticks()) << text;
        }
    }

    LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 00:30 UTC plus two summer hours and 01:30 UTC plus one winter hour both read 02:30 on the
    // wall, so the offset alone tells them apart.
    EXPECT_EQ(DateTime(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc).ToLocalTime().ToIsoString(),
              "2024-10-27T02:30:00+02:00");
    EXPECT_EQ(DateTime(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc).ToLocalTime().ToIsoString(),
              "2024-10-27T02:30:00+01:00");
    // A local time given by its wall clock alone is taken as the later of the repeated hour.
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local).ToIsoString(), "2024-10-27T02:30:00+01:00");
}

TEST(DateTimeTest, RefusesTextThatIsNotADateTime)
{
    // Covers impossible dates, a wrong separator, missing seconds, a bare decimal point, an offset
    // without a colon and trailing characters. Seven fraction digits are the finest a tick can
    // hold, so eight are refused; the much longer fraction would not even fit in a 64-bit integer.
    for (const char* text : {"", "2024-02-30T00:00:00", "2023-02-29T00:00:00", "2024-13-01T00:00:00",
                             "2024-01-01T24:00:00", "2024-01-01 10:00:00", "2024-01-01T10:00", "2024-01-01T10:00:00.",
                             "2024-01-01T10:00:00.12345678", "2024-01-02T03:04:05.12219999999999999999999",
                             "2024-01-01T10:00:00+0200", "2024-01-01T10:00:00Zx", "0000-01-01T00:00:00", "yesterday"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST(DateTimeTest, CalendarParts)
{
    const DateTime leapDay(2024, 12, 31, 13, 14, 15);
    EXPECT_EQ(leapDay.Year(), 2024);
    EXPECT_EQ(leapDay.Month(), 12);
    EXPECT_EQ(leapDay.Day(), 31);
    EXPECT_EQ(leapDay.DayOfYear(), 366);
    EXPECT_EQ(leapDay.Hour(), 13);
    EXPECT_EQ(leapDay.Minute(), 14);
    EXPECT_EQ(leapDay.Second(), 15);
    // 31 days of January, 28 of February and 1 of March make 60 in a common year.
    EXPECT_EQ(DateTime(2023, 3, 1, 0, 0, 0).DayOfYear(), 60);
    EXPECT_EQ(DateTime::MinValue().Year(), 1);
    EXPECT_EQ(DateTime::MinValue().DayOfYear(), 1);
    EXPECT_DOUBLE_EQ(leapDay.AddSeconds(90.5).SecondsSince(leapDay), 90.5);
    // 13:14:15 plus eleven hours is 00:14:15 on the first of January.
    EXPECT_EQ(leapDay.AddSeconds(11 * 3600).Year(), 2025);
    // The constructor throws on an impossible date, whereas ParseIso answers the same date with an
    // empty optional.
    EXPECT_THROW(DateTime(2023, 2, 29, 0, 0, 0), std::invalid_argument);
}

}
