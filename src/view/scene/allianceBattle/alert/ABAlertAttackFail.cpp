/*
 * Shows the fight cooldown with two paid ways to end it. getAlert is the way in: it checks that a
 * cooldown runs, builds the content, wraps it in a dialog and gives the content a weak handle to
 * that dialog, through which both the countdown and restore close it. The text is read afresh from
 * the manager's panel at each tick, while the prices are written once.
 */
#include "view/scene/allianceBattle/alert/ABAlertAttackFail.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/alert/ABAlertParts.h"

namespace {

constexpr char kFolder[] = "alert/attackFail/";
constexpr char kRed[] = "#B90000";
constexpr uint32_t kTextAttackLost = 34023, kTextDefenceLost = 34024, kTextCooldown = 34025, kTextFewTokens = 34026,
                   kTextFewGold = 34027;
constexpr double kTitleY = 8, kTextX = 58, kTextY = 56, kTextWidth = 400;
constexpr Point kTokensAt{88, 140}, kGoldAt{298, 140};
constexpr double kCostBelow = 48;
const LabelStyle kText{.color = 0x530E06, .size = 18, .width = kTextWidth, .align = TextAlign::Center, .wrap = true};
const LabelStyle kCost{.color = 0x530E06, .size = 18};

std::string red(const std::string& text) { return RTools::textAddColor(text, kRed); }

}  // namespace

std::string ABAlertAttackFail::describe(const InfoABPanel& info) {
  const InfoABMy& my = info.my_info;
  // A prev_city_id of 0 means that the player held no city before the last record, so it was his
  // attack that failed; otherwise his city fell. With fight_cd 45 and num_attr_add 12, the line is
  // given "45" and "12%" in red.
  return concat(Lan::t(my.prev_city_id == 0 ? kTextAttackLost : kTextDefenceLost), "<br>",
                Lan::t(kTextCooldown, red(std::to_string(my.fight_cd)), red(concat(my.num_attr_add, "%"))));
}

// Reads infoPanel without a test, so it must be set; getAlert makes sure of it.
ABAlertAttackFail::ABAlertAttackFail(InfoABManager& manager, Clear clear)
    : RSprite(true), manager_(&manager), clear_(std::move(clear)) {
  const InfoABPanel& info = *manager.infoPanel;
  const auto sheet = ABAlertParts::sheet();
  ABAlertParts::addScroll(*this);
  const auto title =
      addPicture({}, sheet, concat(kFolder, info.my_info.prev_city_id == 0 ? "攻城战败冷却" : "驻守失败冷却"));
  title->setPosition((ABAlertParts::kScrollWidth - title->width()) / 2, kTitleY);
  text_ = addLabel({kTextX, kTextY}, describe(info), kText);
  // The numbers follow the Clear callback and the order of clear_need_source: type 1 is priced by
  // entry 0, type 2 by entry 1.
  addAt<PBmpButton>(kTokensAt, sheet, concat(kFolder, "密令复原"), [this] { restore(1); });
  addAt<PBmpButton>(kGoldAt, sheet, concat(kFolder, "黄金复原"), [this] { restore(2); });
  // Needed amount first, then the amount owned: a price of 5 with 3 in hand reads 5/3.
  addAt<CAssetsTFText>(
      kTokensAt + Point(0, kCostBelow),
      concat("{miling}", red(std::to_string(info.clear_need_source[0].toInt())), "/", info.clear_cd_matter), kCost);
  addAt<CAssetsTFText>(kGoldAt + Point(0, kCostBelow), concat("{gold}", info.clear_need_source[1].toInt()), kCost);
  // The tick's own argument is ignored, as describe takes fight_cd from the panel; only the
  // closing depends on this countdown. The panel is tested each time because the manager may no
  // longer have one.
  countdown_ = PCountdown::run(
      *this, info.my_info.fight_cd, nullptr,
      [this] {
        if (const auto dialog = dialog_.lock()) dialog->close();
      },
      [this](int) {
        if (const auto manager = manager_.lock(); manager && manager->infoPanel)
          text_->setHtml(describe(*manager->infoPanel));
      });
}

// Too few tokens or too little gold gives a floating message and leaves the dialog open, so the
// player can choose the other way. Both are compared with the panel and balance as they are now,
// not as when the dialog opened.
void ABAlertAttackFail::restore(int type) {
  const auto manager = manager_.lock();
  if (!manager || !manager->infoPanel) return;
  const InfoABPanel& info = *manager->infoPanel;
  if (type == 1 && info.clear_cd_matter < info.clear_need_source[0].toInt()) {
    return RAlert::floatMsg(Lan::t(kTextFewTokens));
  }
  if (type == 2 && UserDataManager::getInstance().getSingle("type_gold") < info.clear_need_source[1].toInt()) {
    return RAlert::floatMsg(Lan::t(kTextFewGold));
  }
  clear_(type);
  if (const auto dialog = dialog_.lock()) dialog->close();
}

Ref<PAlertPanel> ABAlertAttackFail::getAlert(InfoABManager& manager, Clear clear) {
  // A null return is a normal answer, so callers have to test for it.
  if (!manager.infoPanel || manager.infoPanel->my_info.fight_cd == 0) return nullptr;
  const auto content = make<ABAlertAttackFail>(manager, std::move(clear));
  const auto dialog = ABAlertParts::scrollDialog(content);
  // Can only be set now, since the dialog is built around the finished content.
  content->dialog_ = dialog;
  // Over the scene and its bars, rather than over the whole game.
  if (Sprite* layer = AllianceBattleScene::getInstance().parent()) dialog->showLayer = layer;
  dialog->autoShow();
  return dialog;
}
