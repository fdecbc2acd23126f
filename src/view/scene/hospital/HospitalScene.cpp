/*
 * Keeps the clinic in step with the server: requests go out from here, and callBack() sorts the
 * answers, books the counters that the panels read and passes on the rest. onShow() loads two
 * sheets, then build() creates the panels and sendInfo() fetches the full state. An acupuncture
 * answer goes to the wheel, and the end of its animation calls sendInfo() again. item_ is the
 * acupoint picked on the wheel, without which no medicine is sent. The automatic mode is
 * autoStatusBoo together with the locks on the panels, and chanageStatus() changes both.
 */
#include "view/scene/hospital/HospitalScene.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/tb/TbResourceManager.h"
#include "platform/base/Random.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/TequanIcon.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/FramePorts.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/AttributePanel.h"
#include "view/scene/hospital/BgGuaBtn.h"
#include "view/scene/hospital/MedicinePanel.h"
#include "view/scene/hospital/PayPanel.h"
#include "view/scene/hospital/TurnTableItem.h"
#include "view/scene/hospital/TurntablePanel.h"

using namespace hospital;

namespace {

constexpr char kGetInfo[] = "AcupointService.getInfo";
constexpr char kAcupuncture[] = "AcupointService.acupuncture";
constexpr char kBuyNeedle[] = "AcupointService.buyNeedle";
constexpr char kUseYunhuadan[] = "AcupointService.useYunhuadan";
constexpr char kGetYuandan[] = "AcupointService.getYuandan";
constexpr char kStopFast[] = "AcupointService.stopFast";

constexpr uint32_t kNoSlotText = 41110;
constexpr uint32_t kTooFewNeedlesText = 41095;
constexpr uint32_t kOfferNeedlesText = 41157;
constexpr uint32_t kLostText = 41268;
constexpr uint32_t kBoughtText = 41107;
constexpr uint32_t kCollectedText = 41109;
constexpr uint32_t kFullText = 41289;
constexpr uint32_t kLeaveAutoText = 41290;

constexpr int kPayPoint = 209004;
// Where the tutorial's arrow ends on the pay panel: on the needles' purchase button, which its step asks for; the
// button is narrower than the arrow's reach had taken it to be.
constexpr Point kPayArrow{165, 20};
constexpr int kMedicinePoint = 209003;
constexpr int kGiftKind = 5;

constexpr Point kPayPanelAt{20, 90};
constexpr double kBesideHint = 15;
constexpr double kAttributeY = 85;
constexpr double kWheelAboveMiddle = 32;
constexpr Point kElixirCounter{0, 60};  // In the pay panel.
constexpr Point kCentreMiddle{65, 65};  // In the centre button.
constexpr Duration kElixirLeg1 = 0.4s;
constexpr Duration kElixirLeg2 = 0.5s;
constexpr double kElixirLatestStart = 0.5;  // Seconds.
constexpr int kMostFlying = 30;

constexpr double kCloseFromRight = 100;
constexpr Point kCloseArrowTip{8, 38};
// The help stands well left of the close: beside the close stands the tutorial's bubble for the way back to the city,
// and below it the acupoints. The privilege icons stand side by side right of the Quick mode, below the pill and its
// clock, which stand right of the Auto mode: the top band beside the title is where the bubble for the needles'
// purchase stands on a short screen, where the wheel's top-left acupoint name leaves it no room below.
constexpr double kHelpFromRight = 380;
constexpr double kIconGap = 4;
constexpr double kIconScale = 0.7;
// 84 x 0.7 = 58.8 and 82 x 0.7 = 57.4, rounded; a change of kIconScale has to be carried over here
// by hand.
constexpr Size kIconSize{59, 57};  // At its scale, as its background loads later: 84 by 82.

}  // namespace

HospitalScene::HospitalScene() = default;

HospitalScene::~HospitalScene() = default;

void HospitalScene::onShow(const Value& data) {
  infoJump_ = InfoSystemJump::fromData(data);
  // The backdrop decodes while the two sheets load, one after the other.
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  view_->add<PSwfBitmap>("assets/images/ui/hospital/bg", 0, 0, [](PSwfBitmap& picture) {
    // The larger ratio covers the window and lets the other side overhang: a 1000 by 600 picture
    // in a 1200 by 600 window is scaled by 1.2 and becomes 1200 by 720.
    picture.setScale(
        std::max(GameManager::windowsWidth / picture.width(), GameManager::windowsHeight / picture.height()));
  });
  // The second sheet is opened from the first one's callback and build() runs from the second's,
  // so both are ready for the panels: getEffect() draws on pointEffects_, the panels on
  // _bigImages.
  pointEffects_ = CBigImages::open(
      *this, "assets/images/effects/point/1",
      [this] { _bigImages = CBigImages::open(*this, "assets/images/ui/hospital/1", [this] { build(); }); },
      {.isFrameData = true});
}

void HospitalScene::close() {
  item_ = nullptr;
  BasicScene::close();
}

// The mode is ended first, while the panels still exist to be unlocked. The scene is a shared
// instance, so what belongs to one visit is reset by hand, while the counters keep their last
// values. With the panel references null, an answer that arrives later still updates the counters
// but redraws nothing.
void HospitalScene::dispose() {
  chanageStatus(true);
  PAlertObject::manager().clearAll();
  BasicScene::dispose();
  autoIcon_ = quickIcon_ = nullptr;
  view_ = nullptr;
  turntable_ = nullptr;
  medicine_ = nullptr;
  attribute_ = nullptr;
  pay_ = nullptr;
  item_ = nullptr;
  elixirPool_.clear();
  _bigImages = pointEffects_ = nullptr;
  quickSendStatusBoo = false;
  infoJump_ = nullptr;
}

void HospitalScene::build() {
  const double right = StageArea::shown().width;
  const auto close = view_->addAt<PSwfLoaderButton>(
      {right - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"}, [this] { askToLeave(); });
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, kGuide);
  view_->addAt<PSwfLoaderButton>(
      {right - kHelpFromRight, 0}, StatePaths{"assets/images/button/btn_help_up", "assets/images/button/btn_help_down"},
      [] { make<HelpAlert>("assets/images/ui/hospital/help.jpg", 900, 588, 0, 55, nullptr, "img_guid9_2"); });
  addPanels(*view_);

  // The price falls back to the value already held, 1 at first, when the table gives no number.
  needGoldCount =
      TbResourceManager::getFirstRow("SELECT val FROM t_system_para WHERE para = ?", {"acupoint_yunhuadan_gold"})["val"]
          .toInt(needGoldCount);
  sendInfo();
  // Both ends are taken in view_'s coordinates, in which the pictures fly, and after addPanels()
  // has put the wheel and the pay panel in place; taken earlier they would be wrong.
  elixirFrom_ = turntable_->bgGauBtn()->localTo(view_, kCentreMiddle);
  elixirTo_ = pay_->localTo(view_, kElixirCounter);
  GuideManager::getInstance().registerTargets(*this, {{pay_, kGuide, kPayPoint, kPayArrow, GuideDirection::Left}});
}

// The pay panel has to come first, because the medicine row is placed around its hint.
void HospitalScene::addPanels(RSprite& view) {
  const Size shown = StageArea::shown();
  pay_ = view.addAt<PayPanel>(kPayPanelAt);
  pay_->initPanel(_bigImages, [this](int kind, int number) { pay(kind, number); });

  medicine_ = view.add<MedicinePanel>();
  medicine_->initPanle(_bigImages, [this](int slot) { selectMedicineHandler(slot); });
  // On a short screen the row rises beside the pay panel's hint, where the tutorial's bubble above the first medicine
  // lay over it, and the wheel's foot left it no room beside: the row then starts right of the hint, and the bubble
  // stands left of the first medicine, below the hint.
  const double rowTop = shown.height - MedicinePanel::kHeight;
  const Rect hint = pay_->hint()->boundsIn(&view);
  const double centred = std::floor((shown.width - medicine_->width()) / 2);
  const bool besideHint = rowTop < hint.bottom();
  // With a hint ending at 230 and a centred start of 190, the row starts at max(190, 230 + 15) =
  // 245; a centred start of 300 would stay.
  medicine_->setPosition(besideHint ? std::max(centred, hint.right() + kBesideHint) : centred, rowTop);
  medicine_->pointTutorial(besideHint);

  attribute_ = view.add<AttributePanel>();
  attribute_->initPanel(_bigImages);
  attribute_->setPosition(shown.width - attribute_->width(), kAttributeY);

  turntable_ = view.add<TurntablePanel>();
  turntable_->initPanel(_bigImages, [this](const Ref<TurnTableItem>& slot) {
    item_ = slot;
    selectHandler(slot->node, 2);
  });
  turntable_->setPosition(std::floor((shown.width - turntable_->width()) / 2),
                          std::floor(shown.height / 2 - kWheelAboveMiddle - turntable_->height() / 2));
  listen(turntable_, TurntablePanel::ANIMATION_OVER, [this] { animationOverHandler(); });
}

// ---- Requests.

void HospitalScene::sendInfo() {
  PHPServer::getInstance().sendData(
      kGetInfo, {playerId()},
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); },
       .error = [] { RCircleLoading::close(); },
       .noticeError = [] { RCircleLoading::close(); }});
}

// item_ must be set, which selectMedicineHandler() checks first. autoSendStatus stays false from
// here until the answer reaches callBack(), and the quick flag goes along in the request.
void HospitalScene::sendAcupuncture(const AcuMedicine& medicine) {
  autoSendStatus = false;
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      kAcupuncture, {playerId(), item_->id, medicine.id, quickSendStatusBoo},
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); },
       .error = [] { RCircleLoading::close(); },
       .systemError =
           [] {
             RCircleLoading::close();
             SFloatTextEff::getInstance().addNormalFloat(Lan::t(kLostText));
           }});
}

void HospitalScene::pay(int kind, int number) {
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      kind == 1 ? kBuyNeedle : kUseYunhuadan, {playerId(), number},
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); }});
}

void HospitalScene::getBugua() {
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      kGetYuandan, {playerId()},
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); }});
}

void HospitalScene::stopFast() {
  PHPServer::getInstance().sendData(
      kStopFast, {playerId()},
      {.success = [this](const std::string& command, const Value& content) { callBack(command, content); }});
}

void HospitalScene::animationOverHandler() { sendInfo(); }

// The counters are booked whether or not the clinic is still open; only the panels that exist are redrawn.
void HospitalScene::callBack(const std::string& command, const Value& content) {
  RCircleLoading::close();
  if (command == kGetInfo) return showInfo(content);
  if (command == kAcupuncture) {
    // The counters are not touched yet: the wheel plays the answer first, and its ANIMATION_OVER
    // then brings the fresh state through sendInfo().
    autoSendStatus = true;
    if (turntable_) turntable_->addCricle(content);
    return;
  }
  if (command == kBuyNeedle) return settleNeedles(content);
  if (command == kGetYuandan) return settleElixirs(content);
  if (command == kUseYunhuadan) return settlePills(content);
  if (command == kStopFast) return sendInfo();
}

// Privileges come first, as openTequan() creates their icons on the first answer after build().
// The needle and elixir counts and user_acuArr are set before turntable_->updateData(), so a
// look-up through the scene during that redraw finds this answer's values. The pay panel is
// updated last, when both times are known.
void HospitalScene::showInfo(const Value& content) {
  openTequan(content["tequan"].toInt() == 1, kAutoPrivilege);
  openTequan(content["fast_tequan"].toInt() == 1, kQuickPrivilege);
  const Value& needles = content["buy_needle_info"];
  baGuaCount = content["user_cur_yuandan"].toInt();
  zhenCount = needles["user_cur_needle"].toInt();
  maxCount = needles["user_yueli"].toNumber();
  priceCount = needles["need_yueli"].toNumber();
  // An answer without this field keeps the stock already held.
  yunYangCount = content["yunhuadan"].toInt(yunYangCount);
  user_acuArr = readAcuList<AcuPoint>(content["user_acu"]);
  if (turntable_) turntable_->updateData(content);
  if (attribute_) attribute_->updataItemHandler(readAcuList<AcuEffect>(content["effect"]));
  effectData = readAcuList<AcuEffect>(content["effect"]);
  need_Hp = content["add_exp_"].toInt();
  if (medicine_) medicine_->update(readAcuList<AcuMedicine>(content["yaocai"]));
  const Value& user = content["user_info"];
  timeCount_1 = user["yunhuadan_end_time"].toInt64();
  timeCount_2 = content["yunyang_diff_time"].toInt();
  if (!pay_) return;
  pay_->rearBtnType(user["energy"].toNumber());
  pay_->showAreaLight(timeCount_2 > 0);
  if (content["is_alert"].toInt() == 1) pay_->addTips(timeCount_2);
  pay_->update();
}

void HospitalScene::settleNeedles(const Value& content) {
  const int held = content["user_cur_needle"].toInt();
  // The answer gives the new total, so the amount bought is the difference to the old one: 12
  // before and 22 now floats 10. zhenCount must not be overwritten before this line.
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kBoughtText, held - zhenCount));
  maxCount = content["user_cur_yueli"].toNumber();
  // The insight paid for the needles leaves every screen's figure, not only the clinic's.
  Wallet::setBalance(UserDataManager::TYPE_SOCIAL, content["user_cur_yueli"]);
  zhenCount = held;
  if (pay_) pay_->update();
  FramePorts::offerLowResourceGift(kGiftKind);
}

void HospitalScene::settleElixirs(const Value& content) {
  const int added = content["add_yuandan"].toInt();
  // The flight shows the units added, while the counter takes the balance from the answer;
  // sendInfo() then refreshes the wheel and the rest.
  addBgGuga(added);
  baGuaCount = content["yuandan_balance"].toInt();
  if (pay_) pay_->update();
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kCollectedText, added));
  sendInfo();
}

void HospitalScene::settlePills(const Value& content) {
  timeCount_1 = content["yunhuadan_end_time"].toInt64();
  yunYangCount = content["yunhuadan_balance"].toInt();
  Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
  if (pay_) pay_->addTips(-1);
  sendInfo();
}

// ---- Privileges.

void HospitalScene::openTequan(bool open, int id) {
  const bool automatic = id == kAutoPrivilege;
  bool& held = automatic ? isTequanOpen_3007 : isTequanOpen_3009;
  Ref<TequanIcon>& icon = automatic ? autoIcon_ : quickIcon_;
  // The icon is made on the first call with the panels in place, and after that it is updated only
  // when the state changes. The flag below is stored even without panels, so it is right when the
  // clinic is closed.
  if (turntable_ && !icon) {
    icon = view_->add<TequanIcon>(automatic ? kAutoPrivilege : id, !open);
    icon->setScale(kIconScale);
    const Rect quick = pay_->quickBtn()->boundsIn(view_.get());
    // With the Quick mode button ending at 500, the automatic icon stands at 504 and the quick one
    // at 500 + 4 + 59 + 4 = 567.
    const double x = quick.right() + kIconGap + (automatic ? 0 : kIconSize.width + kIconGap);
    icon->setPosition(std::round(x), std::round(quick.center().y - kIconSize.height / 2));
  } else if (icon && open != held) {
    icon->update(automatic ? kAutoPrivilege : id, !open);
  }
  held = open;
}

// ---- Picking a medicine and the automatic mode.

void HospitalScene::selectMedicineHandler(std::optional<int> slot) {
  if (!item_) {
    if (_bigImages && _bigImages->isOK()) SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNoSlotText));
    return chanageStatus(true);
  }
  GuideManager::getInstance().done({kMedicinePoint});
  if (!medicine_) return;
  const auto& medicines = medicine_->medicineDataArr;
  if (!slot) {
    if (!autoStatusBoo) return chanageStatus(true);
    // autoPick() gives an index into medicines or nothing. Nothing ends the mode before the offer
    // is made, so the player meets the question with the panels unlocked.
    const auto pick = AcuRules::autoPick(medicines, zhenCount);
    if (!pick) {
      SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTooFewNeedlesText));
      chanageStatus(true);
      return offerNeedles();
    }
    medicine_->addEffect(*pick);
    chanageStatus(false);
    return sendAcupuncture(medicines[*pick]);
  }
  // The list is empty until the first answer, so an early tap is dropped here instead of reading
  // past its end.
  if (*slot < 0 || *slot >= static_cast<int>(medicines.size())) return;
  const AcuMedicine& medicine = medicines[*slot];
  // need_needle is the cost as displayed, already multiplied in the quick mode by
  // MedicinePanel::changeTxt(). A cost equal to the needles held is enough: 6 of 6 goes through.
  if (medicine.need_needle > zhenCount) {
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTooFewNeedlesText));
    if (autoStatusBoo) {
      chanageStatus(true);
      offerNeedles();
    }
    return;
  }
  sendAcupuncture(medicine);
}

void HospitalScene::offerNeedles() {
  RAlert::confirm(Lan::t(kOfferNeedlesText), guard([this] {
                    if (pay_) pay_->onaddHandler();
                  }));
}

// The automatic mode locks the clinic for as long as it lasts, which its cancel button ends: a lock of the mode, not a
// hold for one animation or answer.
void HospitalScene::chanageStatus(bool unlocked) {
  // The panels are tested because dispose() calls this even if the scene was left before build().
  // The flag changes together with the locks, so that the two agree.
  if (medicine_) medicine_->setMouseEvent(unlocked, InputOff::kGreyed);
  if (turntable_) turntable_->setMouseEvent(unlocked, InputOff::kGreyed);
  if (attribute_) attribute_->setMouseEvent(unlocked, InputOff::kGreyed);
  if (pay_) pay_->chaangeBtn(unlocked);
  autoStatusBoo = !unlocked;
}

// The wheel and the list show one choice, and a pick in one is mirrored in the other. From the
// list, item_ is taken from the wheel here; from the wheel, the callback in addPanels() has
// already set it.
void HospitalScene::selectHandler(int node, int from) {
  const int index = AcuRules::nodeIndex(node);
  if (from == 1) {
    if (turntable_) item_ = turntable_->selectItem(index);
  } else if (attribute_) {
    attribute_->selectItem(index);
  }
}

void HospitalScene::fullTurntableHandler() {
  chanageStatus(true);
  RAlert::show(Lan::t(kFullText));
}

// ---- Elixir units in flight.

void HospitalScene::addBgGuga(int count) {
  // settleElixirs() also runs for an answer that arrives after the clinic has closed, when there
  // is nowhere to fly. A count of zero or less starts no flight.
  if (!view_ || !_bigImages) return;
  // The counter shows the real number; the flight is only its picture, and a server's absurd count must not flood it.
  for (int i = 0; i < std::min(count, kMostFlying); ++i) {
    Ref<Bitmap> picture;
    // The pool holds pictures whose flight has ended, so a new one is made just when none of them
    // is free.
    if (!elixirPool_.empty()) {
      picture = std::move(elixirPool_.back());
      elixirPool_.pop_back();
    } else {
      picture = _bigImages->getBitmap("bgGuaImg");
    }
    flyElixir(picture);
  }
}

void HospitalScene::flyElixir(const Ref<Bitmap>& picture) {
  // Setting the position again matters for a picture from the pool, which still stands at
  // elixirTo_ after its last flight.
  view_->addChild(picture, elixirFrom_);
  const Point bend = AcuRules::flightBend(elixirFrom_, elixirTo_);
  const Duration delay = Seconds(Random::between(0, kElixirLatestStart));
  tween(picture, kElixirLeg1, {.x = bend.x, .y = bend.y},
        {.delay = delay, .onComplete = [this, picture] {
           tween(picture, kElixirLeg2, {.x = elixirTo_.x, .y = elixirTo_.y}, {.onComplete = [this, picture] {
                   picture->removeFromParent();
                   elixirPool_.push_back(picture);
                 }});
         }});
}

// ---- Leaving.

void HospitalScene::askToLeave() {
  if (!autoStatusBoo) return leave();
  RAlert::confirm(Lan::t(kLeaveAutoText), guard([this] { leave(); }));
}

void HospitalScene::leave() {
  // A visit that came through a jump returns to where it started; without a jump or an origin the
  // way leads to the GameManager::HOUSHAN screen.
  if (const auto back = infoJump_ ? infoJump_->from : nullptr) return SystemJumpManager::jump(back);
  Screens::open(GameManager::HOUSHAN);
}

// ---- Look-ups for the panels.

const AcuPoint* HospitalScene::getQuality(int node) const {
  // The pointer leads into user_acuArr, which showInfo() replaces, so it must not be kept past the
  // next answer.
  for (const AcuPoint& point : user_acuArr) {
    if (point.node == node) return &point;
  }
  return nullptr;
}

const AcuEffect* HospitalScene::getEffectEntry(int node) const {
  for (const AcuEffect& effect : effectData) {
    if (effect.book_node_id == node) return &effect;
  }
  return nullptr;
}

// Makes a new movie on every call and keeps no reference to it, so the caller has to hold it.
// pointEffects_ must be loaded, which is the case from build() until dispose().
Ref<MovieBigImages> HospitalScene::getEffect(const std::string& prefix) const {
  return make<MovieBigImages>(pointEffects_, prefix, 0, 0, 0, nullptr, false, false);
}
