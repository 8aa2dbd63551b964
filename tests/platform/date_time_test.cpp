// LocalDateTime: ticks like the 64-bit date-time values the timers store, and its text form.
#include <gtest/gtest.h>

#include "platform/services.h"

namespace platform {
namespace {

// Checks the conversion between calendar time, 64-bit ticks and text in each direction. One tick
// is 100 ns and tick 0 is midnight on 1 January of year 1, so a day is 864,000,000,000 ticks.
// Known values pin the scale down, and a walk through some two centuries then checks the calendar
// rules. The remaining tests cover text that must be refused and tick values outside the calendar.
TEST(LocalDateTime, TicksMatchKnownValues) {
  const std::pair<LocalDateTime, int64_t> cases[] = {
      {{1, 1, 1, 0, 0, 0}, 0},
      {{1, 1, 2, 0, 0, 0}, 864'000'000'000},
      {{1970, 1, 1, 0, 0, 0}, 621'355'968'000'000'000},
      {{2000, 3, 1, 0, 0, 0}, 630'874'656'000'000'000},
      {{2026, 12, 23, 12, 0, 0}, 639'336'240'000'000'000},
      {{9999, 12, 31, 23, 59, 59}, 3'155'378'975'990'000'000},
  };
  for (const auto& [time, ticks] : cases) {
    EXPECT_EQ(time.Ticks(), ticks) << time.ToString();
    const LocalDateTime back = LocalDateTime::FromTicks(ticks);
    EXPECT_EQ(back.ToString(), time.ToString());
  }
}

TEST(LocalDateTime, RoundTripsEveryDayAcrossLeapYears) {
  // Walks day by day through 1899..2101 (leap years, 1900 and 2100 that are not, 2000 that is).
  LocalDateTime day{1899, 1, 1, 23, 59, 59};
  // At one second before midnight, a day count that rounds up would land on the wrong date.
  int64_t ticks = day.Ticks();
  int feb29 = 0;
  // 203 years of 366 days are 74,298 steps, slightly more than the 74,144 real days, so the walk
  // runs on into 2102. That year has no 29 February, which leaves the count below at 49.
  for (int i = 0; i < 203 * 366; ++i) {
    const LocalDateTime t = LocalDateTime::FromTicks(ticks);
    // ASSERT stops at the first bad day, where EXPECT could report tens of thousands.
    ASSERT_EQ(t.Ticks(), ticks);
    const auto parsed = LocalDateTime::Parse(t.ToString());
    ASSERT_TRUE(parsed) << t.ToString();
    ASSERT_EQ(parsed->Ticks(), ticks);
    if (t.month == 2 && t.day == 29) {
      ++feb29;
      EXPECT_TRUE(t.year % 4 == 0 && (t.year % 100 != 0 || t.year % 400 == 0)) << t.year;
    }
    ticks += 864'000'000'000;
  }
  EXPECT_EQ(feb29, 49);  // 1904..2096 minus 1900 and 2100, plus 2000
}

TEST(LocalDateTime, ParseRefusesMalformedText) {
  // The date rules are tried at their edges: 2025 is no leap year, 1900 divides by 100 but not by
  // 400, and April has 30 days. The last text has the right length but a sign in place of a digit.
  const char* bad[] = {"",
                       "2026-12-23",
                       "2026-12-23 12:00:00",
                       "2026-13-01T00:00:00",
                       "2026-00-01T00:00:00",
                       "2025-02-29T00:00:00",
                       "1900-02-29T00:00:00",
                       "2026-04-31T00:00:00",
                       "2026-12-23T24:00:00",
                       "2026-12-23T12:60:00",
                       "2026-12-23T12:00:60",
                       "0000-01-01T00:00:00",
                       "2026-12-23T12:00:00Z",
                       "+026-12-23T12:00:00"};
  for (const char* text : bad) EXPECT_FALSE(LocalDateTime::Parse(text)) << text;
  EXPECT_TRUE(LocalDateTime::Parse("2024-02-29T23:59:59"));
  EXPECT_TRUE(LocalDateTime::Parse("2000-02-29T00:00:00"));
}

TEST(LocalDateTime, TicksOutOfRangeAreClampedNotWrapped) {
  // Anything below tick 0 becomes the first moment, and anything past the last second of year 9999
  // becomes that second.
  EXPECT_EQ(LocalDateTime::FromTicks(-5).ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(LocalDateTime::FromTicks(INT64_MAX).ToString(), "9999-12-31T23:59:59");
}

}  // namespace
}  // namespace platform
