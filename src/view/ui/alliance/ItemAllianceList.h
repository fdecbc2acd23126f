// A row of the alliance list: rank, icon, name, level, leader, members, and apply or withdraw (view, for a member).
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/alliance/ItemAllianceListData.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"

class RButton;

class ItemAllianceList : public BasicPageRender<ItemAllianceListData> {
 public:
  static constexpr Size kSize{930, 76};

  explicit ItemAllianceList(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

  // 0 shows the apply button, 1 the withdraw button, anything else neither.
  void changeButton(int state);
  bool isApply() const;
  const Ref<RButton>& applyButton() const { return apply_; }
  // Raise the apply and withdraw events; the member-list dialog calls them too.
  void applyHandler();
  void cancelHandler();

 protected:
  void render() override;

 private:
  void addRank();
  void addLeader();
  void raise(const AllianceEvent::Type& type);

  Ref<CBigImages> sheet_;
  Ref<RButton> apply_;
  Ref<RButton> cancel_;
};
