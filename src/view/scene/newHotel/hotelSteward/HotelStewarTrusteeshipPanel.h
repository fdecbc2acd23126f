// Where the steward is hired: the inn's guest kinds with the guests of each now present, chosen by taps in the order
// the steward is to take them, with the gold price and the silver of the choice, and a high option.
#pragma once

#include <string>
#include <vector>
#include "platform/base/Job.h"
#include "platform/data/Value.h"

#include "ui/base/RSprite.h"
#include "ui/list/BasicMoveBox.h"

class Bitmap;
class BitmapData;
class CBigImages;
class RBmpCheckBox;
class TextField;

namespace newHotel {

// One guest kind of the set-up, as the answer lists it.
struct StewardKind {
  explicit StewardKind(const Value& entry = {})
      : bg(entry["type"].toInt()),
        num(entry["count"].toInt()),
        need(entry["silver"].toInt()),
        needHigh(entry["silver_high"].toInt()) {}
  friend bool operator==(const StewardKind& a, const StewardKind& b) { return a.bg == b.bg; }

  int bg;
  int num;
  int need;
  int needHigh;
};

// The gold the choice costs: nothing for up to three kinds, the quoted price for four and five.
int stewardGold(const Value& needGold, int chosen);
int stewardSilver(const std::vector<StewardKind>& chosen, bool high);

class HotelStewarTrusteeshipTabBtn : public BasicMoveBox<StewardKind> {
 public:
  static constexpr int64_t kTapMs = 150;

  HotelStewarTrusteeshipTabBtn();

  void selectIcon();
  bool ticked() const;

 private:
  void showData() override;
  void backgroundArrived(Ref<BitmapData> picture);

  Ref<RSprite> face_;
  Ref<Bitmap> tick_;
  UniqueHandle loading_;
  UniqueHandle frameLoading_;
  int64_t pressedAt_ = 0;
  bool ready_ = false;
};

class HotelStewarTrusteeshipPanel : public RSprite {
 public:
  static inline Ref<CBigImages> bigImages;

  explicit HotelStewarTrusteeshipPanel(bool mouse);

  void initPanel();
  void clickBack(const Ref<DisplayObject>& cell);
  void dispose() override;

  const std::vector<StewardKind>& chosen() const { return chosen_; }

 private:
  void answered(const Value& content);
  void build();
  void writeGold();
  void writeSilver();
  void writeTips(uint32_t text);
  void highChanged();
  void confirm();
  void hire();
  void close();

  Value content_;
  Point tipsAt_;
  Ref<TextField> tips_;
  Ref<TextField> gold_;
  Ref<TextField> silver_;
  Ref<DisplayObject> silverIcon_;
  Ref<RBmpCheckBox> high_;
  std::vector<StewardKind> chosen_;
};

}  // namespace newHotel
