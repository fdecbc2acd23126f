// The wandering window: the regions in a carousel, the board of the selected region with its drop list, the
// continuous mode, the count purchase and the fragments.
#pragma once

#include "view/ui/BasicUI.h"
#include "view/ui/yunyou/InfoYunyou.h"

class NewTitleMoveBoxPanel;
class RBmpButton;
class RBmpCheckBox;
class YunyouAllReward;
class YunyouContinuous;
class YunyouPanel;
class YunyouReward;
struct InfoSystemJump;

class YunYouUI : public BasicUI {
 public:
  static constexpr char kGetYunyou[] = "YunyouService.getYunyou";
  static constexpr char kDoYunyou[] = "YunyouService.doYunyou";
  static constexpr char kGameOne[] = "YunyouService.gameOne";
  static constexpr char kRefresh[] = "YunyouService.reflashDropList";
  static constexpr char kPrice[] = "YunyouService.buyYunyouCountNeedGold";
  static constexpr char kBuyCounts[] = "YunyouService.buyYunyouCount";
  static constexpr char kRememberCounts[] = "yunyou_reflashGold";

  static YunYouUI& getInstance() { return singleton<YunYouUI>(); }
  // The index of the carousel that a jump word asks for: its number after the last "_", less one.
  static int jumpIndex(const std::string& key);

  void showComplete() override;
  void dispose() override;
  void callBack(const std::string& request, const Value& content) override;

  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  Ref<Sprite> getS(const std::string& name) const;

  // Buys `goldNumtoken` counts for the selected region.
  void buyOkFun();
  void onBtnBuyCountHandler(int counts = 1);
  void sendGameOne(int level);
  // Tells a find of the wandering in a floating message: a box's as it is credited, and an encounter's where the server
  // has booked it and no wheel ends in its dialog (the window closed, or another region shown, before it could).
  static void tellFind(int entryId);
  void sendRefresh(int level);
  void selectCarouselIndex(int index);
  // The rewards of a continuous run reach the player whether or not the window is still open.
  static void settleOneKey(const Value& content);

  int goldNumtoken = 1;
  Ref<CBigImages> bitImages;
  Ref<YunyouReward> _yunyouItemPanel;
  Ref<NewTitleMoveBoxPanel> newTitleMoveBoxPanel;
  static inline Ref<BitmapData> itemBMD1;
  static inline Ref<BitmapData> itemBMD2;

  const Ref<InfoYunyouLevel>& selected() const { return region_; }
  const Ref<InfoYunyou>& page() const { return page_; }

 protected:
  void onShow(const Value& data) override;
  void onBtnClose() override;

 private:
  void build();
  void addCountLine();
  void addSwitches();
  void switchPanel(int level);
  void updateTXZ();
  void setMode(bool continuous);
  void requestYunyou();
  void boxTapped(int box);
  bool shows(int level) const { return parent() && region_ && region_->level == level; }
  Ref<InfoYunyouLevel> regionOf(int level) const { return page_ ? page_->getLevelInfo(level) : nullptr; }

  void onYunyou(const Value& content);
  void onBox(int level, const Value& content);
  void onEncounter(int level, const Value& content);
  void onRefresh(int level, const Value& content);
  void onPrice(const Value& content);
  void onCounts(const Value& content);

  Ref<InfoYunyou> page_;
  Ref<Bitmap> title_;  // The window's name, above the regions.
  Ref<InfoYunyouLevel> region_;
  int tabNum = 1;
  int carouselIndex_ = 0;
  int turned_ = 0;
  Ref<InfoSystemJump> jump_;
  Ref<TextField> count_;
  Ref<RBmpButton> plus_;
  Ref<YunyouAllReward> allRewards_;
  Ref<PSwfBitmap> boardBackground_;
  Ref<YunyouPanel> board_;
  Ref<YunyouContinuous> continuous_;
  Ref<RBmpCheckBox> mode_;
};
