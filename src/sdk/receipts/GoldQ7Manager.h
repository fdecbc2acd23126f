// Edition 2's store orders, checked with the charge service until it confirms them. An entry is the order's id.
#pragma once

#include "sdk/receipts/PendingQueue.h"

class GoldQ7Manager : public PendingQueue {
 public:
  static GoldQ7Manager& instance() { return singleton<GoldQ7Manager>(); }
  GoldQ7Manager() : PendingQueue(File::Receipts) {}

  void add(const std::string& orderId) { append(orderId); }

 private:
  void visit(const Value& entry) override;
};
