// The account's store receipts, sent to the game server until it confirms them. An entry is [id, receipt, tries].
#pragma once

#include "sdk/receipts/PendingQueue.h"

class ChainAdGoldPoll : public PendingQueue {
 public:
  // Each access turns the queue to the account of the current login.
  static ChainAdGoldPoll& instance();
  ChainAdGoldPoll() : PendingQueue(File::Receipts) {}

  void add(const std::string& id, const std::string& receiptJson = {}) { append(Value::list({id, receiptJson, 0})); }
  // Counts one more try.
  void addNum(const std::string& id);

 private:
  void visit(const Value& entry) override;
};
