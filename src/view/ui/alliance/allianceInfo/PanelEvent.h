// The alliance's event log, eight lines a page; a player's name opens his card.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"

class ItemEvent;
template <class Cell>
class RPageMovePanel;

class PanelEvent : public RSprite, public IAllianceTab {
 public:
  explicit PanelEvent(Ref<CBigImages> sheet);

  void BindData(const Value& content) override;
  void dispose() override { RSprite::dispose(); }

  // The player id of a name link: what follows its last "|".
  static int playerOfLink(const std::string& link);

 private:
  Ref<RPageMovePanel<ItemEvent>> list_;
};
