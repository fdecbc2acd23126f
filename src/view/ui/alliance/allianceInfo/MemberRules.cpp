/*
 * Three independent functions that keep no state: each works from its arguments, and lastLogin
 * also from the language texts.
 */
#include "view/ui/alliance/allianceInfo/MemberRules.h"

#include <algorithm>

#include "core/Lan.h"

namespace MemberRules {

namespace {

constexpr int kNowText = 34069;
constexpr int kHoursText = 34071;
constexpr int kTodayText = 34072;
constexpr int kDaysText = 34073;
constexpr int kMonthsText = 34074;

}  // namespace

// Divisions round down: 23 hours read as today, 47 as 1 day, 719 as 29 days and 720 as 1 month, a
// month being thirty days. Negative hours give no text.
std::string lastLogin(int hours) {
  if (hours < 0) return {};
  if (hours == 0) return Lan::t(kNowText);
  if (hours < 12) return concat(hours, Lan::t(kHoursText));
  if (hours < 24) return Lan::t(kTodayText);
  const int days = hours / 24;
  if (days < 30) return concat(days, Lan::t(kDaysText));
  return concat(days / 30, Lan::t(kMonthsText));
}

std::vector<Entry> menuFor(int myJob, int rowJobId, const std::string& rowJob, const std::string& leaderJobName) {
  std::vector<Entry> entries{Entry::View, Entry::Mail, Entry::Friend};
  if (myJob == AllianceJobs::kLeader) {
    entries.push_back(Entry::Fire);
    // A deputy can only be dismissed and others only appointed, so the menu never holds both
    // entries.
    entries.push_back(rowJobId == AllianceJobs::kDeputy ? Entry::Dismiss : Entry::Appoint);
    entries.push_back(Entry::Transfer);
  } else if (myJob == AllianceJobs::kDeputy && rowJob != leaderJobName) {
    entries.push_back(Entry::Fire);
  }
  return entries;
}

std::optional<Value> rewrite(const Value& members, int uid, Change change, const std::string& jobName,
                             int contribution) {
  Value::List rows = members.toList();
  const auto found = std::ranges::find_if(rows, [uid](const Value& row) { return row["uid"].toInt() == uid; });
  if (found == rows.end()) return std::nullopt;
  switch (change) {
    case Change::Removed: rows.erase(found); break;
    case Change::Deputy:
    case Change::Member:
      found->set("job", jobName);
      // Job name and id change together, because menuFor reads the id for appointing and the name
      // for a deputy's right to fire.
      found->set("job_id", change == Change::Deputy ? AllianceJobs::kDeputy : AllianceJobs::kMember);
      break;
    // Added to the old value, so 120 with 30 becomes 150 and a negative amount lowers it.
    case Change::Contribution: found->set("contribute", (*found)["contribute"].toInt() + contribution); break;
  }
  return Value::list(std::move(rows));
}

}  // namespace MemberRules
