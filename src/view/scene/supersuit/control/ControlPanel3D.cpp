/*
 * Builds the panel's tabs, label and two holders on the first show() and then reuses them, filling
 * the holders with the circle and info panels of the chosen mode. show() stores the furnace and
 * restarts in infusion; a tab's callback goes to switchMode(), which swaps the pair, replays the
 * label's pop and reorders the tabs. lastTab_ names the tab standing in the top slot, so it must
 * change together with the tabs' positions.
 */
#include "view/scene/supersuit/control/ControlPanel3D.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "gpu/button/STabPanel3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "view/scene/supersuit/SuperSuitScene3D.h"
#include "view/scene/supersuit/com/VisitInstance.h"
#include "view/scene/supersuit/jingpo/CirclePanel_jingpo.h"
#include "view/scene/supersuit/jingpo/LfInfo_jingpo.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/ronglu/CirclePanel_ronglu.h"
#include "view/scene/supersuit/ronglu/LfInfo_ronglu.h"
#include "view/scene/supersuit/zhuangbei/CirclePanel_zhuangbei.h"
#include "view/scene/supersuit/zhuangbei/LfInfo_zhuangbei.h"

namespace {

struct Tab {
  const char* type;
  const char* normal;
  const char* chosen;
  Point slot;
};

constexpr Tab kTabs[] = {
    {ControlPanel3D::kInfusion, "装备加注/标题装备加注02", "装备加注/标题装备加注01", {0, 0}},
    {ControlPanel3D::kTraining, "装备加注/标题熔炉修炼02", "装备加注/标题熔炉修炼01", {0, 75}},
    {ControlPanel3D::kSynthesis, "装备加注/标题晶珀合成02", "装备加注/标题晶珀合成01", {0, 150}},
};

constexpr double kBandHeight = 640;
constexpr double kInfoTop = 235;
constexpr double kInfoX = 10;
constexpr double kCircleTop = 320;
constexpr double kCircleLeftOfMiddle = 30;
// On a narrow screen the circle stands no further left than keeps the left column's texts and balances, which end at
// x 292, clear of its ring, which reaches 266 pixels left of its pivot at the column's height.
constexpr double kCircleLeast = 292 + 266;
constexpr Point kLabelFromCircle{250, 80};  // Across from the circle's place, down from the band's top.
constexpr double kLabelMargin = 6;
constexpr double kLabelPopScale = 1.2;
constexpr Duration kLabelPopTime = 500ms;

// getInstance() creates a panel on first use, so a mode's panels are not built until it is opened.
// An unknown tab gives two empty references, which switchMode() checks for.
std::pair<Ref<CircleBase>, Ref<LfInfoBase>> panelsOf(const std::string& tab) {
  if (tab == ControlPanel3D::kInfusion) {
    return {&CirclePanel_zhuangbei::getInstance(), &LfInfo_zhuangbei::getInstance()};
  }
  if (tab == ControlPanel3D::kTraining) return {&CirclePanel_ronglu::getInstance(), &LfInfo_ronglu::getInstance()};
  if (tab == ControlPanel3D::kSynthesis) return {&CirclePanel_jingpo::getInstance(), &LfInfo_jingpo::getInstance()};
  return {nullptr, nullptr};
}

}  // namespace

ControlPanel3D& ControlPanel3D::getInstance() { return visitInstance<ControlPanel3D>(); }

void ControlPanel3D::build(Sprite& holder) {
  atlas_ = SuperSuitScene3D::current().txtureAtals();
  // The band is centred on a tall stage and starts at 0 on a low one: height 700 gives 30, height
  // 600 gives 0.
  const double bandTop = std::max(0.0, (GameManager::stageHeight - kBandHeight) / 2);
  tabs_ = addAt<STabPanel3D>({0, bandTop}, [this](const std::string& tab) { switchMode(tab); });
  for (const Tab& tab : kTabs) {
    tabs_->addTabTexture(atlas_->texture(tab.normal), atlas_->texture(tab.chosen), tab.type, tab.slot.x, tab.slot.y);
  }
  const double tabsWidth = tabs_->width();
  infoHolder_ = addAt<CSprite3D>({kInfoX, bandTop + kInfoTop});
  // The middle of the space right of the tabs, less 30, but at least 558. With tabs 100 wide, a
  // stage of 1200 gives 620, and one of 1000 gives 520 and so 558.
  const double circleX =
      std::max(kCircleLeast, tabsWidth - kCircleLeftOfMiddle + (GameManager::stageWidth - tabsWidth) / 2);
  circleHolder_ = addAt<CSprite3D>({circleX, bandTop + kCircleTop});
  labelX_ = circleX + kLabelFromCircle.x;
  labelY_ = bandTop + kLabelFromCircle.y;
  label_ = add<CImageTextture3D>(atlas_->texture("装备加注/label1"));
  holder.addChild(*this);
}

void ControlPanel3D::show(Sprite& holder, const AnyRecord& data) {
  furnace_ = data.as<HuoluData>();
  if (!parent()) build(holder);
  if (!furnace_) return;
  setVisible(true);
  pop_.cancel();
  label_->setScale(1);
  label_->showTexture(atlas_->texture(concat("装备加注/label", furnace_->node)));
  // It pops about its middle. On a narrow screen it keeps within what the screen shows.
  const Rect own = label_->localBounds();
  label_->setPivot(own.width / 2, own.height / 2);
  // labelX_ is a left edge while the pivot is now in the middle, so half the width is added back.
  // With labelX_ 808, width 100 and 900 shown, the left edge becomes 794 and x 844.
  label_->setX(std::min(labelX_, StageArea::shown().width - own.width - kLabelMargin) + own.width / 2);
  label_->setY(labelY_ + own.height / 2);
  tabs_->selectTabType(kInfusion);
  switchMode(kInfusion);
}

void ControlPanel3D::switchMode(const std::string& tab) {
  if (circle_) circle_->hide();
  if (info_) info_->hide();
  std::tie(circle_, info_) = panelsOf(tab);

  pop_.cancel();
  label_->setScale(kLabelPopScale);
  pop_ = tween(label_, kLabelPopTime, {.scale = 1}, {.ease = Ease::BackOut});
  if (info_) info_->show(*infoHolder_, atlas_, furnace_);
  if (circle_) circle_->show(*circleHolder_, atlas_, furnace_);

  // The chosen tab takes the top slot, and the one chosen before takes the slot that it left.
  const auto chosen = tabs_->getTab(tab);
  const auto before = tabs_->getTab(lastTab_);
  if (chosen && before && chosen != before) {
    // The tab chosen before moves first, because the slot it takes is lost once the chosen tab
    // moves. Choosing synthesis from the initial order sends infusion to y 150; choosing training
    // next sends synthesis to 75.
    before->setPosition(chosen->position());
    chosen->setPosition(kTabs[0].slot);
  }
  lastTab_ = tab;
}

void ControlPanel3D::dispose() {
  ISuitPanel::dispose();
  atlas_.reset();
  tabs_.reset();
  label_.reset();
  furnace_.reset();
  circle_.reset();
  info_.reset();
  circleHolder_.reset();
  infoHolder_.reset();
  // A rebuilt column stands in the order of kTabs, with infusion on top.
  lastTab_ = kInfusion;
  // Comes last, as it may release the last reference to this object.
  forgetInstance(this);
}
