/*
 * Follows a fight from the answer that names its report to the report that pays for it. Both the
 * notes of unplayed fights and the payments that wait for them lie in the player's state, keyed by
 * report id. Taking a note and paying what is owed are separate steps, and neither checks the
 * other.
 */
#include "standin/OwnFights.h"

#include "platform/data/Strings.h"
#include "standin/Drops.h"
#include "standin/Handler.h"

namespace standin {

const std::vector<OwnFight>& ownFights() {
  static const std::vector<OwnFight> kFights = {
      {"ArenaService.pveTest", "pk_id", "a trial fight"},
      {"ArenaService.pvpTest", "pk_id", "a trial fight"},
      {"BiaojuService.hijack", "pkId", "a robbery of another's cart"},
      {"ChampionService.championMatch", "record", "an arena challenge"},
      {"FriendService.pvpFriend", "pk_id", "a spar with a friend"},
      {"GirlService.doPk", "pk_id", "a rescue's stage"},
      {"GuanqiaService.play", "pk_id", "a roaming boss"},
      {"InnService.npc", "pk_id", "an inn troublemaker"},
      {"LadderService.ladderMatch", "report_id", "a ladder challenge"},
      {"StoryService.playStory", "pk_id", "a story stage"},
      {"TeamInstanceService.fight", "pk_id", "a team instance's fight"},
      {"TowerService.challenge", "pk_id", "a pagoda floor"},
      {"TowerService.goGrap", "report_id", "a pagoda room taken from its keeper"},
      {"WorldBossService.fighting", "pk_id", "an attack on the world boss"},
      {"XiangyangService.fight", "pk_id", "a city defence's fight"},
      {"ZhixianService.shaizi", "event.param.pk_id", "a side quest board's fight"},
  };
  return kFights;
}

namespace fights {
namespace {

// Lists use up no key, wherever they stand: for "event.param.pk_id", a list of two events gives
// the ids of both. A missing key ends that branch quietly, and ids of 0 or less are passed over.
void collect(const Value& value, const std::vector<std::string>& keys, size_t at, std::vector<int>& found) {
  if (value.isList()) {
    for (const Value& member : value) collect(member, keys, at, found);
  } else if (at == keys.size()) {
    if (const int id = value.toInt(); id > 0) found.push_back(id);
  } else if (value.isObject()) {
    collect(value[keys[at]], keys, at + 1, found);
  }
}

std::string notePath(int reportId) { return concat("fought.", reportId); }
std::string owedPath(int reportId) { return concat("owedAtReport.", reportId); }

}  // namespace

void noteFought(Call& call, const Value& content) {
  for (const OwnFight& fight : ownFights()) {
    if (call.name != fight.request) continue;
    std::vector<int> reports;
    collect(content, split(fight.path, "."), 0, reports);
    // Notes are counted, so a report named twice can be taken twice.
    for (const int report : reports) call.player().add(notePath(report), 1);
  }
}

bool takeFought(Call& call, int reportId) {
  const std::string path = notePath(reportId);
  if (call.player().get(path).toInt() <= 0) return false;
  // The last one removes the path, so that played reports do not gather in the state.
  if (call.player().add(path, -1) <= 0) call.player().erase(path);
  return true;
}

// A report holds one payment; owing again replaces it.
void oweAtReport(Call& call, int reportId, const Value& pay) { call.player().set(owedPath(reportId), pay); }

void payOwed(Call& call, int reportId) {
  const std::string path = owedPath(reportId);
  const Value pay = call.player().get(path);
  if (!pay.isObject()) return;
  // Erased before it is paid, so a second call finds nothing. Sums are added before values are
  // set, so at a path named in both the set value stands.
  call.player().erase(path);
  for (const auto& [at, amount] : pay["add"].entries()) call.player().add(at, amount.toNumber());
  for (const auto& [at, value] : pay["set"].entries()) call.player().set(at, value);
  drops::move(call, pay["drops"]);
}

}  // namespace fights
}  // namespace standin
