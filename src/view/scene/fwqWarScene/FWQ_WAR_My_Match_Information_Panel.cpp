/*
 * Wraps the sliding list of cards, with its arrows hidden and no card selected at the start.
 * initPanel must come before update, which does nothing without a strip.
 */
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Panel.h"

#include <algorithm>

#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/PMoveBoxPanel.h"
#include "view/scene/fwqWarScene/FWQ_WAR_My_Match_Information_Item.h"

namespace {

constexpr SlidingLayout kStrip{.box = FWQ_WAR_My_Match_Information_Item::kSize, .showNum = 8, .gap = 5};
constexpr double kMostWidth = 950;

}  // namespace

double FWQ_WAR_My_Match_Information_Panel::shownWidth() {
  // Eight cards of 115 with gaps of 5 make 960, so the limit of 950 applies. The number of cards
  // actually given plays no part.
  return std::min(kMostWidth, kStrip.showNum * (kStrip.box.width + kStrip.gap));
}

void FWQ_WAR_My_Match_Information_Panel::initPanel(Ref<CBigImages> sheet) {
  sheet_ = std::move(sheet);
  strip_ = add<PMoveBoxPanel<FWQ_WAR_My_Match_Information_Item>>(kStrip);
  strip_->autoSelectFirst = false;
  strip_->btnPrev()->setVisible(false);
  strip_->btnNext()->setVisible(false);
}

void FWQ_WAR_My_Match_Information_Panel::update(std::vector<Value> cards) {
  if (!strip_) return;
  strip_->setData(std::move(cards));
  // The arrows stay hidden: a drag moves the strip.
  strip_->btnPrev()->setVisible(false);
  strip_->btnNext()->setVisible(false);
}

void FWQ_WAR_My_Match_Information_Panel::dispose() {
  RSprite::dispose();
  // With the strip gone, a later update returns at once.
  strip_ = nullptr;
  sheet_ = nullptr;
}
