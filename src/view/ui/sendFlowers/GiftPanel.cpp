#include "view/ui/sendFlowers/GiftPanel.h"

#include "core/Lan.h"
#include "model/drop/DropRecord.h"
#include "ui/base/RFilter.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/sendFlowers/ArrowPanel.h"

namespace {

constexpr uint32_t kClaimed = 41050;
constexpr uint32_t kClaimedColor = 0x10FEC4;
constexpr Point kGiftAt{60, 14};
constexpr double kClaimedAboveFoot = 2;

}  // namespace

// One tier: its box, glow, gift and claimed mark. The status is -1 until the server has sent it.
class BgBtn : public RSprite {
 public:
  BgBtn(CBigImages& sheet, int tier, std::function<void(int)> onClaim) : RSprite(true), tier_(tier) {
    addPicture({}, sheet, "gift_bg_1");
    glow_ = addPicture({}, sheet, "gift_bg_2");
    gift_ = add<RSprite>(true);
    const auto& gift = gift_;
    const auto picture = gift->addPicture({}, sheet, concat("gift_", tier));
    gift->setPosition(kGiftAt);
    // The mark lies on the gift's lower edge, within the picture, set smaller where the word is wider: the gift's own,
    // as a tap on it is a tap on the gift.
    claimed_ = gift->addLabel({}, Lan::t(kClaimed),
                              {.color = kClaimedColor,
                               .width = picture->width(),
                               .align = TextAlign::Center,
                               .outline = RFilter::BORDER_BLACK});
    claimed_->setY(picture->height() - claimed_->height() - kClaimedAboveFoot);
    listen(gift, Mouse::kClick,
           [this, onClaim = std::move(onClaim)] { ArrowPanel(dropArr, bless_value, btnType, onClaim, tier_); });
    setStatus(-1);
  }

  void take(const Value& tier) {
    bless_value = tier["bless_value"].toInt();
    dropArr = tier["drop"];
    setStatus(tier["status"].toInt());
  }

  int btnType = -1;
  int bless_value = 0;
  DropList dropArr;

 private:
  void setStatus(int status) {
    btnType = status;
    glow_->setVisible(status == ArrowPanel::kClaimable);
    claimed_->setVisible(status == ArrowPanel::kClaimed);
    // Before the first answer, and for a tier without rewards, the gift has no pop-up to open.
    const bool known =
        status == ArrowPanel::kPreview || status == ArrowPanel::kClaimable || status == ArrowPanel::kClaimed;
    gift_->setMouseEvent(known && !dropArr.empty(), InputOff::kEmpty);
  }

  int tier_;
  Ref<Bitmap> glow_;
  Ref<RSprite> gift_;
  Ref<TextField> claimed_;
};

GiftPanel::GiftPanel(Ref<CBigImages> sheet, std::function<void(int)> onClaim) : RSprite(true) {
  for (int box = 1; box <= kTiers; ++box) {
    boxes_.push_back(addAt<BgBtn>({0, (box - 1) * kPitch}, *sheet, tierOf(box), onClaim));
  }
}

void GiftPanel::update(const Value& tiers) {
  for (int box = 1; box <= kTiers; ++box) boxes_[box - 1]->take(tiers[tierOf(box)]);
}
