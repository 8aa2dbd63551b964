// Calendar arithmetic for LocalDateTime: ticks of 100 ns since 0001-01-01, text form.
#include <cstdio>

#include "platform/services.h"

namespace platform {
namespace {

// Converts between calendar fields, a single tick count and text. Ticks and FromTicks split the
// work at the day: the civil-date helpers handle the date and plain division the time of day.
// Parse checks every field, FromTicks clamps its input, and Ticks takes the fields as they are.
// Fractions of a second are lost in FromTicks.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// 9999-12-31T23:59:59.9999999, the last representable moment.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

bool IsLeap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12 because it indexes the table; Parse tests that before calling.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days since 0001-01-01 (proleptic Gregorian), after H. Hinnant's days_from_civil.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // The year is counted from March, which puts the leap day last, so January and February belong
  // to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Gives the day within that March-based year: 0 for 1 March, 306 for 1 January.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01; Hinnant counts from 1970-01-01 minus 719468.
  return era * 146097 + doe - 719468 + 719162;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  // Undoes the offset above: day 0 becomes 306, which works out below as 1 January of year 1.
  const int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing. On an era's last day, 146096, they leave
  // 145999 and so year 399; without the final term it would be 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The caller must ensure the range lies inside the text. Accepting digits only also rules out
// signs and spaces.
bool ReadDigits(const std::string& text, size_t at, size_t count, int& out) {
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

int64_t LocalDateTime::Ticks() const {
  const int64_t days = DaysFromCivil(year, month, day);
  const int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  return days * kTicksPerDay + seconds * kTicksPerSecond;
}

LocalDateTime LocalDateTime::FromTicks(int64_t ticks) {
  // Stored ticks come back from saved text; out-of-range values are clamped, never wrapped.
  if (ticks < 0) ticks = 0;
  if (ticks > kMaxTicks) ticks = kMaxTicks;
  LocalDateTime out;
  CivilFromDays(ticks / kTicksPerDay, out.year, out.month, out.day);
  const int64_t seconds = (ticks % kTicksPerDay) / kTicksPerSecond;
  out.hour = static_cast<int>(seconds / 3600);
  // For 45296 seconds the three lines give 12, 34 and 56.
  out.minute = static_cast<int>(seconds / 60 % 60);
  out.second = static_cast<int>(seconds % 60);
  return out;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
  // The length is tested first, which makes the fixed positions valid and refuses suffixes such as
  // "Z" or fractions.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  LocalDateTime t;
  if (!ReadDigits(text, 0, 4, t.year) || !ReadDigits(text, 5, 2, t.month) || !ReadDigits(text, 8, 2, t.day) ||
      !ReadDigits(text, 11, 2, t.hour) || !ReadDigits(text, 14, 2, t.minute) ||
      !ReadDigits(text, 17, 2, t.second)) {
    return std::nullopt;
  }
  // Hours, minutes and seconds need no lower bound, since ReadDigits cannot yield a negative
  // number.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

std::string LocalDateTime::ToString() const {
  char buffer[32];
  // Zero padding gives the 19 characters Parse expects for years 1 to 9999.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return buffer;
}

}  // namespace platform
