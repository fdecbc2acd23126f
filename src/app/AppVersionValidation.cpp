/*
 * Goes through the version rows in order and lets the first one that matches the running edition
 * decide. A later row for the same edition is never looked at, so the order of the rows matters.
 */
#include "app/AppVersionValidation.h"

#include "core/ConfigManager.h"
#include "core/rtools/Values.h"

namespace {

// A cell that does not read as a number counts as -1 and so matches no number from zero up.
bool holds(const Value& cell, int number) { return cell.toNumber(-1) == number; }

bool applies(const Value& row) {
  if (!holds(row[0], ConfigManager::APP_type)) return false;
  switch (ConfigManager::APP_type) {
    case 4: return holds(row[1], ConfigManager::PalMo_Market);
    case 6: return holds(row[1], ConfigManager::koear_terrace);
    // These four tell their variants apart by the same sub-type number. An edition without a case
    // here matches on the first column alone.
    case 5:
    case 7:
    case 8:
    case 10: return holds(row[1], ConfigManager::brenlo_small_type);
    default: return true;
  }
}

}  // namespace

std::optional<NewerClient> AppVersionValidation::validation(const Value& rows) {
  for (const Value& row : rows) {
    if (!applies(row)) continue;
    // Ends the search instead of trying the next row: a matching row that updateApp turns down
    // means that there is nothing to offer.
    if (!RTools::updateApp(ConfigManager::version, row[2].toString())) break;
    return NewerClient{row[3].toString(), row[2].toString()};
  }
  return std::nullopt;
}
