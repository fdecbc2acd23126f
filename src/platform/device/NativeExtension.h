// The seam to a device's native kits: a kit has an id, offers functions by name and reports status events. The client
// derives one wrapper for each kit; a device port, the desktop or a test defines the functions behind it.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"

struct NativeStatus {
  std::string code;
  std::string level;
};

class NativeExtension : public Object {
 public:
  using Function = std::function<Value(const Value& arguments)>;
  using Observer = std::function<void(const std::string& name, const Value& arguments)>;

  static constexpr DataEventType<NativeStatus> kStatus{"status"};

  // The kit's side. A later definition replaces an earlier one; a status reaches the wrappers as a later turn.
  static void define(const std::string& id, const std::string& name, Function function);
  static void report(const std::string& id, NativeStatus status);
  // Lets a test see every call. The arguments hold tokens: never log them.
  static void observeCalls(Observer observer);

 protected:
  explicit NativeExtension(std::string id);

  // A function that the device lacks does nothing, and gives undefined.
  Value call(const std::string& name, Value::List arguments = {}) const;
  virtual void onStatus(const NativeStatus& status) { emit(kStatus, status); }

 private:
  const std::string id_;
};
