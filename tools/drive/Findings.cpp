/*
 * Runs the guards over the current screen and turns their faults into findings on standard error,
 * each told once. `guard` passes each fault to `record`, which has `objectAndRule` split it and
 * looks the pieces up in `told_`; only a new combination is counted, photographed and printed.
 * `kept` and `takeUp` carry the count, the first finding and the clocks over a restart, but not
 * `told_`, so a repeat in the next process is told and counted again.
 */
#include "drive/Findings.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string_view>

#include "core/scene/SystemEventManager.h"
#include "drive/Guards.h"
#include "drive/Journey.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"

namespace drive {

namespace {

// On unless VELMORA_CLOCKS=0.
bool watchesClocks(DataMode data) {
  const char* asked = std::getenv("VELMORA_CLOCKS");
  // Only the exact text "0" turns the watch off; an unset or empty variable leaves it on.
  return data != DataMode::kWidest && data != DataMode::kFull && !(asked && std::string_view(asked) == "0");
}

}  // namespace

Findings::Findings(std::string kind, uint64_t seed, std::string run, DataMode data)
    : kind_(std::move(kind)), seed_(seed), run_(std::move(run)), watchesClocks_(watchesClocks(data)) {}

void Findings::guard(const std::string& screen, int step) {
  for (const auto& [name, report] : {std::pair{"controls", checkControls()}, {"layout", checkLayout()}}) {
    for (const std::string& fault : report.faults) record(screen, step, name, fault);
  }
  if (watchesClocks_) {
    for (const std::string& fault : clocks_.look()) record(screen, step, "clocks", fault);
  }
}

Value Findings::kept() const {
  return Value::object({{"count", count_}, {"first", first_}, {"clocks", clocks_.kept()}});
}

void Findings::takeUp(const Value& kept) {
  count_ += kept["count"].toInt();
  // The count adds up, but a finding already made in this process keeps its place as the first.
  if (first_.empty()) first_ = kept["first"].toString();
  clocks_.takeUp(kept["clocks"]);
}

void Findings::record(const std::string& screen, int step, const std::string& guard, const std::string& fault,
                      const std::string& where) {
  const auto [object, rule] = objectAndRule(fault);
  // The key leaves out the fault's figures, so the same rule broken by 3 and later by 7 on one
  // object and screen is told once, with the first figures.
  if (!told_.insert(concat(screen, "\t", object, "\t", guard, ": ", rule)).second) return;
  // After `takeUp` has brought a count above zero, this is skipped and the earlier process's first
  // finding stands.
  if (count_++ == 0)
    first_ = concat("gesture ", step, " on ", screen, ": ", fault,
                    where.empty() ? "" : concat(" (", replaceAll(where, "\t", "; "), ")"));
  // Findings of the same step ask for the same name, since neither guard nor object is in it.
  const std::string shot = Journey::failureShot(concat(kind_, "-", run_, "-", step, ".png"));
  std::fprintf(stderr, "%s-finding\t%llu\t%d\t%s\t%s\t%s: %s\t%s\t%s%s%s\n", kind_.c_str(),
               static_cast<unsigned long long>(seed_), step, screen.c_str(), object.c_str(), guard.c_str(),
               rule.c_str(), shot.c_str(), fault.c_str(), where.empty() ? "" : "\t", where.c_str());
  std::fflush(stderr);
}

std::pair<std::string, std::string> objectAndRule(const std::string& fault) {
  // A box as the guards write it, "[x,y wxh]" in design pixels; a text in brackets is no box.
  static const std::regex box(R"( ?\[-?\d+,-?\d+ \d+x\d+\])"), quoted(R"("(?:[^"\\]|\\.)*")"),
      number(R"(\b\d+(\.\d+)?(x\d+)?\b)");
  std::smatch first;
  if (!std::regex_search(fault, first, box)) {
    // The ledger names no box: its object is the balance or the item, the first text in quotes.
    if (!std::regex_search(fault, first, quoted)) return {fault, {}};
    return {first.str(), trim(std::regex_replace(fault, number, "N"))};
  }
  const std::string object = fault.substr(0, first.position(0));
  const std::string rest = first.suffix().str();
  // Boxes go first: once numbers became N, "[0,0 80x20]" would read "[N,N N]" and no longer match.
  // So `: overlaps "5/10" [0,0 80x20] by 12` ends as `overlaps "…" by N`.
  std::string rule =
      std::regex_replace(std::regex_replace(std::regex_replace(rest, box, ""), quoted, "\"…\""), number, "N");
  rule = trim(rule.starts_with(":") ? rule.substr(1) : rule);
  return {object, rule};
}

std::string shownScreenKeys() {
  std::vector<std::string> shown;
  const SystemEventManager& screens = SystemEventManager::getInstance();
  for (const std::string& key : screens.keys()) {
    if (screens.isOnStage(key)) shown.push_back(key);
  }
  return shown.empty() ? "city" : join(shown, "+");
}

std::string runName(const std::string& suffix) {
  const char* run = std::getenv("VELMORA_WALK");
  // A name from the environment is used as it stands, without `suffix`; otherwise the result is
  // like "1280x720" or "1280x720-suffix".
  if (run && *run) return run;
  const std::string size = concat(Stage::get().stageWidth(), "x", Stage::get().stageHeight());
  return suffix.empty() ? size : concat(size, "-", suffix);
}

}  // namespace drive
