// One round's card in the round list: its title, first rewards, state and clock, and the button to sign up for it or to
// look at it. The frame, title, rewards and arrow are drawn by the first row; buttons, state and clock follow each row.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class PBmpButton;
class PCountdown;

class FWQ_War_Match_List_Item : public RSprite {
 public:
  static constexpr double kWidth = 360;

  explicit FWQ_War_Match_List_Item(Ref<CBigImages> sheet);
  void dispose() override;

  void setData(const Value& row);
  const Value& data() const { return row_; }
  int status = 0;

  const Ref<PBmpButton>& signBtn() const { return signBtn_; }
  const Ref<PBmpButton>& lookBtn() const { return lookMatch_; }

 private:
  void firstFill();
  void setButtons();
  void startClock();
  bool opensGuessing() const;

  Ref<CBigImages> sheet_;
  Value row_;
  bool built_ = false;
  Ref<PBmpButton> signBtn_;
  Ref<PBmpButton> lookMatch_;
  Ref<TextField> txt_;
  Ref<TextField> time_Txt_;
  Ref<PCountdown> countDown_;
  Ref<Bitmap> ok_;  // The player's own round.
};
