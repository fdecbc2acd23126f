// The activities tab: a row for each alliance activity, open ones first, each leading into its own screen.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/ui/alliance/allianceInfo/IAllianceTab.h"

class SVSimpleScroll;

struct ItemActivetyData {
  explicit ItemActivetyData(const Value& row);

  int type;
  int need_level;
  std::string need_time;
  std::string description;
  int is_open;
  int weekend_event;
  int need_alliance_level;
};

class TabActivety : public RSprite, public IAllianceTab {
 public:
  static constexpr double kRowPitch = 150;

  explicit TabActivety(Ref<CBigImages> sheet);

  void BindData(const Value& content) override;
  void dispose() override { RSprite::dispose(); }

  // Open activities first; the order within is kept.
  static std::vector<ItemActivetyData> sorted(const Value& rows);

 private:
  Ref<CBigImages> sheet_;
  Ref<RSprite> column_;
  Ref<SVSimpleScroll> scroller_;
};
