/*
 * Lays out the bottom bar once and then keeps it current through the manager's events. The give-up
 * and back buttons share one place, and showButton() makes exactly one of them visible. Entering
 * or leaving a city switches the buttons, a change of the player's info refreshes buttons,
 * contribution and inspire cooldown together, and the cooldown's own events move its clock and
 * hide it at the end. The constructor ends with the same three refreshes, as the panel may already
 * be filled.
 */
#include "view/scene/allianceBattle/bottom/ABBottom.h"

#include "core/GameManager.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/scene/allianceBattle/ABWidgets.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr char kBackground[] = "assets/images/img/scene_mask_bottom.png";
constexpr int kClockStyle = 1;
constexpr Point kContributionHeading{385, 35};
constexpr double kContributionCentre = 445, kContributionY = 60, kContributionWidth = 130;
constexpr Point kMyBattlesAt{525, 30};
constexpr double kButtonFromRight = 80, kButtonY = 25, kButtonGap = 8;
constexpr double kInspireY = -10, kInspireGap = 10;

const LabelStyle kContribution{.color = 0xFFEA00,
                               .size = 24,
                               .bold = true,
                               .width = kContributionWidth,
                               .align = TextAlign::Center,
                               .outline = GlowFilter{0x000000}};

}  // namespace

ABBottom::ABBottom(InfoABManager& manager, AllianceBattleControl& control, Ref<CBigImages> sheet)
    : RSprite(true), manager_(manager), control_(control) {
  const double wide = GameManager::windowsWidth;
  // The shade is stretched only when it is narrower than the window; a wider one keeps its size.
  add<PSwfBitmap>(kBackground, 0, 0, [wide](PSwfBitmap& shade) {
    if (shade.width() < wide) shade.setWidth(wide);
  });
  addPicture(kContributionHeading, sheet, "盟战贡献");
  contribution_ = addLabel({kContributionCentre - kContributionWidth / 2, kContributionY}, "0", kContribution);
  const Point buttonAt{wide - kButtonFromRight, kButtonY};
  // The fights get the room up to 8 pixels before the button and down to the bar's lower edge. In
  // a window 1000 wide that is 920 - 8 - 525 = 387 by 105 - 30 = 75.
  addAt<ABMyBattle>(kMyBattlesAt, manager_, control_)
      ->setRoom({buttonAt.x - kButtonGap - kMyBattlesAt.x, kHeight - kMyBattlesAt.y});
  back_ = addAt<PBmpButton>(buttonAt, sheet, "button_back_", [] { Screens::open(GameManager::MAIN); });
  CTips::keepClearOf(*back_);  // A city's tip opened near the corner covered its top.
  // The city is read at the click, not when the button is built, so it is the one the player is in
  // by then.
  giveUp_ = addAt<PBmpButton>(buttonAt, sheet, "弃城", [this] {
    if (manager_.infoPanel) control_.giveUp(manager_.infoPanel->my_info.city_id);
  });

  inspire_ = add<RSprite>();
  const auto heading = inspire_->addPicture({}, sheet, "阅历鼓舞倒计时");
  inspireClock_ = inspire_->addAt<CBmpNumLoad>({heading->width() + kInspireGap, 0}, "00:00", kClockStyle);
  // Heading, gap and clock are centred as one block, measured with the clock at 00:00. A heading
  // 120 wide and a clock 80 wide make 210, which starts at x 395 in a window 1000 wide.
  inspire_->setPosition(std::floor((wide - inspireClock_->x() - inspireClock_->width()) / 2), kInspireY);

  listen(manager_, InfoABManager::EVENT_IN_CITY, [this] { showButton(true); });
  listen(manager_, InfoABManager::EVENT_OUT_CITY, [this] { showButton(false); });
  listen(manager_, InfoABManager::EVENT_ADD_GONGXIAN, [this] { showContribution(); });
  listen(manager_, InfoABManager::EVENT_UPDATE_MY_INFO, [this] {
    showInspire();
    showContribution();
    if (manager_.infoPanel) showButton(manager_.infoPanel->my_info.city_id > 0);
  });
  listen(manager_, InfoABManager::EVENT_LOCK_ATTACK_SCENE, [this] { liftBack(); });
  listen(manager_, InfoABManager::EVENT_GUWU_COUNT_UPDATE, [this] {
    // A cooldown below zero is shown as zero.
    if (manager_.infoPanel)
      inspireClock_->update(RTools::secToClockStr2(std::max(manager_.infoPanel->my_info.add_city_attr_cd, 0)));
  });
  listen(manager_, InfoABManager::EVENT_GUWU_COUNT_END, [this] { inspire_->setVisible(false); });

  showButton(manager_.infoPanel && manager_.infoPanel->my_info.city_id > 0);
  showInspire();
  showContribution();
}

// The contribution shown is the player's battle_rank. Without an info panel the label keeps its
// last text, which is 0 at first.
void ABBottom::showContribution() {
  if (manager_.infoPanel) contribution_->setText(std::to_string(manager_.infoPanel->my_info.battle_rank));
}

void ABBottom::showButton(bool inCity) {
  giveUp_->setVisible(inCity);
  back_->setVisible(!inCity);
}

// Sets only whether the cooldown is seen; the digits follow with EVENT_GUWU_COUNT_UPDATE.
void ABBottom::showInspire() {
  inspire_->setVisible(manager_.infoPanel && manager_.infoPanel->my_info.add_city_attr_cd > 0);
}

// The control holds the dialog weakly, so nothing happens when it is already gone.
void ABBottom::liftBack() {
  // Lifted above the cooldown dialog's shade, and put back in place when the dialog closes.
  if (const auto dialog = control_.curAttackFailAlert.lock()) dialog->addObjectList({back_});
}

void ABBottom::dispose() {
  contribution_ = nullptr;
  back_ = giveUp_ = nullptr;
  inspire_ = nullptr;
  inspireClock_ = nullptr;
  RSprite::dispose();
}
