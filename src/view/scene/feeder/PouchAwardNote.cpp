/*
 * Keeps one pouch award in a file together with the player's id, and a flag in memory that
 * separates this run's note from one left by an earlier run.
 */
#include "view/scene/feeder/PouchAwardNote.h"

#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"

namespace feeder {
namespace {

constexpr char kFile[] = "pouchAward";

bool& heldThisRun() {
  static bool held = false;
  return held;
}

}  // namespace

void PouchAwardNote::keep(const DropRecord& award) {
  heldThisRun() = true;
  UserFile::saveFile(Value::object({{"uid", playerId()}, {"award", award.toValue()}}), kFile);
}

void PouchAwardNote::told() {
  heldThisRun() = false;
  if (UserFile::hasFile(kFile)) UserFile::deleteFile(kFile);
}

std::optional<DropRecord> PouchAwardNote::takeLeftUntold() {
  if (heldThisRun()) return std::nullopt;
  const Value note = UserFile::getFile(kFile);
  // Another player's, who logged in on this device, waits for him.
  if (!note.isObject() || note["uid"].toInt() != playerId() || note["award"].isNull()) return std::nullopt;
  // The note is already read into memory, so deleting the file first loses nothing.
  told();
  return DropRecord(note["award"]);
}

}  // namespace feeder
