// The management tab: applications for the leader and deputies, the stock for the leader, and the event log for
// everyone, one sub-panel at a time beside a column of sub-tabs.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"

class TabManager : public RSprite, public IAllianceTab {
 public:
  static constexpr char kAuditTab[] = "tab_audit";
  static constexpr char kStockTab[] = "tab_ck";
  static constexpr char kEventTab[] = "tab_event";

  explicit TabManager(Ref<CBigImages> sheet);

  // Answers that reach the panel meanwhile are dropped: each sub-panel is given the answer of its own request, and a
  // member list would read as applications.
  void BindData(const Value&) override {}
  void dispose() override;

  // The sub-tabs that a job sees, top to bottom; the first is chosen.
  static std::vector<std::string> tabsFor(int job);

 private:
  void open(const std::string& type);
  void answer(const char* request, int textId, const Value& applyInfo);

  Ref<CBigImages> sheet_;
  Ref<Sprite> holder_;
  std::string type_;
  Ref<RSprite> panelView_;
  IAllianceTab* panel_ = nullptr;  // The same object as panelView_.
};
