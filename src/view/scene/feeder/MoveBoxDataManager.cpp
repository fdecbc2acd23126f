#include "view/scene/feeder/MoveBoxDataManager.h"

namespace feeder {
namespace {

Ref<MoveBoxDataManager>& current() {
  static Ref<MoveBoxDataManager>* holder = new Ref<MoveBoxDataManager>();
  return *holder;
}

}  // namespace

MoveBoxDataManager& MoveBoxDataManager::getInstance() {
  if (!current()) current() = make<MoveBoxDataManager>();
  return *current();
}

void MoveBoxDataManager::update(const Value& content) {
  data_.update(content);
  heartBeat();
  emit(UPDATE_EVENT);
}

void MoveBoxDataManager::heartBeat() {
  clock_ = every(1s, [this] { tick(); });
}

void MoveBoxDataManager::tick() {
  if (data_.autoLeftTime > 0) --data_.autoLeftTime;
  ++data_.nowTime;
}

void MoveBoxDataManager::dispose() {
  clock_.cancel();
  data_ = {};
  // The instance lives to the end of the turn, so a caller inside it is safe.
  const Ref<MoveBoxDataManager> self = current();
  current() = nullptr;
  Object::dispose();
}

}  // namespace feeder
