/*
 * Converts millisecond times to calendar fields through Qt, and fields back to times through
 * std::chrono. The local conversions shift the time by the zone's offset and reuse the UTC ones.
 * Times are clamped before they reach Qt.
 */
#include "platform/data/Date.h"

#include <QDateTime>
#include <algorithm>

namespace {

// Some 30,000 years: as far as the calendar types reach.
constexpr std::int64_t kFarthestTime = 950'000'000'000'000;

std::int64_t withinCalendar(std::int64_t time) { return std::clamp(time, -kFarthestTime, kFarthestTime); }
std::int64_t offsetAt(std::int64_t time) { return std::chrono::milliseconds(Date::zoneOffset(time)).count(); }

}  // namespace

Date Date::local(std::int64_t time) { return utc(withinCalendar(time) + offsetAt(time)); }

Date Date::utc(std::int64_t time) {
  const QDateTime moment = QDateTime::fromMSecsSinceEpoch(withinCalendar(time), Qt::UTC);
  const QDate date = moment.date();
  const QTime clock = moment.time();
  // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0.
  return {date.year(),    date.month(),   date.day(),   clock.hour(),
          clock.minute(), clock.second(), clock.msec(), date.dayOfWeek() % 7};
}

std::chrono::minutes Date::zoneOffset(std::int64_t time) {
  return std::chrono::minutes(QDateTime::fromMSecsSinceEpoch(withinCalendar(time)).offsetFromUtc() / 60);
}

std::int64_t Date::toLocalTime() const {
  const std::int64_t asIfUtc = toUtcTime();
  // The offset depends on the UTC time being sought, so a first guess finds the offset to use.
  // Where +1 h becomes +2 h at 01:00 UTC, local 01:30 first gives 23:30, whose offset of 1 h
  // yields the right 00:30.
  return asIfUtc - offsetAt(asIfUtc - offsetAt(asIfUtc));
}

std::int64_t Date::toUtcTime() const {
  namespace chrono = std::chrono;
  // Adding months carries into the year: month 13 becomes the next January, month 0 the previous
  // December.
  const chrono::year_month yearAndMonth =
      chrono::year(year) / chrono::January + chrono::months(month) - chrono::months(1);
  // Counting days from the first of the month lets day, hour and smaller fields overflow or be
  // negative.
  const auto time = chrono::sys_days(yearAndMonth / 1) + chrono::days(day) - chrono::days(1) + chrono::hours(hour) +
                    chrono::minutes(minute) + chrono::seconds(second) + chrono::milliseconds(millisecond);
  return time.time_since_epoch().count();
}
