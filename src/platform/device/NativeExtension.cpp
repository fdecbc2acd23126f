/*
 * Keeps one shared record for each kit id, which holds the kit's functions and raises its status
 * events, so that the device's side and the wrappers meet by id alone. Either side may come first,
 * since the first lookup of an id makes its kit. Calls run at once within the caller's turn, while
 * reports go through the loop.
 */
#include "platform/device/NativeExtension.h"

#include <map>

#include "platform/base/Loop.h"

namespace {

// Raises the kit's reports for its wrappers.
struct Kit : Object {
  std::map<std::string, NativeExtension::Function> functions;
};

struct State {
  std::map<std::string, Ref<Kit>> kits;
  NativeExtension::Observer observer;
};

Kit& kitOf(const std::string& id) {
  Ref<Kit>& kit = singleton<State>().kits[id];
  if (!kit) kit = make<Kit>();
  return *kit;
}

}  // namespace

void NativeExtension::define(const std::string& id, const std::string& name, Function function) {
  kitOf(id).functions[name] = std::move(function);
}

void NativeExtension::report(const std::string& id, NativeStatus status) {
  Loop::post([id, status = std::move(status)] { kitOf(id).emit(kStatus, status); });
}

void NativeExtension::observeCalls(Observer observer) { singleton<State>().observer = std::move(observer); }

NativeExtension::NativeExtension(std::string id) : id_(std::move(id)) {
  listen(kitOf(id_), kStatus, [this](const NativeStatus& status) { onStatus(status); });
}

Value NativeExtension::call(const std::string& name, Value::List arguments) const {
  const Value list = Value::list(std::move(arguments));
  // Told before the lookup, so it also sees calls to functions that the kit lacks.
  if (const Observer& observer = singleton<State>().observer) observer(name, list);
  const auto& functions = kitOf(id_).functions;
  const auto found = functions.find(name);
  return found == functions.end() ? Value() : found->second(list);
}
