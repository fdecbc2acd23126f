/*
 * Answers from one record in memory, which store() binds to the file of the current server and
 * player and reads again when that file name changes. Whoever uses it has to call saveHash before
 * another login, since store() then replaces the record.
 */
#include "view/ui/forge/wash/XilianLockHash.h"

#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"

namespace {

struct Store {
  std::string fileName;
  Value locks;
};

// The store of whoever is logged in now.
Store& store() {
  Store& bound = singleton<Store>();
  const std::string fileName = concat("xilianLockHashData", ConfigManager::Login_server_id, playerId(), ".xilian");
  if (bound.fileName != fileName) {
    // Without a stored object, as before the first save, the locks start empty.
    const Value saved = UserFile::getFile(fileName)["dic"];
    bound = {fileName, saved.isObject() ? saved : Value::object()};
  }
  return bound;
}

}  // namespace

bool XilianLockHash::isLocked(int itemId, int row) { return store().locks[itemId][row].toBool(); }

void XilianLockHash::setLocked(int itemId, int row, bool locked) {
  Value rows = store().locks[itemId];
  store().locks.set(itemId, rows.set(row, locked));
}

void XilianLockHash::releaseAll(int itemId) { store().locks.set(itemId, Value::object()); }

void XilianLockHash::saveHash() { UserFile::saveFile(Value::object({{"dic", store().locks}}), store().fileName); }
