/*
 * Builds the parts of all three states once in the constructor; update() then only switches their
 * visibility and fills in the figures. The name, level and progress labels are public and their
 * texts come from outside. Pictures, the button sheet and the break lights come from the host,
 * which has to outlive the bar, since only a plain pointer to it is kept. Taps go out through the
 * two callbacks, and dispose() takes back the guide entries as well as the children.
 */
#include "view/ui/cangjingge/widgets/XiulianBot.h"

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/skill/InfoSkillLevelUp.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"

namespace {

constexpr uint32_t kCostColor = 0xFF6204;
constexpr uint32_t kBalanceColor = 0x5DB10A;
constexpr uint32_t kHintColor = 0xE60000;
constexpr uint32_t kTextColor = 0x5A2A0A;
constexpr double kNameWidth = 180;
constexpr Point kLevelAt{186, 4};
// In the top state the level moves from x 186 to 241, into room that the emptied progress label
// leaves.
constexpr double kLevelShiftAtTop = 55;
constexpr Point kProgressAt{294, 6};
constexpr Rect kBacking{-12, -8, XiulianBot::kWidth, 124};
constexpr double kGroupsY = 40;
constexpr double kRowPitch = 32;
constexpr double kIconX = 96;
constexpr double kAmountX = 132;
constexpr Point kStartAt{224, 10};
constexpr Point kStartAtStacked{50, 70};
constexpr Point kBreakAt{0, 0};
constexpr Point kHintAt{150, 6};
constexpr Point kHintAtStacked{0, 60};
constexpr double kHintWidth = 260;
constexpr double kHintRaiseWhenWrapped = 7;
// A label taller than this counts as wrapped.
constexpr double kOneLineHeight = 32;
constexpr Point kMaxLevelAt{60, 40};
// Up at the bottom of the button: beside it the bubble lay over the cost and what he owns, and its arrow ended short of
// the button.
constexpr Point kArrowOffset{69, 48};
constexpr char kWuhunIcon[] = "assets/images/img/icon_wuhun_img";
constexpr double kIconScale = 0.8;

// Labels of the cost and balance rows; the ten-thousand word; the break-through hint.
constexpr uint32_t kCostLabel = 17000;
constexpr uint32_t kBalanceLabel = 17001;
constexpr uint32_t kBreakHint = 35068;

std::string amountText(double amount) { return RTools::numToWan(amount); }

}  // namespace

XiulianBot::XiulianBot(ICultivationImages* host, bool stacked)
    : RSprite(true), host_(host ? host : &pavilionImages()), stacked_(stacked) {
  // A sheet of paper under the texts, which the library's floor would swallow.
  if (!stacked_) {
    // The paper starts 12 left of the texts and 8 above them, so at 384 wide it ends at x 372.
    graphics()
        .lineStyle(2, 0x8A5A2B, 0.8)
        .beginFill(0xF6EBD2, 0.92)
        .drawRoundRect(kBacking.x, kBacking.y, kBacking.width, kBacking.height, 18)
        .endFill();
  }
  txt_wgName = addLabel(
      {0, 0}, "---", {.color = kTextColor, .size = 24, .bold = true, .width = kNameWidth, .align = TextAlign::Center});
  // The level ends clear of the progress beside it.
  txt_lev = addLabel(kLevelAt, "---", {.color = kTextColor, .size = 20, .width = kProgressAt.x - kLevelAt.x - 4});
  txt_levExp = addLabel(kProgressAt, "", {.color = 0x005A8D, .size = 18, .bold = true});
  buildCultivation();
  buildBreak();
  maxLevel_ = addChild(host_->getB("cangJingge/max_level", kMaxLevelAt.x, kMaxLevelAt.y));
  maxLevel_->setVisible(false);

  // The buttons are made by the two build calls above, so the guide can be told of them only here.
  GuideMaskTxtData::getInstance().regist(startButton, kStartMaskKey);
  // The start button serves two guide points, the first cultivation and a later one. The
  // explaining point has no control to point at, hence the null target.
  GuideManager::getInstance().registerTargets(
      *this, {{startButton, kGuide, kStartPoint, kArrowOffset, GuideDirection::Up},
              {startButton, kGuide, kStartAgainPoint, kArrowOffset, GuideDirection::Up},
              {breakButton, kGuide, kBreakPoint, kArrowOffset, GuideDirection::Up},
              {nullptr, kGuide, kExplainPoint}});
}

void XiulianBot::buildCultivation() {
  cultivation_ = addAt<RSprite>({0, kGroupsY}, true);
  // The captions end clear of the rows' icons.
  const LabelStyle label{.color = kTextColor, .size = 22, .width = kIconX - 6};
  cultivation_->addLabel({0, 2}, Lan::t(kCostLabel), label);
  cultivation_->addLabel({0, kRowPitch + 2}, Lan::t(kBalanceLabel), label);
  // Row 0 is the cost, row 1 the balance 32 pixels below it; both show the same icon.
  for (int row = 0; row < 2; ++row) {
    cultivation_->addImage({kIconX, row * kRowPitch}, kWuhunIcon)->setScale(kIconScale);
  }
  txt_consume = cultivation_->addLabel({kAmountX, 2}, "0", {.color = kCostColor, .size = 22, .bold = true});
  txt_possess =
      cultivation_->addLabel({kAmountX, kRowPitch + 2}, "0", {.color = kBalanceColor, .size = 22, .bold = true});
  startButton = cultivation_->addAt<PBmpButton>(stacked_ ? kStartAtStacked : kStartAt, host_->cultivationSheet(),
                                                "cangJingge/btn_start_", [this] {
                                                  // The callback is looked up at the tap, not when the
                                                  // button is built, so the host may set or replace it
                                                  // afterwards; an empty one is skipped.
                                                  if (onSKillUP) onSKillUP();
                                                });
  cultivation_->setVisible(false);
}

void XiulianBot::buildBreak() {
  break_ = addAt<RSprite>({10, kGroupsY}, true);
  breakButton = break_->addAt<PBmpButton>(kBreakAt, host_->cultivationSheet(), "cangJingge/btn_break", [this] {
    if (onBreak) onBreak();
  });
  // Wrapped in every area: on one line the hint ran past the bar's right edge. Two lines stand a little higher.
  const Point hint = stacked_ ? kHintAtStacked : kHintAt;
  const auto label =
      break_->addLabel(hint, Lan::t(kBreakHint), {.color = kHintColor, .size = 20, .width = kHintWidth, .wrap = true});
  // Measured after the text is set, because the number of lines depends on the translation. A
  // wrapped hint moves from y 6 to -1, or from 60 to 53 when stacked.
  if (label->height() > kOneLineHeight) label->setY(hint.y - kHintRaiseWhenWrapped);
  break_->setVisible(false);
}

void XiulianBot::update(const InfoSkillLevelUp* information, bool isBreak, bool isTop) {
  // This branch returns before the cost and balance are touched, so a record passed along with the
  // top flag is not read.
  if (isTop) {
    state_ = State::Top;
    maxLevel_->setVisible(true);
    txt_lev->setX(kLevelAt.x + kLevelShiftAtTop);
    // The other states do not write this label, so leaving the top state needs its text set again
    // from outside.
    txt_levExp->setHtml("");
    cultivation_->setVisible(false);
    break_->setVisible(false);
    // The lights belong to the host's picture, not to this bar, so every state has to set them;
    // only the break state turns them on.
    host_->showBreakLights(false);
    return;
  }
  state_ = isBreak ? State::Break : State::Cultivate;
  maxLevel_->setVisible(false);
  txt_lev->setX(kLevelAt.x);
  cultivation_->setVisible(!isBreak);
  break_->setVisible(isBreak);
  host_->showBreakLights(isBreak);
  // Without a record the state still changes, but the cost and the balance keep their last
  // figures.
  if (information && !isBreak) {
    txt_consume->setHtml(amountText(static_cast<int>(information->need_wuhun)));
    updataPossess();
  }
}

void XiulianBot::updataPossess() {
  // After dispose() the label is gone, and a balance change that arrives late ends here.
  if (!txt_possess) return;
  txt_possess->setHtml(amountText(UserDataManager::getInstance().wuhunExp));
}

void XiulianBot::dispose() {
  // The guide entries live in shared managers outside this display tree, so disposing the children
  // alone would leave them behind.
  GuideMaskTxtData::getInstance().clearKey(kStartMaskKey);
  GuideManager::getInstance().clear({kExplainPoint});
  RSprite::dispose();
  // Dropping the callbacks also releases whatever they captured.
  onSKillUP = nullptr;
  onBreak = nullptr;
  txt_wgName.reset();
  txt_lev.reset();
  txt_levExp.reset();
  txt_consume.reset();
  txt_possess.reset();
  startButton.reset();
  breakButton.reset();
  cultivation_.reset();
  break_.reset();
  maxLevel_.reset();
}
