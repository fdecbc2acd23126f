// The bird store: the birds shot are sold for gold and event experience, which climbs a ladder of rates.
#pragma once

#include "view/scene/archery/ArcheryRules.h"
#include "view/ui/BasicUI.h"

class ArcheryBetweenMaskPanel;
class ArcheryBridPanel;
class TextField;

class ArcheryStoreUI : public BasicUI {
 public:
  static ArcheryStoreUI& getInstance() { return singleton<ArcheryStoreUI>(); }

  // What a sale's answer changes beyond the store: the scene's record and arrows, the floating line, the gold.
  static void settleSale(const Value& content);

  ArcheryStoreUI();
  ~ArcheryStoreUI() override;
  void dispose() override;
  void callBack(const std::string&, const Value&) override {}

  // The two rate texts and the bar, from the record.
  void getTotalBetween();

  archery::ShediaoInfo user_shediao_info;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void sold(const archery::ShediaoInfo& record, const Value& content);

  Ref<ArcheryBridPanel> birds_;
  Ref<ArcheryBetweenMaskPanel> bar_;
  Ref<TextField> currentRate_;
  Ref<TextField> nextRate_;
  Ref<TextField> resetNotice_;
};
