// Payment notices, posted to their addresses until they are confirmed. An entry is [id, address, fields, tries].
#pragma once

#include "sdk/receipts/PendingQueue.h"

class GoldLoop : public PendingQueue {
 public:
  // It stays with the account that was logged in at the first access, and goes on after a log-out.
  static GoldLoop& instance() { return singleton<GoldLoop>(); }
  GoldLoop() : PendingQueue(File::Notices, accountPrefix()) {}

  void add(const std::string& id, const std::string& url, const Value& fields) {
    append(Value::list({id, url, fields, 0}));
  }

 private:
  void visit(const Value& entry) override;
};
