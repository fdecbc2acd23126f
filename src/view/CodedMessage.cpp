/*
 * Splits a server message at "@" and reads its fields by position into a CodedMessage.
 */
#include "view/CodedMessage.h"

#include "platform/data/Strings.h"

namespace {

// Starts at 1, because the leading "@" leaves field 0 empty.
enum Field { kText = 1, kOkImage, kCancelImage, kAction, kGold, kFieldCount };

std::string buttonName(const std::string& field) {
  static constexpr const char* kNames[] = {"", "", "no", "goGold", "dd", "buy"};
  const int index = toInt(field);
  // 2 gives "no"; 0, 1 and numbers outside the table give an empty name.
  return index >= 0 && index < std::ssize(kNames) ? kNames[index] : "";
}

}  // namespace

CodedMessage CodedMessage::parse(const std::string& message) {
  std::vector<std::string> fields = split(message, "@");
  // Has to be read before resize() adds empty fields: a message without an action must leave it
  // unset, not turn it into 0, which is TopUp.
  const bool hasAction = fields.size() > kAction;
  fields.resize(kFieldCount);

  CodedMessage coded{fields[kText], buttonName(fields[kOkImage]), buttonName(fields[kCancelImage])};
  if (!hasAction) return coded;
  coded.action = static_cast<Action>(toInt(fields[kAction]));
  // Actions 4 to 8 have a price. Their text "a|b" is split into a before the price and b after it.
  coded.isGoldForm = coded.action >= Action::BuyCelebrityExchange && coded.action <= Action::ClearStaminaCooldown;
  if (coded.isGoldForm) {
    const std::vector<std::string> lines = split(fields[kText], "|");
    coded.text = lines[0];
    coded.textAfterGold = lines.size() > 1 ? lines[1] : "";
    coded.gold = toInt(fields[kGold]);
  }
  return coded;
}
