/*
 * Keeps one award note in a single user file, so a newer note replaces the older. The note carries
 * the player's id and shrinks in steps: first its fight part is emptied, then the whole file goes
 * when it is told or taken back.
 */
#include "view/scene/battle/InnAwardNote.h"

#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"

namespace {

constexpr char kFile[] = "innAward";

Value listOf(const DropList& drops) {
  Value list = Value::list();
  for (const DropRecord& drop : drops) list.push(drop.toValue());
  return list;
}

}  // namespace

void InnAwardNote::keep(const Value& inn, const DropList& fight, const Value& guest) {
  UserFile::saveFile(Value::object({{"uid", playerId()}, {"inn", inn}, {"fight", listOf(fight)}, {"guest", guest}}),
                     kFile);
}

void InnAwardNote::fightAwardTold() {
  Value note = UserFile::getFile(kFile);
  // A fight part that is already empty returns here, which saves writing the same note again.
  if (!note.isObject() || note["fight"].empty()) return;
  note.set("fight", Value::list());
  UserFile::saveFile(note, kFile);
}

void InnAwardNote::forget() {
  if (UserFile::hasFile(kFile)) UserFile::deleteFile(kFile);
}

std::optional<InnAwardNote::Left> InnAwardNote::takeLeftUntold() {
  const Value note = UserFile::getFile(kFile);
  // Another player's, who logged in on this device, waits for him.
  if (!note.isObject() || note["uid"].toInt() != playerId() || !note["inn"].isObject()) return std::nullopt;
  forget();
  return Left{.fight = DropList(note["fight"]), .inn = note["inn"], .guest = note["guest"]};
}
