/*
 * Takes a spin from the question to the flying prizes. startLucky() asks, send() posts the
 * request, and onSpin() keeps the reply and tweens the pointer to the slot the server chose, so
 * the outcome is settled before anything moves. During the turn frameStep() works the bulbs and
 * sector lights; afterwards turnEnded() launches the flights, reports the win and frees the start
 * button. The number given to setStatus() both locks or frees that button and tells listeners the
 * stage. The spin steps use what build() made, which needs the picture sheet.
 */
#include "view/ui/luckyWheel/PanelWheel.h"

#include <cmath>
#include <numbers>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/item/MatterTb.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/ui/luckyWheel/LuckyAwardTips.h"
#include "view/ui/luckyWheel/LuckyEvent.h"
#include "view/ui/luckyWheel/LuckyWheelUI.h"
#include "view/ui/luckyWheel/TabWheel.h"
#include "view/ui/luckyWheel/WheelRules.h"

namespace {

constexpr char kWheelFolder[] = "assets/images/ui/luckywheel/other/";
constexpr Point kHub{230, 230};
constexpr Point kSlotsCentre{228, 230};
// Bulbs are placed by their top left corner, not by their middle as the slots are, so this centre
// lies up and to the left of the hub.
constexpr Point kBulbsCentre{215, 210};
constexpr Point kHighlightCorner{228, 228};
constexpr double kSlotRadius = PanelWheel::r - 70;
constexpr double kIconRadius = 28;
constexpr Point kFlyThrough{400, 200}, kFlyTo{400, -30};
constexpr auto kFlyTime = 1s;
constexpr auto kLaunchEvery = 300ms;
constexpr auto kFlash = 0.3s, kBlink = 0.25s;
// An odd number of legs ends on a lit one, so the light of a won slot stays on until the next spin
// hides it.
constexpr int kSelectedLegs = 5;
constexpr uint32_t kConfirmText = 33001, kGoldText = 33016, kGoldAfterText = 33017, kNoChanceText = 33019;
constexpr int kNotEnoughTickets = 102, kNoChance = 101;

// Degrees run clockwise from the top, and since y grows downwards the cosine is subtracted. Around
// {228, 230} with radius 140, 0 degrees gives {228, 90} and 90 degrees gives {368, 230}.
Point around(Point centre, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {centre.x + radius * std::sin(radians), centre.y - radius * std::cos(radians)};
}

}  // namespace

namespace luckyWheel {

// The light over one slot's sector. All ten share one picture.
class ItemAngleImg : public RSprite {
 public:
  ItemAngleImg(int angle, Ref<BitmapData> image) {
    const auto picture = addChild(make<Bitmap>(image));
    // Raises the picture by its height so that its lower left corner is the origin, which makes
    // the rotation turn it about the middle of the wheel.
    picture->setY(-(image ? image->height() : 0));
    setRotation(angle);
    setAlpha(0);
    setVisible(false);
  }

  void doAnmation() {
    // A flash under way is left to finish; starting over would make the light jump back to dark.
    // The light rests hidden, so it is the tween's autoAlpha that has to show it.
    if (Tween::isTweening(this)) return;
    setAlpha(0);
    tween(this, kFlash, {.autoAlpha = 1}, {.onComplete = [this] { tween(this, kFlash, {.autoAlpha = 0}); }});
  }

  void doSelectedAnimation() {
    // A flash from the turn may still be running, and its fade-out would work against the
    // blinking.
    Tween::kill(this);
    setAlpha(0);
    setVisible(false);
    leg(0);
  }

 private:
  void leg(int number) {
    if (number >= kSelectedLegs) return;
    // Even legs light up and odd ones go dark: on, off, on, off, on, at 0.25 s each, 1.25 s in
    // all.
    tween(this, kBlink, {.autoAlpha = number % 2 == 0 ? 1.0 : 0.0},
          {.onComplete = [this, number] { leg(number + 1); }});
  }
};

// One prize slot, centred on its origin.
class ItemAward : public RSprite {
 public:
  explicit ItemAward(const Ref<CBigImages>& sheet) : RSprite(true) {
    const auto background = addPicture({}, sheet, "wheel/kong");
    // The background gives the slot its size, which clone() and the start of a flight also rely
    // on.
    size_ = {background->width(), background->height()};
    background->setPosition(-size_.width / 2, -size_.height / 2);
    icon_ = addAt<ItemMatterTbBox>({}, nullptr, 0, 0, 2, false);
    icon_->setPosition(-icon_->width() / 2, -icon_->height() / 2);
    const auto circle = add<Shape>();
    circle->graphics().beginFill(0xFFFFFF).drawCircle(0, 0, kIconRadius).endFill();
    icon_->setMask(circle);
    // The tip is bound to the slot as a whole, so the icon must not take the pointer for itself.
    icon_->setMouseEvent(false);
  }

  void updateUIData(const Value& drop) {
    if (drop.isNull()) return;
    _data = drop;
    _id = drop["id"].toInt();
    const auto record = RGetDropItem::getDropItem(_id, drop["type"].toString(), drop["num"].toNumber());
    // A drop with no record keeps the icon and tip that the slot had before.
    if (!record) return;
    icon_->updateURL(record->icon);
    if (record->matterTb) icon_->updateTb(record->matterTb);
    // Items, skills and characters have a full tip of their own. Other drops get a plain text of
    // name and amount run together.
    if (record->matterTb || record->skillTb || record->npcTb) {
      setTipsFun([drop = _data] { return LuckyAwardTips::getInstance().open(drop); });
    } else {
      CTips::bindingTxt(this, concat(record->name, record->num), 200);
    }
  }

  // The slot's look, drawn into one picture that every flight reuses.
  const Ref<BitmapData>& clone() {
    if (!snapshot_) snapshot_ = make<BitmapData>(int(size_.width), int(size_.height), true, 0);
    // Wiped to transparent first, as the slot would otherwise be drawn over its earlier look.
    snapshot_->fillRect({0, 0, size_.width, size_.height}, 0);
    // The slot is centred on its origin while a bitmap starts at its corner. For a slot 80 wide,
    // the shift by 40 moves -40..40 to 0..80.
    snapshot_->draw(this, Matrix::translation(size_.width / 2, size_.height / 2));
    return snapshot_;
  }

  int id() const { return _id; }
  Size boxSize() const { return size_; }

 private:
  Size size_;
  Ref<ItemMatterTbBox> icon_;
  Ref<BitmapData> snapshot_;
  Value _data;
  int _id = 0;
};

}  // namespace luckyWheel

using luckyWheel::ItemAngleImg;
using luckyWheel::ItemAward;

PanelWheel::PanelWheel(double x, double y, Action onCallBack) : RSprite(true), _onCallBack(std::move(onCallBack)) {
  setPosition(x, y);
  if (LuckyWheelUI::getInstance().bigImages()) build();
}

// The order of adding is the order of stacking: the sector lights lie between the two background
// pictures, then come bulbs and prizes, pointer, button and, on top, the flying pictures.
void PanelWheel::build() {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  addImage({}, concat(kWheelFolder, "bg_wheel"))->setMouseEnabled(false);
  const auto light = sheet->getBitmapData("wheel/whell_light");
  for (int slot = 0; slot < numDiv; ++slot)
    _imgAngleArr.push_back(addAt<ItemAngleImg>(kHighlightCorner, int(slot * luckyWheel::kSlotAngle), light));
  addImage({}, concat(kWheelFolder, "bg_wheel2"))->setMouseEnabled(false);
  // bulbImage() picks by position in this list, so the order matters, and the list must be filled
  // before the bulbs below take their first picture from it.
  for (const char* name : {"wheel/lights1", "wheel/lights2", "wheel/lights3"})
    dotBmdArr.push_back(sheet->getBitmapData(name));
  for (int slot = 0; slot < numDiv; ++slot) {
    const auto bulb = addChild(make<Bitmap>(dotBmdArr[1]), around(kBulbsCentre, r, slot * luckyWheel::kSlotAngle));
    _lightsArr.push_back(bulb);
    // Bulbs stand on the borders between sectors, prizes half a slot further on, in the middle of
    // theirs.
    const double centre = slot * luckyWheel::kSlotAngle + luckyWheel::kSlotAngle / 2;
    _awardList.push_back(addAt<ItemAward>(around(kSlotsCentre, kSlotRadius, centre), sheet));
  }
  const auto pointer = addAt<RSprite>(kHub);
  const auto arrow = pointer->addPicture({}, sheet, "wheel/pointer");
  // Puts the turning point half the arrow's width above its foot. An arrow 60 wide and 150 high
  // goes to (-30, -120), which leaves 30 of it below the pivot.
  arrow->setPosition(-arrow->width() / 2, -(arrow->height() - arrow->width() / 2));
  _sp_point = pointer;
  _btn_start = addAt<PBmpButton>({}, sheet, "wheel/btn_start", [this] {
    // The lock is tested here, at the press, and not in startLucky().
    if (startOn_) startLucky(1);
  });
  _btn_start->setPosition(kHub.x - _btn_start->width() / 2, kHub.y - _btn_start->height() / 2);
  const auto flying = add<RSprite>();
  // One hidden picture for each slot, reused by later turns, so that launching a flight creates
  // nothing.
  for (int slot = 0; slot < numDiv; ++slot) {
    const auto picture = flying->addChild(make<Bitmap>());
    picture->setVisible(false);
    _arr_imgAnimate.push_back(picture);
  }
}

void PanelWheel::updateAwardsData(const Value& list) {
  if (list.isNull()) return;
  int slot = 0;
  for (const Value& entry : list) {
    // Entries past the tenth are ignored, and a short list leaves the remaining slots as they
    // were. Without the sheet there are no slots and nothing is filled.
    if (slot >= numDiv || slot >= int(_awardList.size())) break;
    _awardList[slot++]->updateUIData(entry["drop"][0]);
  }
}

void PanelWheel::udpateLuckyTicketData(int price, int count) {
  _num_price_ticket = price;
  _num_curr_tickets = count;
}

void PanelWheel::startLucky(int count) {
  const auto go = guard([this, count] { send(count, false, 0); });
  // Nothing is sent until the player agrees. The key differs by count, such as luckywheel1 for a
  // single spin, and cancelling reports status 3.
  RAlert::show(
      Lan::t(kConfirmText, count),
      {.onOk = go, .cancel = true, .onCancel = guard([this] { setStatus(3); }), .key = concat("luckywheel", count)});
}

// Each send keeps its own gold mark, so that a refused gold spin leaves nothing for the next ticket spin to pay.
void PanelWheel::send(int count, bool useGold, int gold) {
  CallHandlers handlers{.success =
                            guard([this, useGold, gold](const Value& content) { onSpin(content, useGold, gold); })};
  // Just a ticket spin handles a refusal here, so a refused gold spin does not lead to another
  // offer of gold.
  if (!useGold) handlers.error = guard([this, count](const std::string&, int code) { onRefused(count, code); });
  PHPServer::getInstance().sendData(ROULETTESERVICE_CHOUJIANG, {playerId(), 1, count, useGold ? 1 : 0},
                                    std::move(handlers));
}

void PanelWheel::onRefused(int count, int code) {
  if (code == kNoChance) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kNoChanceText));
  if (code != kNotEnoughTickets) return;
  // The same amount is shown in the offer and handed to send(), so what onSpin() takes off is what
  // the player agreed to.
  const int gold = luckyWheel::missingTicketsGold(count, _num_curr_tickets, _num_price_ticket);
  RAlert::showGoldNew("assets/images/img/title_use_gold", Lan::t(kGoldText), Lan::t(kGoldAfterText, count), gold,
                      guard([this, count, gold] { send(count, true, gold); }), guard([this] { setStatus(3); }));
  setStatus(2);
}

void PanelWheel::onSpin(const Value& content, bool useGold, int gold) {
  // Locks the start button until turnEnded() reports status 1.
  setStatus(0);
  // The parts of the reply are kept in members because they are needed again when the turn ends,
  // 3.5 seconds later.
  _arr_dropRank = content["drop_ranking"];
  _arr_dropNum = content["drop_num"];
  _win_awardList = content["drop"];
  const int spins = content["num"].toInt();
  // Matches no slot, so the first step of the turn lights the sector it starts in.
  _tempIndex = -1;
  const double from = luckyWheel::normalizedRotation(_sp_point->rotation());
  _sp_point->setRotation(from);
  Tween::kill(_sp_point);
  // The pointer can stop at one slot, so it goes to the first of the ranking even when several
  // spins were made; flyAwards() then shows every slot won.
  turn_ = tween(_sp_point, std::chrono::duration<double>(runTime),
                {.rotation = luckyWheel::pointerTarget(spins, _arr_dropRank[0].toInt())},
                {.ease = Ease::CubicInOut, .onUpdate = [this] { frameStep(); }, .onComplete = [this] { turnEnded(); }});
  // Another tab may be open when the reply comes, and then there is no ticket count to change.
  if (auto* tab = dynamic_cast<TabWheel*>(LuckyWheelUI::getInstance().currTab()))
    tab->updateTicketsNum(luckyWheel::ticketChange(spins, content["use_gold"].toInt(), _num_price_ticket));
  // Puts out the lights that the last win left on, and stops those still blinking.
  for (const auto& light : _imgAngleArr) {
    Tween::kill(light);
    light->setVisible(false);
  }
  // Taken off once the spin has been accepted, so a refusal costs nothing.
  if (useGold) UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -gold);
  if (_onCallBack) _onCallBack();
}

void PanelWheel::frameStep() {
  const double rotation = _sp_point->rotation();
  const int slot = luckyWheel::slotUnderPointer(rotation);
  ++num;
  // The counter moves on by one with each step and is not reset between turns, so the change of
  // picture travels round the rim: step 13 changes bulb 3. Chance decides the picture alone, never
  // the prize.
  _lightsArr[num % numDiv]->setBitmapData(dotBmdArr[luckyWheel::bulbImage(Random::real())]);
  // Lights a sector just as the pointer enters it, however many steps it spends there.
  if (slot != _tempIndex) _imgAngleArr[slot]->doAnmation();
  _tempIndex = slot;
}

void PanelWheel::turnEnded() {
  // Brings the angle back into its normal range after the full turns of the spin.
  _sp_point->setRotation(luckyWheel::normalizedRotation(_sp_point->rotation()));
  flyAwards();
  LuckyEvent won(Value::object({{"infoList", _win_awardList}}));
  dispatch(LuckyEvent::UPDATE_WHEEL_INFO, won);
  // Frees the start button while prizes may still be flying.
  setStatus(1);
}

void PanelWheel::flyAwards() {
  if (_arr_dropNum.empty()) return;
  for (const std::string& key : _arr_dropNum.keys()) {
    // The keys are slot numbers counted from 0, so "3" stands for _awardList[3]. The amounts are
    // not read: a slot won several times flies once. A number outside the wheel is skipped.
    const int index = Value(key).toInt();
    if (index < 0 || index >= int(_awardList.size())) continue;
    const auto& slot = _awardList[index];
    const Size box = slot->boxSize();
    // A slot's position is its middle, a picture's its corner: an 80 by 80 slot at (228, 90)
    // starts its flight from (188, 50).
    _animateIconList.push_back({slot->clone(), slot->position() - Point{box.width / 2, box.height / 2}, index});
  }
  _animateTick = every(kLaunchEvery, [this] { launchNext(); });
}

void PanelWheel::launchNext() {
  if (_animateIconList.empty()) return _animateTick.cancel();
  // Copied, because the entry is destroyed by the pop on the next line.
  const Flight flight = _animateIconList.back();
  _animateIconList.pop_back();
  _imgAngleArr[flight.index]->doSelectedAnimation();
  // The number of flights still waiting picks the picture. With four queued they use 3, 2, 1 and
  // 0, so those in the air together do not share one.
  const auto& picture = _arr_imgAnimate[_animateIconList.size() % _arr_imgAnimate.size()];
  picture->setBitmapData(flight.bmd);
  picture->setPosition(flight.corner);
  picture->setVisible(true);
  // An earlier flight of this picture would go on moving it and hide it on arrival.
  Tween::kill(picture);
  tween(picture, kFlyTime, {.x = kFlyTo.x, .y = kFlyTo.y},
        {.through = {kFlyThrough}, .onComplete = [picture] { picture->setVisible(false); }});
}

void PanelWheel::setStatus(int status) {
  // Status 0 alone locks the button; 1 after a turn, 2 with the gold offer and 3 on cancelling all
  // leave it free.
  startOn_ = status != 0;
  LuckyEvent event(Value::object({{"status", status}}));
  dispatch(LuckyEvent::WHEEL_STATUS, event);
}

void PanelWheel::dispose() {
  // The timer and the turn stop first, as their callbacks use the pointer, lights and pictures
  // that are released below.
  _animateTick.cancel();
  turn_.cancel();
  RSprite::dispose();
  _awardList.clear();
  _imgAngleArr.clear();
  _lightsArr.clear();
  dotBmdArr.clear();
  _arr_imgAnimate.clear();
  _animateIconList.clear();
  _sp_point = nullptr;
  _btn_start = nullptr;
  _onCallBack = nullptr;
}
