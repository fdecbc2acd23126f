// Payments that are not confirmed yet, kept in a file and visited in turn until each is confirmed or given up. An
// entry is a list whose first member is its id, or the id alone.
#pragma once

#include <map>

#include "platform/base/Object.h"
#include "platform/data/Value.h"

class PendingQueue : public Object {
 public:
  // Visits the next entry now. An empty queue stays idle until the next `start`.
  void start();
  // A request that is under way still has its answer handled, and that goes on as usual.
  void stop() { nextVisit_.cancel(); }
  // Removes the first entry with this id.
  void del(const std::string& id);

 protected:
  enum class File { Receipts, Notices };

  // The start of a file's name for the account of the current login.
  static std::string accountPrefix();
  static std::string idOf(const Value& entry) { return (entry.isContainer() ? entry[0] : entry).toString(); }

  explicit PendingQueue(File file, std::string prefix = {}) : prefix_(std::move(prefix)), file_(file) {}

  virtual void visit(const Value& entry) = 0;
  void visitAfter(Duration delay);
  // Adds the entry and starts, unless its id is empty.
  void append(const Value& entry);
  Value::List read() const;
  void write(const Value::List& entries) const;
  // Counts a visit of this run. Those of one id read 0, 0, 1, 2 and so on.
  int countVisit(const std::string& id);
  // Removes the entry that a charge service's JSON answer confirms, if it confirms one.
  void delConfirmed(const std::string& answerText);

  std::string prefix_;
  size_t cursor_ = 0;  // During a visit, one past the entry visited.

 private:
  const File file_;
  std::map<std::string, int> visits_;
  UniqueHandle nextVisit_;
};
