// The hall's list of popular stationed disciples, as the server ranks them: one card each, in a sideways strip.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/rescuegirls/common/BasicPanelAlert.h"

class BitmapData;
class CBigImages;
class SHSimpleScroll;

namespace rescuegirls {

class XiakeHotPanelAlert : public BasicPanelAlert {
 public:
  static constexpr char GIRLSERVICE_HOTSTAGENPC[] = "GirlService.hotStageNpc";
  // The cards' shared background while the list is open.
  static inline Ref<BitmapData> ITEM_BMD;

  explicit XiakeHotPanelAlert(Arg<CBigImages> bigImages);
  void build() override;
  void dispose() override;

 private:
  void showRows(const Value& rows);

  Ref<CBigImages> sheet_;
  Ref<RSprite> strip_;
  Ref<SHSimpleScroll> scroller_;
};

}  // namespace rescuegirls
