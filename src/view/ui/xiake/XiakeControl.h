// The ticked heroes of the roster manager, and its two requests.
#pragma once

#include "model/xiake/InfoXiakeManager.h"

class Value;

class XiakeControl : public Object {
 public:
  explicit XiakeControl(Ref<InfoXiakeManager> manager);

  InfoXiakeManager& manager() const { return *manager_; }

  void setSelect(int id, bool selected);
  // Whether the other hill has a place for one more than are ticked.
  bool hasRoom() const { return std::ssize(selection_) < manager_->freePlaces(); }

  // Sends the ticked heroes to the other hill.
  void diziMove();
  // Offers more back-hill room for gold.
  void packMore();

 private:
  void applyMove(Hill from, const Value& content);
  void buyRoom();
  void applyRoom(int places);
  void announceLimit();

  const Ref<InfoXiakeManager> manager_;
  std::vector<int> selection_;  // In ticking order.
};
