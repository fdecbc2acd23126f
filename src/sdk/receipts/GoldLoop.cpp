/*
 * Posts one notice a visit and moves on after kPace without waiting for the answer, which names
 * the entry to remove.
 */
#include "sdk/receipts/GoldLoop.h"

#include "server/PHPPlatformServer.h"

namespace {

enum Member { kId, kAddress, kFields, kTries };

constexpr Duration kPace = 4s;
constexpr int kTriesInTwoDays = 43200;

}  // namespace

void GoldLoop::visit(const Value& entry) {
  Value::List entries = read();
  const int tries = entry[kTries].toInt() + 1;
  if (tries >= kTriesInTwoDays) {
    // The cursor is one past this entry. At 3 it drops to 2, entry 2 goes, and `start` visits the
    // one that moved into its place.
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(--cursor_));
    write(entries);
    return start();
  }
  entries.at(cursor_ - 1).set(kTries, tries);
  write(entries);

  Form form;
  for (const auto& [name, value] : entry[kFields].entries()) form.emplace_back(name, value.toString());
  PHPPlatformServer(guard([this](const std::string& text) {
    delConfirmed(text);
  })).sendData(entry[kAddress].toString(), form);
  visitAfter(kPace);
}
