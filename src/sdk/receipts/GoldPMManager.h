// Edition 4's publisher receipts, sent to the game server until it confirms them. An entry starts [id, receipt].
#pragma once

#include "sdk/receipts/PendingQueue.h"

class GoldPMManager : public PendingQueue {
 public:
  static GoldPMManager& instance() { return singleton<GoldPMManager>(); }
  GoldPMManager() : PendingQueue(File::Receipts) {}

  void add(const Value::List& entry) { append(Value::list(entry)); }

 private:
  void visit(const Value& entry) override;
};
