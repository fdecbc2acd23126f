/*
 * Keeps the client's records as AMF3 files, which are read and written through getFile() and
 * saveFile() under a path from pathOf(). A record with a secret is split between its file and
 * SecureStore, with the file name as the key, and joined again on reading. The functions for the
 * account, the settings and the payment queues choose a file name and convert the type. A record
 * that can't be read comes back as null, while the readers that take a whole path throw.
 */
#include "core/storage/UserFile.h"

#include <stdexcept>

#include "core/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/data/Amf3.h"
#include "platform/data/Encoding.h"
#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/SecureStore.h"

namespace {

constexpr char kSettingFile[] = "setting.data";
constexpr char kReceiptFile[] = "goldQ7.data";
constexpr char kNoticeFile[] = "goldLoop.data";
constexpr char kPublisherFile[] = "goldPM.data";
constexpr char kPasswordField[] = "pass";

// Names hold ids that servers send. Spelling the separators out keeps every name one file of the storage folder.
std::string pathOf(const std::string& fileName) {
  std::string flat;
  for (const char c : fileName) flat += c == '/' || c == '\\' || c == '\0' ? percentEncode({&c, 1}) : std::string(1, c);
  // A name that can't be joined gives an empty path, which saveFile() tests for before it writes.
  return Files::joinInside(Folders::storage(), flat).value_or("");
}

// For an APP_type of 3 the name is "3_user.data", so each edition has its own account. The same
// name is the key of the password in SecureStore.
std::string accountFile() { return concat(ConfigManager::APP_type, "_user.data"); }

template <class T>
T orThrow(std::optional<T> content, const std::string& path) {
  if (!content) throw std::runtime_error("cannot read " + path);
  return std::move(*content);
}

}  // namespace

Value UserFile::getFile(const std::string& fileName) {
  // A failed read becomes empty bytes and then fails to decode, so callers have a single null to
  // test for.
  return Amf3::decode(Files::read(pathOf(fileName)).value_or(Bytes())).valueOr(nullptr);
}

bool UserFile::saveFile(const Value& data, const std::string& fileName) {
  const std::string path = pathOf(fileName);
  if (path.empty() || !Files::write(path, Amf3::encode(data))) {
    Log::line("cannot save " + fileName);
    return false;
  }
  // Runs after each successful write, so that a file that has just been replaced is excluded too.
  Files::excludeFromBackup(path);
  return true;
}

bool UserFile::hasFile(const std::string& fileName) { return Files::isFile(pathOf(fileName)); }

void UserFile::deleteFile(const std::string& fileName) {
  if (hasFile(fileName)) Files::remove(pathOf(fileName));
}

// A null record is returned untouched, so a missing file never turns into an object that holds
// nothing but a secret.
Value UserFile::getFileWithSecret(const std::string& fileName, const std::string& field) {
  Value data = getFile(fileName);
  // A file of an earlier version holds the secret itself.
  if (data.isObject() && !data[field].toBool()) data.set(field, SecureStore::get(fileName).value_or(""));
  return data;
}

bool UserFile::saveFileWithSecret(Value data, const std::string& fileName, const std::string& field) {
  const std::string secret = data[field].toString();
  // An empty secret has to remove the stored one, or the next getFileWithSecret() would see "" in
  // the file and bring the old secret back.
  if (secret.empty()) SecureStore::remove(fileName);
  const bool secretKept = secret.empty() || SecureStore::set(fileName, secret);
  if (!secretKept) Log::line("cannot protect the secret of " + fileName);
  // The file is written even when the store refused the secret, and still with "" in its place.
  // The answer is then false although the other fields were saved.
  return saveFile(data.set(field, ""), fileName) && secretKept;
}

std::string UserFile::getFileTxt(const std::string& path) { return orThrow(Files::readText(path), path); }

Bytes UserFile::getFileByteArray(const std::string& path) { return orThrow(Files::read(path), path); }

bool UserFile::hasUserData() { return hasFile(accountFile()); }

ServerItemData UserFile::getUserData() { return ServerItemData(getFileWithSecret(accountFile(), kPasswordField)); }

void UserFile::saveUserData(const ServerItemData& record) {
  saveFileWithSecret(record.toValue(), accountFile(), kPasswordField);
}

void UserFile::deleteUserData() {
  deleteFile(accountFile());
  // deleteFile() removes only the file, so the password needs this second call.
  SecureStore::remove(accountFile());
}

ServerData UserFile::getSetting() { return ServerData(getFile(kSettingFile)); }

void UserFile::saveSetting(const ServerData& record) { saveFile(record.toValue(), kSettingFile); }

// The prefix goes before the fixed name and so gives each prefix its own queue: "7_" leads to
// "7_goldQ7.data".
Value::List UserFile::getGoldQ7(const std::string& prefix) { return getFile(prefix + kReceiptFile).toList(); }

void UserFile::setGoldQ7(const Value::List& list, const std::string& prefix) { saveFile(list, prefix + kReceiptFile); }

Value::List UserFile::getGoldLoop(const std::string& prefix) { return getFile(prefix + kNoticeFile).toList(); }

void UserFile::setGoldLoop(const Value::List& list, const std::string& prefix) { saveFile(list, prefix + kNoticeFile); }

Value::List UserFile::getGoldPM() { return getFile(kPublisherFile).toList(); }

void UserFile::setGoldPM(const Value::List& list) { saveFile(list, kPublisherFile); }
