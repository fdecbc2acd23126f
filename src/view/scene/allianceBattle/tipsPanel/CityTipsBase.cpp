/*
 * Lays out the frame, the information block and the close button of a city tip, and refits the
 * frame on each update: the block is refreshed, the subclass fills its part, then the frame is
 * sized to the lowest child. hide looks the binding up at that moment and does nothing when there
 * is none.
 */
#include "view/scene/allianceBattle/tipsPanel/CityTipsBase.h"

#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/tips/CTips.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"

namespace {

constexpr double kMargin = 10, kCloseSize = 44;

}  // namespace

CityTipsBase::CityTipsBase(CityTipsInfo::Style style, InfoABManager& manager, Ref<CBigImages> sheet)
    : RSprite(true), manager_(manager), sheet_(std::move(sheet)) {
  frame_ = add<PGrid9Panel>(kWidth, CityTipsInfo::kHeight, "img_tips");
  info_ = addAt<CityTipsInfo>({kMargin, kMargin}, style, manager_, sheet_);
  addAt<PBmpButton>({kWidth - kCloseSize - 2, 2}, sheet_, "tips/btn_close_", [this] { hide(); });
}

void CityTipsBase::update(const InfoABCity& city) {
  info_->update(city);
  fill(city);
  double bottom = 0;
  for (const auto& child : children()) {
    // The frame is left out of the measure; counted in, it could never shrink below its former
    // height.
    if (child != frame_) bottom = std::max(bottom, child->y() + child->height());
  }
  frame_->update(kWidth, bottom + kMargin);
}

Ref<CTips> CityTipsBase::binding() const {
  auto* control = AllianceBattleScene::getInstance().control();
  return control ? control->curCityTips : nullptr;
}

void CityTipsBase::hide() const {
  if (const auto tips = binding()) tips->hide();
}

void CityTipsBase::dispose2() {
  RSprite::dispose();
  frame_ = nullptr;
  info_ = nullptr;
  sheet_ = nullptr;
}
