/*
 * Lays out the left side once in the constructor and rebuilds only the goods cards when
 * setDataList brings new records. The cards live in holder_, which the scroll bar moves, while
 * records_ and cards_ run in step: card i shows record i. The cargo button hands over to the
 * VoyageDrunkeryUI window.
 */
#include "view/scene/voyage/drunkery/DrunkeryLfPanel.h"

#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/scroll/RVScrollBar.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/drunkery/ItemDrunkery1.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"

namespace {

constexpr Point kPlateAt{0, 0};
constexpr Point kCityAt{20, 4};
constexpr Point kTipsAt{200, 14};
constexpr Size kFrame{465, 495};
constexpr Point kFrameAt{0, 56};
// Three cards at a pitch of 148 take 444 of the 450 width.
constexpr Rect kCards{12, 66, 450, 440};
constexpr Point kBoatAt{160, 510};

}  // namespace

DrunkeryLfPanel::DrunkeryLfPanel() : RSprite(true) {
  const auto& sheet = VoyageDrunkeryUI::getInstance().bigImages();
  addPicture(kPlateAt, sheet, "cityname_bg");
  const auto& state = LoginDataManger::getInstance().data();
  // Without a state or a city above 0 there is no picture to name, so the plate stays bare.
  if (state && state->to_city_id > 0) {
    addImage(kCityAt, concat("assets/images/ui/voyage/common/citys/city_", state->to_city_id, ".png"));
  }
  addPicture(kTipsAt, sheet, "tips");
  addAt<PGrid9Panel>(kFrameAt, kFrame.width, kFrame.height, "img_guid9_4");
  holder_ = make<Sprite>();
  add<RVScrollBar>(kCards.x, kCards.y, kCards.width, kCards.height, holder_, true);
  boat_ = addAt<PBmpButton>(kBoatAt, sheet, "btn_boat", [] { VoyageDrunkeryUI::getInstance().showCargo(); });
}

void DrunkeryLfPanel::setDataList(std::vector<Ref<DrunkeryCityGoodData>> records) {
  // The old cards are disposed before the list forgets them; afterwards nothing here could reach
  // them.
  for (const auto& card : cards_) card->dispose();
  cards_.clear();
  holder_->removeChildren();
  records_ = std::move(records);
  for (int i = 0; i < std::ssize(records_); ++i) {
    const auto card = holder_->addAt<ItemDrunkery1>({(i % kColumns) * kPitch.width, (i / kColumns) * kPitch.height});
    card->setData(records_[i]);
    cards_.push_back(card);
  }
}

void DrunkeryLfPanel::dispose() {
  RSprite::dispose();
  cards_.clear();
  records_.clear();
  holder_.reset();
  boat_.reset();
}
