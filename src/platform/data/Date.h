// The calendar fields of a wall-clock time.
#pragma once

#include <chrono>
#include <cstdint>

struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12.
  int day = 1;    // 1 to 31.
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 4;  // 0 is Sunday. Not read when converting back.

  // Times are milliseconds since 1970.
  static Date local(std::int64_t time);
  static Date utc(std::int64_t time);
  // How far the device's zone is ahead of UTC at that time.
  static std::chrono::minutes zoneOffset(std::int64_t time);

  // A field outside its range carries over: day 32 of January is 1 February.
  std::int64_t toLocalTime() const;
  std::int64_t toUtcTime() const;

  bool operator==(const Date&) const = default;
};
