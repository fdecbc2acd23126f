/*
 * Shows what the player's city earns in points and contribution, with a countdown below. The
 * constructor builds the labels and draws the city once; after that an EVENT_UPDATE_CITY for the
 * player's own city leads to update, which sets the texts and the clock. When the colour changes,
 * update first sends copies of the old texts flying, so flyValues has to run before the new values
 * are written.
 */
#include "view/scene/allianceBattle/rankAward/ABdefendAward.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/text/TextField.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/rtools/Display.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/scene/allianceBattle/ABFlyObject.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr uint32_t kTextPoints = 34063, kTextContribution = 34064, kTextTip = 34065;
constexpr double kTextX = 10, kTextY = 7, kValueGap = 6;
const LabelStyle kStyle{.color = 0xFFF3D6, .size = 20, .outline = GlowFilter{0x301A08}};
const LabelStyle kValue{.color = 0xFFEA00, .size = 20, .bold = true, .outline = GlowFilter{0x301A08}};

}  // namespace

ABdefendAward::ABdefendAward(InfoABManager& manager, Ref<CBigImages> sheet) : RSprite(true), manager_(manager) {
  addChild(RTools::getAlphaSprite(true, kWidth, kHeight));
  for (int i = 0; i < 3; ++i) addPicture({0, kPlateGap * i}, sheet, "attack/同盟名称");
  const auto points = addLabel({kTextX, kTextY}, Lan::t(kTextPoints), kStyle);
  points_ = addLabel({kTextX + points->textWidth() + kValueGap, kTextY}, "0", kValue);
  const auto contribution = addLabel({kTextX, kTextY + kPlateGap}, Lan::t(kTextContribution), kStyle);
  contribution_ = addLabel({kTextX + contribution->textWidth() + kValueGap, kTextY + kPlateGap}, "0", kValue);
  clock_ = addLabel({kTextX, kTextY + 2 * kPlateGap}, "00:00", kValue);
  setMouseChildren(false, InputOff::kShowOnly);
  CTips::bindingTxt(*this, Lan::t(kTextTip));
  listen(manager_, InfoABManager::EVENT_UPDATE_CITY, [this] {
    if (!manager_.infoPanel || manager_.idCityUpdate != manager_.infoPanel->my_info.city_id) return;
    if (const InfoABCity* city = manager_.infoPanel->city(manager_.idCityUpdate)) update(*city);
  });
  if (manager_.infoPanel) {
    if (const InfoABCity* city = manager_.infoPanel->city(manager_.infoPanel->my_info.city_id)) update(*city);
  }
}

void ABdefendAward::count(int seconds) {
  // One countdown serves all updates: the first call creates it and later calls only set its time,
  // so two of them never write the clock together.
  if (countdown_) return countdown_->setTime(seconds);
  countdown_ = PCountdown::run(*this, seconds, nullptr, {},
                               [this](int left) { clock_->setText(RTools::secToClockStr2(std::max(left, 0))); });
}

void ABdefendAward::update(const InfoABCity& city) {
  // In state 1 nothing is earned: both values read zero, the clock runs on state_cd, and grade_
  // keeps the last colour.
  if (city.city_state == 1) {
    points_->setText("0");
    contribution_->setText("0");
    count(city.state_cd);
    return;
  }
  // A step from colour 2 to 3 flies the values; a repeat of 3, or a fall from 3 to 1, does not.
  if (city.city_color != grade_ && city.city_color != 1) flyValues();
  grade_ = city.city_color;
  points_->setText(std::to_string(city.color_add_alliance_rank));
  contribution_->setText(std::to_string(city.color_add_user_rank));
  // With no time in color_cd the clock is left as it is.
  if (city.color_cd > 0) count(city.color_cd);
}

// The values earned at the grade that has passed go to their counters, as copies of their texts.
void ABdefendAward::flyValues() {
  AllianceBattleControl* control = AllianceBattleScene::getInstance().control();
  if (!control) return;
  for (const auto& [value, kind] :
       {std::pair{points_, ABFlyObject::kPoints}, {contribution_, ABFlyObject::kContribution}}) {
    // The copy starts where the text stands on the stage, since fly gets global coordinates.
    const Point from = value->localToGlobal({});
    control->fly(RTextField::initBmpTextField(0, 0, value->text(), kValue.color, kValue.size, kValue.bold,
                                              RFilter::BORDER_BLACK),
                 from.x, from.y, kind);
  }
}

void ABdefendAward::dispose() {
  RSprite::dispose();
  countdown_ = nullptr;
  points_ = contribution_ = clock_ = nullptr;
}
