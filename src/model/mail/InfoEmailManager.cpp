/*
 * Loads and saves one player's entries in the mail file, which has a section for read marks and
 * one for letters, each keyed by player id. Saving rebuilds the file's value around the one
 * changed entry, so the entries of other players on the device survive.
 */
#include "model/mail/InfoEmailManager.h"

#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"

namespace {

constexpr char kFileName[] = "emailFile.data";
constexpr char kReadMarks[] = "sys";
constexpr char kLetters[] = "msg";

// Keyed by text, so that a small id never turns the object into a list.
Value with(const Value& object, const std::string& key, Value member) {
  return Value::object(object.entries()).set(key, std::move(member));
}

}  // namespace

InfoEmailManager::InfoEmailManager() : playerKey_(std::to_string(playerId())) {
  const Value file = UserFile::getFile(kFileName);
  readMarks_ = file[kReadMarks][playerKey_];
  // Missing read marks stand for a player without an entry. Both sections then get an empty one;
  // msg is still blank here, so a blank letter is written.
  if (readMarks_.isNull()) {
    saveEntry(kReadMarks, Value::object());
    saveMsg();
    return;
  }
  const Value& letter = file[kLetters][playerKey_];
  msg = {letter["name"].toString(), letter["title"].toString(), letter["desc"].toString()};
}

void InfoEmailManager::saveMsg() const {
  saveEntry(kLetters, Value::object({{"name", msg.name}, {"title", msg.title}, {"desc", msg.desc}}));
}

void InfoEmailManager::saveSys(int id, int time) {
  // The copy in memory changes too, so getSys gives the new time at once.
  readMarks_ = with(readMarks_, std::to_string(id), time);
  saveEntry(kReadMarks, readMarks_);
}

void InfoEmailManager::saveEntry(const char* section, Value entry) const {
  const Value file = UserFile::getFile(kFileName);
  // Works from the inside out: the entry goes into its section, then the section into the file.
  UserFile::saveFile(with(file, section, with(file[section], playerKey_, std::move(entry))), kFileName);
}
