// The gift panel of a celebrity's city: three items and the gold gift, the relation that the selected one adds, its
// cost, and one of two give buttons. It decides what it offers and how many; the city sends the gift.
#pragma once

#include <vector>

#include "model/celebrity/InfoMingrenItemList.h"
#include "model/celebrity/InfoMingrenTeacher.h"
#include "ui/base/RSprite.h"

class CelebrityGiveIcon;
class PBmpButton;
class PSwfBitmap;

class CelebrityGivePanel : public RSprite {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kGiftFeature = 1501;

  explicit CelebrityGivePanel(bool mouse = true);

  void initPanel(const Ref<CBigImages>& sheet, Ref<InfoMingrenItemList> list, Ref<InfoMingrenTeacher> celebrity);
  // Selects the slot whose icon was hit; without one keeps the selection, or takes the first.
  void clickHandler(const DisplayObject* hit = nullptr);
  // After a gift answer: the selected gift lost that many.
  void given(int gifts);
  void dispose() override;

  // What the give button does for the selected slot.
  enum class Offer { None, SendOne, ChooseOwned, ChooseBought, ChooseGold };
  Offer offer() const;
  int offerMaximum() const;

  Ref<CelebrityGiveIcon> icon;
  const std::vector<Ref<CelebrityGiveIcon>>& icons() const { return icons_; }
  const Ref<PBmpButton>& giveButton() const { return give_; }
  const Ref<PBmpButton>& goldButton() const { return gold_; }

 private:
  void build();
  void give();
  void giveGold();

  Ref<CBigImages> sheet_;
  Ref<InfoMingrenItemList> list_;
  Ref<InfoMingrenTeacher> celebrity_;
  Ref<RSprite> row_;
  std::vector<Ref<CelebrityGiveIcon>> icons_;
  Ref<PBmpButton> give_, gold_;
  Ref<TextField> range_, cost_;
  Ref<PSwfBitmap> silverIcon_, goldIcon_;
};
