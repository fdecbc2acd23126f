// The merchant way: its level and gauge, what the next level adds, the player level it asks, and the mantra board on
// which attempts, free or for gold, earn the experience. The panel of both "voyage_shandao" and "shangdao".
#pragma once

#include "view/ui/BasicUI.h"

class Bitmap;
class BitmapData;
class TextField;
class UpdateLong;
class ZhenYanShow;
namespace voyage {
class InfoShow;
}

class ShanDaoUI : public BasicUI {
 public:
  static constexpr char SHOW_SHIPPING_LEVEL[] = "ShippingService.showShippingLevel";
  static constexpr char START_UNDERSTAND[] = "ShippingService.startUnderstand";
  static constexpr char UP_SD_LEVEL[] = "ShippingService.upSdLevel";
  static constexpr int kPrivilege = 2001;

  static ShanDaoUI& getInstance() { return singleton<ShanDaoUI>(); }

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  Ref<Bitmap> getB(const std::string& region, double x = 0, double y = 0);
  Ref<BitmapData> getD(const std::string& region);

  void setLevel(int level);
  // A ball from the object to the gauge; from one object to another.
  void moveQiuLong(Arg<DisplayObject> source);
  void moveQiu(Arg<DisplayObject> source, Arg<DisplayObject> target);

  // Sent by the gauge and the board.
  void levelUp();
  void understand(int payment);

  const Ref<ZhenYanShow>& zhenyan() const { return zhenyan_; }
  const Ref<UpdateLong>& gauge() const { return long_; }
  void dispose() override;

 protected:
  void onShow(const Value& data) override;

 private:
  void build(const Value& record);
  void levelledUp(const Value& result);
  void understood(const Value& result);

  Ref<CBigImages> balls_;
  Ref<ZhenYanShow> zhenyan_;
  Ref<UpdateLong> long_;
  Ref<voyage::InfoShow> infoShow_;
  Ref<TextField> requirement_;
  Ref<Bitmap> requirementMark_;
};
