// The list of alliances, where a player without one applies, withdraws, looks at members, founds an alliance or waits
// out the join cooldown; a member sees the same list with a view button on each row.
#pragma once

#include <optional>

#include "view/ui/BasicUI.h"
#include "view/ui/alliance/ItemAllianceListData.h"

class AllianceEvent;
class PAlertPanel;
class CBmpNumLoad;
class ItemAllianceList;
class PCountdown;
class RBmpCheckBox;
template <class Cell>
class RPageMovePanel;

class AllianceUI : public BasicUI {
 public:
  static AllianceUI& getInstance() { return singleton<AllianceUI>(); }

  void dispose() override;

  // The kept list answer, and the row that raised the latest row event.
  const Value& data_allianceInfo() const { return list_; }
  const Weak<ItemAllianceList>& applyItem() const { return applyItem_; }
  const Ref<CBigImages>& bigImages() const { return sheet_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void askAllianceId();
  void build();
  void addCooldownStrip();
  void requestList();
  void showList(const Value& content);
  void offerApply();
  void startCooldown(int seconds);
  void stopCooldown();
  void applyFor(const AllianceEvent& event);
  void withdraw(const AllianceEvent& event);
  void markApplied(int allianceId, int apply);
  void offerClearing();
  void showMembers(const AllianceEvent& event);
  void filter();
  void openCreate();
  void create(const std::string& name);

  Value list_;
  Weak<ItemAllianceList> applyItem_;
  bool cooling_ = false;
  Ref<PCountdown> countdown_;
  Ref<RPageMovePanel<ItemAllianceList>> rows_;
  Ref<RBmpCheckBox> filter_;
  Ref<RSprite> strip_;
  Ref<CBmpNumLoad> clock_;
  Weak<PAlertPanel> createDialog_;
};
