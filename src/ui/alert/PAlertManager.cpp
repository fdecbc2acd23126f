/*
 * Queues dialogs in one vector and searches it by type to find whose turn it is. A cleared dialog
 * leaves the vector at once, but the next of its type comes on when its closing ends in release.
 */
#include "ui/alert/PAlertManager.h"

#include <algorithm>

#include "ui/alert/PAlertObject.h"

void PAlertManager::clearAlert(Arg<PAlertObject> dialog) {
  const auto found = std::find(queue_.begin(), queue_.end(), dialog.get());
  if (found == queue_.end()) return;
  dialog->forceClose();
  queue_.erase(found);
}

void PAlertManager::clearAlertListByType(const std::string& type) {
  while (const auto dialog = firstOf(type)) clearAlert(dialog);
}

void PAlertManager::clearAll() {
  while (!queue_.empty()) clearAlert(queue_.front());
}

void PAlertManager::regist(Ref<PAlertObject> dialog) {
  if (std::find(queue_.begin(), queue_.end(), dialog) != queue_.end()) return;
  // Asked before the push, or the dialog would find itself and wait for good.
  const bool mustWait = static_cast<bool>(firstOf(dialog->type));
  queue_.push_back(dialog);
  if (!mustWait) dialog->show();
}

void PAlertManager::release(const PAlertObject& dialog) {
  std::erase(queue_, &dialog);
  const auto next = firstOf(dialog.type);
  // When a waiting dialog goes, the first is already on screen and must not slide in again.
  if (next && !next->parent()) next->show();
}

Ref<PAlertObject> PAlertManager::firstOf(const std::string& type) const {
  for (const auto& dialog : queue_) {
    if (dialog->type == type) return dialog;
  }
  return nullptr;
}
