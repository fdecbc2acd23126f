// The applications to join, with agree and refuse on each and refuse-all above them.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"

class PBmpButton;
class ItemMangerAudit;
template <class Cell>
class RPageMovePanel;

class PanelAudit : public RSprite, public IAllianceTab {
 public:
  explicit PanelAudit(Ref<CBigImages> sheet);

  void BindData(const Value& content) override;
  void dispose() override { RSprite::dispose(); }

 private:
  void refuseAll();

  Ref<CBigImages> sheet_;
  Ref<PBmpButton> refuseAll_;
  Ref<RPageMovePanel<ItemMangerAudit>> list_;
  Ref<DisplayObject> none_;
};
