/*
 * Keeps the number of calls as the length of a list in the player's file, beside the time of the
 * last.
 */
#include "view/ui/friend/FriendCalls.h"

#include "core/storage/UserFile.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"

namespace {

constexpr size_t kCallsBeforePause = 3;
constexpr double kPauseMs = 24 * 60 * 60 * 1000;

}  // namespace

bool FriendCalls::take(int uid, int64_t now) {
  const std::string fileName = concat("NullShowPanel_Key", uid);
  const Value record = UserFile::getFile(fileName);
  size_t calls = record["arr"].size();
  if (calls >= kCallsBeforePause) {
    if (now - record["time"].toNumber() < kPauseMs) return false;
    // After the pause the count starts again, so this call is stored as the first of three.
    calls = 0;
  }
  UserFile::saveFile(Value::object({{"arr", Value::List(calls + 1, "add")}, {"time", now}, {"uid", uid}}), fileName);
  return true;
}
