/*
 * Walks a stored list of payments in rounds: `start` hands the entry at the cursor to the
 * subclass's `visit`, which calls visitAfter to come back to `start`. Each change reads the file,
 * edits the list and writes it back, so a list read earlier may be out of date.
 */
#include "sdk/receipts/PendingQueue.h"

#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"

namespace {

constexpr int kHighestConfirmingCode = 1;

}  // namespace

std::string PendingQueue::accountPrefix() {
  return concat(ConfigManager::Login_server_pt, "_", ConfigManager::Login_server_id, "_", ConfigManager::APP_type);
}

void PendingQueue::start() {
  // Drops the planned visit, so an `append` during the pause doesn't leave two chains running.
  stop();
  const Value::List entries = read();
  if (entries.empty()) return;
  if (cursor_ >= entries.size()) cursor_ = 0;
  visit(entries[cursor_++]);
}

void PendingQueue::del(const std::string& id) {
  Value::List entries = read();
  // The cursor stays put. If A goes from [A, B, C] after its visit, C is next and B follows when
  // the round wraps.
  if (const auto found = std::ranges::find(entries, id, idOf); found != entries.end()) entries.erase(found);
  write(entries);
}

void PendingQueue::visitAfter(Duration delay) {
  nextVisit_ = after(delay, [this] { start(); });
}

void PendingQueue::append(const Value& entry) {
  if (idOf(entry).empty()) return;
  Value::List entries = read();
  entries.push_back(entry);
  write(entries);
  start();
}

Value::List PendingQueue::read() const {
  return file_ == File::Receipts ? UserFile::getGoldQ7(prefix_) : UserFile::getGoldLoop(prefix_);
}

void PendingQueue::write(const Value::List& entries) const {
  file_ == File::Receipts ? UserFile::setGoldQ7(entries, prefix_) : UserFile::setGoldLoop(entries, prefix_);
}

int PendingQueue::countVisit(const std::string& id) {
  const auto [count, isFirst] = visits_.try_emplace(id, 0);
  return isFirst ? 0 : count->second++;
}

void PendingQueue::delConfirmed(const std::string& answerText) {
  const Value answer = Json::parseLenient(answerText).valueOr();
  // An answer without a code counts as 2, above the limit, and so removes nothing.
  if (answer["ErrorCode"].toInt(kHighestConfirmingCode + 1) > kHighestConfirmingCode || answer["OID"].isNull()) return;
  del(answer["OID"].toString());
}
