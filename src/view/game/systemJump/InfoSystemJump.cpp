/*
 * Turns a link into show data and back, with its whole chain of ways back, each link tagged with a
 * class name by which it is recognised.
 */
#include "view/game/systemJump/InfoSystemJump.h"

#include "platform/data/Strings.h"

namespace {
constexpr char kClassName[] = "InfoSystemJump";
}  // namespace

Ref<InfoSystemJump> InfoSystemJump::fromData(const Value& showData) {
  if (showData.className() != kClassName) return nullptr;
  // The recursion ends at a link without a way back: toData writes an empty Value there, which has
  // no matching class name and so gives null.
  auto jump = make<InfoSystemJump>(showData["key"].toString(), showData["data"], fromData(showData["from"]));
  jump->fromSceneType = showData["fromSceneType"].toString();
  return jump;
}

Value InfoSystemJump::toData() const {
  return Value::object({{"key", key},
                        {"data", data},
                        {"from", from ? from->toData() : Value()},
                        {"fromSceneType", fromSceneType}})
      .setClassName(kClassName);
}

// For "baoshi_hecheng", 0 gives "baoshi", 1 gives "hecheng" and 2 the empty string.
std::string InfoSystemJump::word(size_t index) const {
  const std::vector<std::string> words = split(key, "_");
  return index < words.size() ? words[index] : std::string();
}
