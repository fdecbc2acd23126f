#include "view/scene/newHotel/Down.h"

#include <algorithm>

#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/progress/ProgressBarRed.h"
#include "view/scene/newHotel/HotelRules.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr uint32_t kAmountColor = 0xFFF1D4;
constexpr Point kGoldAt{0, 18};
constexpr Point kSilverAt{170, 18};
constexpr double kAmountGap = 16;
constexpr Point kBarAt{360, 16};
constexpr Point kStarsAt{700, 4};
constexpr double kStarGap = 4;
constexpr double kStarRowBase = 47;
constexpr double kSmallStarLift = 3;

}  // namespace

// It takes input for the top-up button of its silver.
Down::Down() : RSprite(true) {
  const auto gold = add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, kAmountColor, kGoldAt.x, kGoldAt.y);
  const auto silver = add<RUserAssetsTF>(UserDataManager::TYPE_SILVER, kAmountColor, kSilverAt.x, kSilverAt.y);
  // A long gold amount pushes its top-up button to the right: the silver keeps clear of it.
  const auto placeSilver = [gold = gold.get(), silver = silver.get()] {
    silver->setX(std::max(kSilverAt.x, gold->x() + gold->width() + kAmountGap));
    // Clear of the bar's round emblem, which begins where the bar does and is widest at the amount's line.
    silver->setRoom(kBarAt.x - kAmountGap - silver->x());
  };
  placeSilver();
  listen(UserDataManager::getInstance(), UserDataManager::USER_UPDATE_EVENT, placeSilver);
  bar_ = add<ProgressBarRed>(kBarAt.x, kBarAt.y, true);
  bar_->setBgMsg(NewHotelScene::getInstance().getD("img_star_grade"));
  stars_ = addAt<RSprite>(kStarsAt);
}

void Down::update(const Value& content) {
  if (!content.has("base_info")) return;
  const Value& base = content["base_info"];
  stars_->disposeChildren();
  std::tie(big_, small_) = HotelRules::stars(base["inn_level"].toInt());
  const NewHotelScene& scene = NewHotelScene::getInstance();
  double x = 0;
  const auto [big, small] = HotelRules::barStars(base["inn_level"].toInt());
  for (int i = 0; i < big + small; ++i) {
    const auto star = stars_->addChild(scene.getB(i < big ? "big_star" : "sm_star"));
    star->setPosition(x, i < big ? kStarRowBase - star->height() : kStarRowBase - kSmallStarLift - star->height());
    x += star->width() + kStarGap;
  }
  bar_->update(base["inn_exp"].toInt(), base["inn_next_exp"].toInt());
}

}  // namespace newHotel
