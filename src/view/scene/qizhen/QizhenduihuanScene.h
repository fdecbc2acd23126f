// The rare-goods exchange: goods on pages of three, each bought with an item that the server names.
#pragma once

#include <vector>

#include "view/scene/BasicScene.h"
#include "view/scene/qizhen/QizhenGood.h"

class BitmapData;
class CBigImages;
class QizhenItem;
struct InfoSystemJump;
template <class Cell>
class RPageMovePanel;

class QizhenduihuanScene : public BasicScene {
 public:
  static constexpr char FURNACESERVICE_SUITSTOREINIT[] = "FurnaceService.suitStoreInit";
  static constexpr char FURNACESERVICE_SUITSTOREBUY[] = "FurnaceService.suitStoreBuy";

  static QizhenduihuanScene& getInstance() { return singleton<QizhenduihuanScene>(); }

  std::vector<int> uiTypeList() const override { return {}; }
  void showComplete() override;
  void dispose() override;

  const std::vector<Ref<QizhenGood>>& goods() const { return goods_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void showGoods(const Value& content);
  void buy(const Ref<QizhenGood>& good);
  void leave();

  // Where the player came from; leave() goes back there, or to the main screen when there is
  // nowhere to return to.
  Ref<InfoSystemJump> infoJump_;
  Ref<CBigImages> bigImages_;
  Ref<BitmapData> item_bmd_;
  Ref<BitmapData> item_bmd2_;
  // Made by build(), so it is empty until the sheet has loaded; showComplete() tests for that.
  Ref<RPageMovePanel<QizhenItem>> grid_;
  // The grid is given these same objects, so a holding rewritten here reaches the cells without a
  // new setData().
  std::vector<Ref<QizhenGood>> goods_;
  // Set by showComplete(), as listOK_ is by showGoods().
  bool loadingOK_ = false;
  bool listOK_ = false;
};
