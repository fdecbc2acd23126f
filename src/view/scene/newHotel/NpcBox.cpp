/*
 * Plays one guest's stay on a reusable card, from sliding in to fading out. NpcList fills the card
 * through update() and empties it through clear(), or through rewardClear() when the guest was
 * served. The card stays visible while it fades, but its id is already -1 by then, so a new guest
 * has to wait for the fade to end. A tap turns into a request, a dice dialog or a visit panel,
 * depending on type. After a served guest has gone, the card asks NpcList for the next one itself.
 */
#include "view/scene/newHotel/NpcBox.h"

#include "platform/data/Strings.h"

#include "core/GameManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/movie/PMovieTeXiao.h"
#include "view/guide/GuideManager.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/newHotel/NpcList.h"
#include "view/scene/newHotel/dice/DicePanel.h"
#include "view/scene/newHotel/friend/NFriendPanel.h"

namespace newHotel {

namespace {

// Indexed by the place that NpcList gives each card, 0 to 3, so a further card needs a further
// point here.
constexpr Point kPlaces[] = {{285, 500}, {440, 430}, {530, 500}, {730, 450}};
constexpr Point kIconFromFeet{-29, -180};
constexpr Point kDrinkMovieFromFeet{-22, -175};
constexpr Point kRestFliesTo{50, 200};
constexpr double kSlide = 50;
constexpr Duration kEnterDelay = 0.2s;
constexpr Duration kEnterTime = 0.4s;
constexpr Duration kLeaveTime = 0.3s;
constexpr Duration kRetry = 10ms;
constexpr Duration kRestFlight = 1s;
constexpr int kDiceWidth = 900;
constexpr int kDiceHeight = 556;

constexpr char kDrinkRequest[] = "InnService.drink";
constexpr char kRestRequest[] = "InnService.rest";
constexpr char kTalkRequest[] = "InnService.npc";
constexpr char kEatRequest[] = "InnService.eatFood";

// Kind 2 with grade 3 gives btn_room_3. An unknown kind gives an empty name, which show() tests
// for.
std::string iconOf(int kind, int grade) {
  switch (kind) {
    case NpcBox::kDrink: return concat("btn_drink_", grade);
    case NpcBox::kRest: return concat("btn_room_", grade);
    case NpcBox::kDice: return concat("btn_dice_", grade);
    case NpcBox::kTalk: return concat("btn_x_", grade);
    case NpcBox::kFood: return concat("eat_", grade);
    case NpcBox::kFriend: return concat("btn_friend_", grade);
    default: return {};
  }
}

}  // namespace

NpcBox::NpcBox(int place) : RSprite(true), place_(place) {
  figure_ = add<Bitmap>();
  icon_ = add<Bitmap>();
  setVisible(false);
  on(Mouse::kClick, [this] { tapped(); });
}

Point NpcBox::place() const { return kPlaces[place_]; }

void NpcBox::update(const Value& entry) {
  retry_.cancel();
  if (entry.isNull()) return clear();
  show(entry);
}

// While the card is still visible this asks again every 10 ms, so that the new guest does not cut
// off the old one's exit. A later update() or clear() cancels the wait and drops the guest that
// was waiting.
void NpcBox::show(const Value& entry) {
  if (visible()) {
    // The guest before is still fading out.
    retry_ = after(kRetry, [this, entry] { show(entry); });
    return;
  }
  setVisible(true);
  // The card is reused, and rewardClear() may have hidden the icon for the guest before.
  icon_->setVisible(true);
  entry_ = entry;
  type = entry["type"].toInt();
  id = entry["id"].toInt();
  const NewHotelScene& scene = NewHotelScene::getInstance();
  figure_->setBitmapData(scene.getD(concat("img_npc_", entry["icon_id"].toString())));
  // Puts the card's origin between the figure's feet, so that place() serves as its position
  // whatever the picture's size.
  figure_->setPosition(-figure_->width() / 2, -figure_->height());
  const std::string icon = iconOf(type, entry["colors"].toInt());
  icon_->setBitmapData(icon.empty() ? make<BitmapData>(2, 2) : scene.getD(icon));
  icon_->setPosition(kIconFromFeet);
  const Point feet = place();
  Tween::kill(*this);
  // The first card slides in from x 235 to 285, and clear() later sends it on to 335.
  setPosition(feet.x - kSlide, feet.y);
  setAlpha(0);
  tween(*this, kEnterTime, {.x = feet.x, .alpha = 1}, {.delay = kEnterDelay, .ease = Ease::BackOut});
}

void NpcBox::clear() {
  retry_.cancel();
  if (const auto dice = dice_.lock()) dice->close();
  // The id goes before the fade starts, so tapped() and NpcList::getNpc() treat the card as empty
  // at once.
  id = -1;
  entry_ = Value();
  if (!visible()) return;
  Tween::kill(*this);
  tween(*this, kLeaveTime, {.x = x() + kSlide, .alpha = 0}, {.onComplete = [this] {
    setVisible(false);
    if (!std::exchange(served_, false)) return;
    const auto& list = NewHotelScene::getInstance().npcList;
    // NpcList has already struck out the served guest. If four of five guests remain, the other
    // three cards cannot show them all, so one is left for this card; with three or fewer it stays
    // empty.
    if (!list || list->getListNum() <= 3) return;
    if (const auto next = list->getData()) update(*next);
  }});
}

void NpcBox::rewardClear() {
  served_ = true;
  icon_->setVisible(false);
  if (type == kDrink) {
    const Point at = kDrinkMovieFromFeet;
    add<PMovieTeXiao>("hotel_drink", at.x, at.y, 1, [this] { clear(); }, true, true);
    return;
  }
  if (type == kRest && figure_->bitmapData()) {
    // A copy flies in the game box, because the card itself fades out at its own place and may be
    // refilled before the flight ends.
    const auto flying = make<Bitmap>(figure_->bitmapData());
    flying->setPosition(figure_->localTo(GameManager::gameBox, {0, 0}));
    GameManager::gameBox->addChild(flying);
    GameManager::gameBox->tween(flying, kRestFlight, {.x = kRestFliesTo.x, .y = kRestFliesTo.y, .alpha = 0},
                                {.onComplete = [flying] { flying->discard(); }});
  }
  clear();
}

void NpcBox::tapped() {
  NewHotelScene& scene = NewHotelScene::getInstance();
  // A guest who has left is still fading out; his box takes no tap.
  if (id < 0 || scene.stewardTakesTap()) return;
  switch (type) {
    case kDrink: NewHotelScene::sendAction(kDrinkRequest, {id}); break;
    case kRest: NewHotelScene::sendAction(kRestRequest, {id}); break;
    case kDice: openDice(); break;
    case kTalk:
      NewHotelScene::sendAction(kTalkRequest, {id});
      // A talk guest leaves at the tap itself, without waiting for the answer.
      if (scene.npcList) scene.npcList->rewardDel(id);
      break;
    case kFood: NewHotelScene::sendAction(kEatRequest, {id, -1}); break;
    case kFriend: openVisit(); break;
    default: break;
  }
  GuideManager::getInstance().done({NpcList::kGuidePoint});
}

void NpcBox::openDice() {
  if (const auto dice = dice_.lock()) dice->close();
  // Created closed, so that the title and the weak reference are in place before autoShow().
  const auto dialog = PAlertPanel::showPanel(make<DicePanel>(entry_), kDiceWidth, kDiceHeight,
                                             {.background = "img_guid9_2", .open = false});
  dialog->setTitle(NewHotelScene::getInstance().getB("img_title"));
  dice_ = dialog;
  dialog->autoShow();
}

void NpcBox::openVisit() {
  if (const auto visit = visit_.lock()) visit->dispose();
  NewHotelScene& scene = NewHotelScene::getInstance();
  if (!scene.view()) return;
  const auto visit = make<NFriendPanel>(entry_);
  scene.view()->addChild(visit, {0, 0});
  visit_ = visit;
}

void NpcBox::dispose() {
  retry_.cancel();
  if (const auto dice = dice_.lock()) dice->close();
  RSprite::dispose();
}

}  // namespace newHotel
