/*
 * Keeps each text's record in a shared table; a text declared with an empty record reads like one
 * never declared.
 */
#include "ui/base/ClockOf.h"

#include "ui/base/DeclaredSet.h"

namespace {

struct Records : DeclaredValues<std::string> {};

}  // namespace

void ClockOf::declare(DisplayObject& text, std::string record) { singleton<Records>().set(text, std::move(record)); }

std::string ClockOf::record(const DisplayObject& text) {
  const std::string* record = singleton<Records>().find(text);
  return record ? *record : std::string();
}
