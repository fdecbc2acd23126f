// The icon box behind those of items, rewards and inner arts: a picture by path, corner digits and a highlight.
// It raises Events::kComplete when a picture is in place.
#pragma once

#include "ui/icon/IconBox.h"
#include "ui/icon/ItemBitmap.h"

class CBmpNumEasy;
class CMovieBigImagesTexiao;

class ItemIconBox : public IconBox {
 public:
  static constexpr int kMaxCount = 999;

  // `colors` is the quality of the fragment mark.
  void updateURL(std::string url, int colors = ItemBitmap::kNoMark);
  void updateBitmapData(Ref<BitmapData> pixels, int colors = ItemBitmap::kNoMark);
  const std::string& url() const { return item_->url(); }
  const Ref<ItemBitmap>& item() const { return item_; }

  // The highlight loops until it is stopped.
  void playMC();
  void stopMC();

  // True makes the digits; it is the number that shows them, from `showNum` on. Until then numbers are ignored.
  void setOwnNumVisible(bool visible) { switchDigits(count_, visible, kCountStyle, false); }
  virtual void setOwnNum(int64_t num, int showNum = 2);
  void setDuanVisible(bool visible) { switchDigits(grade_, visible, kGradeStyle, true); }
  void setDuan(int num, int showNum = 2);
  // Both steps at once.
  void showOwnNum(int64_t num, int showNum = 2);
  // The count whole, where the icon stands for an amount that a capped count would misstate: a purse of 3000 silver.
  void showAmount(int64_t num, int showNum = 2);
  const Ref<CBmpNumEasy>& ownNumText() const { return count_; }
  const Ref<CBmpNumEasy>& duanText() const { return grade_; }

 protected:
  ItemIconBox(const IconSize& size, std::string url, double x, double y, bool showBg, int colors);

  void placeInCorner(CBmpNumEasy& digits) const;

 private:
  static constexpr int kCountStyle = 0;
  static constexpr int kGradeStyle = 2;

  void iconArrived();
  void switchDigits(Ref<CBmpNumEasy>& digits, bool visible, int style, bool isSign);
  void showNumber(const Ref<CBmpNumEasy>& digits, double num, int showNum) const;

  Ref<ItemBitmap> item_;
  Ref<CMovieBigImagesTexiao> highlight_;
  Ref<CBmpNumEasy> count_;
  Ref<CBmpNumEasy> grade_;
};
