/*
 * Runs the merchant way's window from the server's answers. onShow loads the pictures, then asks
 * for the level, and build creates the widgets from that record. Later, levelUp and understand
 * each send a request whose answer refreshes the same widgets. The widget references are empty
 * before build and after dispose, and the methods that can be reached at such times test them
 * first. Balls fly on the game's own layer, outside the window.
 */
#include "view/scene/voyage/shandao/ShanDaoUI.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/RFilter.h"
#include "ui/icon/TequanIcon.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/shandao/InfoShow.h"
#include "view/scene/voyage/shandao/UpdateLong.h"
#include "view/scene/voyage/shandao/ZhenYanShow.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/shangdao";
constexpr char kBalls[] = "assets/images/effects/all/qiu";
constexpr uint32_t kNeedsLevel = 37048, kLevelledUp = 37049, kAttemptResult = 37050;
constexpr uint32_t kFailureColor = 0xFF6204;
constexpr auto kResultDelay = 1500ms;
constexpr auto kBallFlight = 0.75s;
// In the target's own coordinates, so the balls keep hitting the gauge wherever it is placed.
constexpr Point kBallTarget{100, 100};
constexpr double kTitleY = 14;
constexpr Point kGoldAt{40, 24};
constexpr Point kGaugeAt{40, 84};
constexpr Point kPrivilegeAt{236, 78};
constexpr double kPrivilegeScale = 0.7;
constexpr Point kRequirementAt{34, 336};
constexpr double kRequirementWidth = 210;
constexpr double kMarkGap = 10;
constexpr Point kInfoAt{372, 450};
constexpr Point kBoardAt{336, 78};
constexpr int kFrameRate = 24;

}  // namespace

Ref<Bitmap> ShanDaoUI::getB(const std::string& region, double x, double y) { return sheet_->getBitmap(region, x, y); }

Ref<BitmapData> ShanDaoUI::getD(const std::string& region) { return sheet_->getBitmapData(region); }

void ShanDaoUI::onShow(const Value&) {
  // The frame waits for the level: until then the window draws nothing.
  balls_ = CBigImages::open(*this, kBalls, {}, {.isFrameData = true});
  // The request waits for the sheet because build takes its pictures from it.
  loadSheet(kSheet, [this] {
    PHPServer::getInstance().sendData(SHOW_SHIPPING_LEVEL, {playerId()},
                                      {.success = guard([this](const Value& content) { build(content["result"]); })});
  });
}

void ShanDaoUI::build(const Value& record) {
  initUI();
  addPicture({}, sheet_, "标题")->centerOn({size.width / 2, kTitleY + 30});
  // The voyage's line band under the balance is light, as the paper is: the bright gold takes a dark border to read.
  addImage(kGoldAt + Point(-10, -4), "assets/images/ui/voyage/common/bg_mo");
  addAt<RUserAssetsTF>(kGoldAt, UserDataManager::TYPE_GOLD, 0xFFEA00)->setOutline(RFilter::BORDER_BLACK);
  long_ = addAt<UpdateLong>(kGaugeAt);
  const auto privilege = addAt<TequanIcon>(kPrivilegeAt, kPrivilege, record["tequan"].toInt() <= 0);
  privilege->setScale(kPrivilegeScale);
  addPicture(kRequirementAt, sheet_, "exclamation");
  requirement_ = addLabel(kRequirementAt + Point(36, 4), {},
                          {.color = 0x530E06, .size = 22, .width = kRequirementWidth, .wrap = true});
  // Made without a place: setLevel picks its picture and puts it behind the text.
  requirementMark_ = addPicture({}, sheet_, "img_dui");
  infoShow_ = addAt<voyage::InfoShow>(kInfoAt);
  zhenyan_ = addAt<ZhenYanShow>(kBoardAt);
  raiseButtons();

  // Needs both the requirement's label and its mark, so it comes after they are made.
  setLevel(record["up_need_user_level"].toInt());
  long_->setValue(record["shipping_exp"].toInt(), record["max_exp"].toInt());
  long_->setLv(record["shipping_level"].toInt());
  infoShow_->setValue(record["sys_now_award"].toNumber(), record["sys_next_award"].toNumber());
  std::vector<int> mantras;
  for (const Value& cell : record["truth_words"]) mantras.push_back(cell.toInt());
  zhenyan_->setZY(mantras);
  // The free attempts come in two parts that the board shows as one number: 2 and 1 give 3.
  zhenyan_->setNum(record["free_num"].toInt() + record["tequan_free"].toInt());
  zhenyan_->setGold(record["need_gold"].toInt());
}

// Shows the player level that the next step asks for, with a mark for met or not met; a level
// equal to the demand counts as met.
void ShanDaoUI::setLevel(int level) {
  if (!requirement_) return;
  requirement_->setHtml(Lan::t(kNeedsLevel, level));
  const bool met = UserDataManager::getInstance().getSingle(UserDataManager::TYPE_LEVEL) >= level;
  requirementMark_->setBitmapData(sheet_->getBitmapData(met ? "img_dui" : "img_cha"));
  // Placed anew each time, since the text's width changes with the number in it.
  requirementMark_->setPosition({requirement_->x() + requirement_->textWidth() + kMarkGap, requirement_->y()});
}

void ShanDaoUI::levelUp() {
  PHPServer::getInstance().sendData(
      UP_SD_LEVEL, {playerId()}, {.success = guard([this](const Value& content) { levelledUp(content["result"]); })});
}

void ShanDaoUI::levelledUp(const Value& result) {
  // Answers refresh widgets that build made; without them there is nothing to update.
  if (!long_) return;
  long_->setLv(result["shipping_level"].toInt());
  long_->setValue(result["shipping_exp"].toInt(), result["max_exp"].toInt());
  infoShow_->setValue(result["sys_now_award"].toNumber(), result["sys_next_award"].toNumber());
  setLevel(result["up_need_user_level"].toInt());
  RAlert::floatMsg(Lan::t(kLevelledUp, result["shipping_level"].toInt()));
}

// Sends one attempt with the given payment. The answer is handled in two parts: the gold balance
// is taken over in any case, while understood runs under a guard bound to this window. A failure
// ends the board's flashing and shows the message.
void ShanDaoUI::understand(int payment) {
  const auto failed = guard([this](const std::string& message) {
    if (zhenyan_) zhenyan_->flash(false);
    RAlert::floatMsg(message, kFailureColor);
  });
  PHPServer::getInstance().sendData(
      START_UNDERSTAND, {playerId(), payment},
      {.success =
           [drawn = guard([this](const Value& result) { understood(result); })](const Value& content) {
             const Value& result = content["result"];
             // The gold is spent whether or not the window is still open to show the result.
             UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, result["gold_balance"].toNumber());
             drawn(result);
           },
       .error = failed});
}

void ShanDaoUI::understood(const Value& result) {
  // The result is captured by value, because it is read 1.5 seconds later, when the answer it came
  // from may be gone.
  after(kResultDelay, [this, result] {
    // Tested again here, as the window may have been closed during the delay.
    if (!zhenyan_) return;
    zhenyan_->setAward(result["gain"].toInt());
    zhenyan_->reduce();
    // This answer names the experience now_exp, while the answers to the level requests call it
    // shipping_exp.
    long_->setValue(result["now_exp"].toInt(), result["max_exp"].toInt());
    zhenyan_->setGold(result["need_gold"].toInt());
    // The colour is an argument of the text itself and comes before the two numbers, so the order
    // here must match the text's places.
    RAlert::floatMsg(Lan::t(kAttemptResult, "#B90000", result["gain"].toInt(), result["add_exp"].toInt()));
  });
}

void ShanDaoUI::moveQiuLong(Arg<DisplayObject> source) {
  if (long_) moveQiu(source, long_);
}

// Source and target lie in different parents, so both points go through global coordinates into
// the game layer's, where the flight takes place. The ball starts from the middle of the source.
void ShanDaoUI::moveQiu(Arg<DisplayObject> source, Arg<DisplayObject> target) {
  Sprite& layer = *GameManager::gameBox;
  const Point from = layer.globalToLocal(source->localToGlobal(source->localBounds().center()));
  const Point to = layer.globalToLocal(target->localToGlobal(kBallTarget));
  const auto ball = make<MovieBigImages>(balls_, "", 0, 0, 0, nullptr, true, false, true);
  ball->setFps(kFrameRate);
  const auto picture = layer.addChild(ball->getRender(), from);
  // The flight belongs to the game layer, so that a ball in the air outlives nothing but itself.
  layer.tween(picture, kBallFlight, {.x = to.x, .y = to.y}, {.onComplete = [ball, picture] {
                // Both are held by the callback until the landing, then the movie is released and
                // its picture taken off the layer.
                ball->dispose();
                picture->removeFromParent();
              }});
}

void ShanDaoUI::dispose() {
  // Voyage windows take their dialogs with them.
  if (sheet_) PAlertObject::manager().clearAll();
  // Done while the board still exists, before the base class takes the window's content down.
  if (zhenyan_) zhenyan_->flash(false);
  BasicUI::dispose();
  // Emptied so that the tests in setLevel, levelledUp, understood and moveQiuLong find nothing and
  // a late call returns early.
  balls_.reset();
  zhenyan_.reset();
  long_.reset();
  infoShow_.reset();
  requirement_.reset();
  requirementMark_.reset();
}
