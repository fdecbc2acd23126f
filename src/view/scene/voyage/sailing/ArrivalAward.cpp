/*
 * Keeps one pending award for each player in a file on the device: expect writes it at departure,
 * told and tellArrived erase it.
 */
#include "view/scene/voyage/sailing/ArrivalAward.h"

#include "core/Lan.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Value.h"
#include "ui/award/CAwardShow.h"

namespace {

constexpr char kFileName[] = "voyageAward.data";
constexpr int kRewardText = 9072;

std::string playerKey() { return std::to_string(playerId()); }

// The file holds an entry per player, so it is read whole and just this player's entry is changed.
// A null drop erases that entry, and nothing is saved if there was none.
void keep(const Value& drop) {
  const Value file = UserFile::getFile(kFileName);
  Value kept = Value::object(file.isObject() ? file.entries() : std::vector<Value::Entry>{});
  if (drop.isNull()) {
    if (!kept.has(playerKey())) return;
    kept.erase(playerKey());
  } else {
    kept.set(playerKey(), drop);
  }
  UserFile::saveFile(kept, kFileName);
}

}  // namespace

void ArrivalAward::expect(const Value& drop) { keep(drop.empty() ? Value() : drop); }

void ArrivalAward::told() { keep(Value()); }

bool ArrivalAward::tellArrived() {
  const Value drop = UserFile::getFile(kFileName)[playerKey()];
  if (drop.isNull() || drop.empty()) return false;
  // Forgotten before it is shown, so that a second call does not tell it again.
  keep(Value());
  tell(drop);
  return true;
}

void ArrivalAward::tell(const Value& drop) {
  CAwardShow::show(DropList(drop), {.txt = Lan::t(kRewardText, "#E60000")});
}
