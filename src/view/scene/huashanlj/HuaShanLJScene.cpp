/*
 * Runs the sword-trial screen: it loads the picture sheet, builds the parts and hands each group's
 * record to them. onShow() starts the load, build() creates the parts when the sheet is ready and
 * sends the first request, and callBack() passes the reply to the list, the guess and the head.
 * The head calls getPHPData() again when a stage is due, so records keep arriving by the same
 * path. The static helpers read a match or record, and the other parts share them so that all
 * agree on who won and how far the bracket is.
 */
#include "view/scene/huashanlj/HuaShanLJScene.h"

#include "core/FeatureKeys.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/CommonButtons.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/scene/huashanlj/BattleShow.h"
#include "view/scene/huashanlj/Guess.h"
#include "view/scene/huashanlj/Head.h"
#include "view/scene/huashanlj/PlayerList.h"
#include "view/scene/huashanlj/TypeSelect.h"

using namespace huashanlj;

namespace {

constexpr int kIncompleteText = 9078;
constexpr double kSelectY = 40, kHeadY = 108;
// Has to equal kWidth in Head.cpp, within which the head centres its parts.
constexpr double kHeadWidth = 200;
constexpr Size kHelp{950, 540};

}  // namespace

bool HuaShanLJScene::winBattle(const Value& match) {
  // The left side is tested first, so with both uids negative the right side counts as the winner.
  if (match["left"].toInt() < 0) return false;
  if (match["right"].toInt() < 0) return true;
  return winBattleLeftNum(match) >= 2;
}

int HuaShanLJScene::winBattleLeftNum(const Value& match) {
  int won = 0;
  // Only a result above 0 counts for the left player: results 1, -1, 1 give 2, enough for
  // winBattle().
  for (const Value& fight : match["battle"]) won += fight["result"].toInt() > 0 ? 1 : 0;
  return won;
}

int HuaShanLJScene::stagesFought(const Value& record) {
  const Value& battle = record["battle"];
  return battle.isContainer() ? static_cast<int>(battle.size()) : 0;
}

bool HuaShanLJScene::isComplete(const Value& record) {
  // Only the presence of both keys is checked, not what they hold.
  return record.isObject() && record.has("time") && record.has("battle");
}

Ref<Bitmap> HuaShanLJScene::getD(const std::string& name) const { return sheet_->getBitmap(name); }

Ref<BitmapData> HuaShanLJScene::getB(const std::string& name) const { return sheet_->getBitmapData(name); }

void HuaShanLJScene::onShow(const Value& data) {
  jump_ = InfoSystemJump::fromData(data);
  // Data from a system jump describes where the player came from, not what to show, so group 1 at
  // scroll 0 is used then, as with no data.
  showData_ = !data.isNull() && !jump_ ? data : Value::object({{"id", 1}, {"y", 0}});
  // The screen's top left corner.
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  // The parts exist only once this load calls build(); until then player() and head() are null.
  sheet_ = CBigImages::open(*this, "assets/images/ui/huashanlj/1", [this] { build(); });
}

void HuaShanLJScene::build() {
  const Size shown = StageArea::shown();
  view_->add<PSwfBitmap>("assets/images/ui/huashanlj/BG", 0, 0, [](PSwfBitmap& picture) {
    // The larger ratio makes the picture cover the screen: 1000 x 500 on a 1200 x 800 screen gives
    // 1.2 and 1.6, and 1.6 fills both directions.
    picture.setScale(
        std::max(GameManager::windowsWidth / picture.width(), GameManager::windowsHeight / picture.height()));
  });
  bracket_ = view_->add<RSprite>(true);
  const auto title = view_->addChild(getD("页面标题"));
  title->setPosition((shown.width - title->width()) / 2, 0);
  player_ = bracket_->add<PlayerList>();
  player_->initItem();
  select_ = bracket_->add<TypeSelect>();
  select_->setPosition(40, kSelectY);
  head_ = bracket_->add<Head>();
  head_->setPosition((shown.width - kHeadWidth) / 2, kHeadY);
  head_->init();
  getPHPData(showData_["id"].toInt() > 0 ? showData_["id"].toInt() : 1);
  // Made but not added to the view; showGuess() puts it in the bracket's place.
  guess_ = make<Guess>();
  guess_->setY(Guess::kTop);
  guess_->initItem();
  view_->addAt<PSwfLoaderButton>({shown.width - 180, 10}, CommonButtons::named("btn_help2"), [] {
    const auto picture = make<PSwfBitmap>("assets/images/ui/huashanlj/help");
    PAlertPanel::showSimplePanel("default", picture, kHelp.width, kHelp.height, {}, "img_guid9_2", true);
  });
  view_->addAt<PSwfLoaderButton>({shown.width - 100, 10}, CommonButtons::named("btn_close"), [this] { goBack(); });
}

void HuaShanLJScene::getPHPData(int group) {
  PHPServer::getInstance().sendData(
      kLogin, {playerId(), group},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void HuaShanLJScene::callBack(const std::string& command, const Value& content) {
  if (command != kLogin || !player_) return;
  // The group's tab follows the reply even when the record is incomplete and the rest is skipped.
  if (content.isObject()) select_->update(content["group"].toInt());
  if (!isComplete(content)) return RAlert::floatMsg(Lan::t(kIncompleteText));
  player_->update(content);
  guess_->update(content);
  head_->group(stagesFought(content));
  // Comes after player_->update(), because it looks up the finalists' seats in the list.
  head_->setChampion(content);
  // The opening data serves the first complete record only, so a later refresh neither moves the
  // list nor opens the report again.
  if (showData_.isNull()) return;
  player_->setRVY(showData_["y"].toNumber());
  if (showData_["battleData"].isObject()) BattleShow::open(showData_["battleData"]);
  showData_ = Value();
}

void HuaShanLJScene::showGuess(bool on) {
  if (!bracket_ || !guess_) return;
  const auto& out = on ? bracket_ : Ref<RSprite>(guess_);
  const auto& in = on ? Ref<RSprite>(guess_) : bracket_;
  // The incoming part takes the outgoing one's index, which keeps it above the background and
  // below the title and buttons. Index 1 is the bracket's place from build(), right after the
  // background.
  const int at = out->parent() ? view_->childIndex(out) : 1;
  out->removeFromParent();
  view_->addChildAt(in, at);
}

void HuaShanLJScene::goBack() {
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  Screens::open(FeatureKeys::MAIN);
}

void HuaShanLJScene::dispose() {
  PAlertObject::manager().clearAll();
  // Off the view, the guess is in no tree that the base class could dispose of, so it is done
  // here.
  if (guess_ && !guess_->parent()) guess_->dispose();
  BasicScene::dispose();
  // The references are dropped so that late replies find null parts and stop at their checks.
  showData_ = Value();
  jump_ = nullptr;
  sheet_ = nullptr;
  view_ = nullptr;
  bracket_ = nullptr;
  head_ = nullptr;
  player_ = nullptr;
  guess_ = nullptr;
  select_ = nullptr;
}
