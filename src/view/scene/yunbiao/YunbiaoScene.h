// The escort road: every cart on its way, four to a page on four runways over a scrolling landscape. The player pages
// through them, opens a cart's tip and robs it, follows his own escort in the top bar and leaves by the bottom bar.
// Pushed changes move carts in and out while the road is open; the stage runs at 36 frames a second meanwhile.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class CRightLeftButton;

namespace yunbiao {
class Che;
class CheTips;
class Down;
class Top;
}  // namespace yunbiao

class YunbiaoScene : public BasicScene {
 public:
  static constexpr char BiaojuService_goList[] = "BiaojuService.goList";
  static constexpr char BiaojuService_hijack[] = "BiaojuService.hijack";
  static constexpr char BiaojuService_finishNeedGold[] = "BiaojuService.finishNeedGold";
  static constexpr char BiaojuService_finish[] = "BiaojuService.finish";
  static constexpr char kPush[] = "ref_biaoju";
  static constexpr double kRoadFrameRate = 36;
  static constexpr double kFrameRate = 24;
  static constexpr Duration kPageDelay = 500ms;
  static constexpr Duration kArrowLock = 0.2s;
  static constexpr double kBackgroundHeight = 735;

  static YunbiaoScene& getInstance() { return singleton<YunbiaoScene>(); }

  YunbiaoScene();
  ~YunbiaoScene() override;

  void close() override;
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  void getGoList();
  // The current record of that owner's cart; null when it is not on the road.
  Value getData(int uid) const;
  // Shows at once the page that holds that owner's cart.
  void lookChe(int uid);
  // The foe marks of the shown carts follow the top bar's robbers.
  void setKillChe();
  bool isFoe(int uid) const;

  // The page arrows: the page changes at once, and is drawn a moment after the last tap.
  void gotoPage(int page);

  const Ref<CBigImages>& bigImage() const { return sheet_; }
  yunbiao::Top* top() const { return top_.get(); }
  int page() const { return page_; }
  const std::vector<Value>& cheList() const { return cheList_; }
  // The views that are entering or idle, by runway.
  std::vector<yunbiao::Che*> shownCarts() const;

 private:
  void onShow(const Value& data) override;
  void build();
  void placeBackground();
  void onList(const Value& content);
  void recheList(const Value& list);
  void showChePage(int page);
  void showChe(const std::vector<Value>& records);
  int getRunway() const;
  yunbiao::Che* getCheShow(int uid) const;
  Ref<yunbiao::Che> getChe();
  void cheSort();
  void delData(int uid);
  void onPush(const Value& message);
  Ref<DisplayObject> tipFor(const Weak<yunbiao::Che>& cart);

  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;
  Ref<RSprite> carts_;
  Ref<yunbiao::Top> top_;
  Ref<yunbiao::Down> down_;
  Ref<CRightLeftButton> btnPage_;
  std::vector<Value> cheList_;
  std::vector<Value> cheListTemp_;
  std::vector<Ref<yunbiao::Che>> showCheList_;
  int page_ = 0;
  bool listening_ = false;
  bool backgroundPlaced_ = false;
  UniqueHandle timePage_;
  UniqueHandle pushes_;
};
