// The clinic's quantity dialog: how many units to buy or spend, what they cost and what is left. Its head shows an
// item, a hint, the end date of a timed pill or two texts that its opener writes, by the id it is given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "ui/base/RSprite.h"

class CBmpNumEasy;
class LfRtSeletPanel;
class PAlertPanel;

namespace hospital {

struct BuyAndExchangeData {
  std::optional<int> count;  // The highest count.
  std::optional<int> step;
  bool isGole = false;         // A "+" that leads to buying gold.
  std::optional<int64_t> txt;  // The end of what runs, in seconds since 1970.
  std::optional<int> txt1;     // Seconds still to run; 0 when nothing runs.
};

class BuyAndExchangeAlert : public RSprite {
 public:
  static constexpr int kTwoTexts = -1;
  static constexpr int kHint = 0;
  static constexpr int kEndDate = -2;

  using ChangeFunction = std::function<void(int count, TextField& left, TextField& right)>;

  BuyAndExchangeAlert() : RSprite(true) {}

  // Opens at once. Any id above 0 is an item of the static tables.
  void show(Ref<BitmapData> title, Ref<BitmapData> unitIcon, int id, double balance, double unitPrice,
            std::function<void(int count)> onConfirm, BuyAndExchangeData data = {}, ChangeFunction onChange = {});

  int count() const { return count_; }

 private:
  void addHead(int id);
  void addBody(const Ref<BitmapData>& unitIcon, double y);
  void placeArrow();
  void changed(int count);
  void confirm();
  void closeDialog();

  int id_ = kTwoTexts;
  double balance_ = 0;
  double unitPrice_ = 0;
  int count_ = 0;
  BuyAndExchangeData data_;
  std::function<void(int)> onConfirm_;
  ChangeFunction onChange_;
  Ref<TextField> left_;
  Ref<TextField> right_;
  Ref<TextField> endDate_;
  Ref<PSwfBitmap> arrow_;
  Ref<LfRtSeletPanel> chooser_;
  Ref<CBmpNumEasy> cost_;
  Ref<CBmpNumEasy> rest_;
  Ref<DisplayObject> plus_;
  Weak<PAlertPanel> dialog_;
};

}  // namespace hospital
