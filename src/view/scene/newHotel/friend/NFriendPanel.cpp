/*
 * Plays a friend's visit as a numbered sequence, with runStep() doing one step per call. The
 * effects loader makes the first call; later ones come from a tap, the end of a flight or the
 * choice of a return gift, and listening_ decides whether taps count. The visit reply is kept in
 * content_, which supplies the present, the two return gifts and the ids sent with the choice. The
 * steps rely on what earlier ones left behind, such as box_, present_ and chosenKey_, so their
 * order matters.
 */
#include "view/scene/newHotel/friend/NFriendPanel.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/button/RButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/RTextField.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr char kVisit[] = "InnService.friend";
constexpr char kChoose[] = "InnService.friendChooseReturnIn";
constexpr char kEffects[] = "assets/images/effects/newHotel/1";
constexpr uint32_t kHint = 500000, kGreet = 500001, kAnswer = 500002, kPresent = 500003, kThanks = 500004;
// The figures' lower edge stands this far above the window's bottom: in a window 600 high, a
// figure 360 high gets y = 600 - 72 - 360 = 168.
constexpr double kFiguresAboveBottom = 72;
constexpr Duration kFlight = 1s;
constexpr Duration kStarTurn = 200s;
constexpr int kGiftIconSize = 4;

const NewHotelScene& scene() { return NewHotelScene::getInstance(); }

// Read anew by each step, so a step lays itself out for the window as it is then. The sizes are
// doubles, so halves stay exact and the callers floor them to whole pixels.
Size window() { return {double(GameManager::windowsWidth), double(GameManager::windowsHeight)}; }

}  // namespace

// ---- A figure.

NFriendBody::NFriendBody(const std::string& iconId, const std::string& name, int grade, bool mirrored, double bubbleX,
                         double bubbleY) {
  addImage({0, 0}, concat("assets/images/npc/busts/", iconId, ".png"));
  const NewHotelScene& scene = NewHotelScene::getInstance();
  const auto plate = addChild(scene.getB("nameBG"));
  plate->setPosition((width() - plate->width()) / 2, height() - plate->height());
  addChild(RTextField::label(
      {plate->x(), plate->y() + 2}, escapeHtml(name),
      {.color = RTools::getTipsTFColor(grade), .size = 22, .width = plate->width(), .align = TextAlign::Center}));
  bubble_ = addAt<RSprite>({bubbleX, bubbleY});
  const auto back = bubble_->addChild(scene.getB("sayBG"));
  back->setPosition(-back->width() / 2, -back->height() / 2);
  // The bubble's picture is centred on the origin of bubble_, so flipping it leaves it in place.
  // The text is a child of the figure and not of the bubble, or it would be mirrored too.
  if (mirrored) bubble_->setScaleX(-1);
  text_ = addChild(RTextField::label({bubbleX - back->width() / 2 + 10, bubbleY - back->height() / 2 + 17}, {},
                                     {.color = 0x3F0A0A, .size = 20, .bold = true, .width = 200, .wrap = true}));
  clearSay();
}

// Shows the text as html and brings the figure to full opacity, while clearSay() leaves a silent
// figure at 0.9.
void NFriendBody::say(const std::string& text) {
  text_->setHtml(text);
  text_->setVisible(true);
  bubble_->setVisible(true);
  setAlpha(1);
}

void NFriendBody::clearSay() {
  text_->setHtml({});
  text_->setVisible(false);
  bubble_->setVisible(false);
  setAlpha(0.9);
}

// ---- A gift cell.

FriendItemUI::FriendItemUI(const Value& drop, int bigType, bool isOpenTips, const Ref<BitmapData>& star,
                           const Ref<BitmapData>& starBg)
    : RSprite(true) {
  starBg_ = add<Bitmap>(starBg);
  // The size is taken before the background starts to turn, and width() and height() return it, so
  // the cell's layout does not change with the rotation.
  side_ = {starBg_->width(), starBg_->height()};
  star_ = add<Bitmap>(star);
  star_->setPosition(std::floor((side_.width - star_->width()) / 2), std::floor((side_.height - star_->height()) / 2));
  star_->setAlpha(0.3);
  tween(star_, 1s, {.alpha = 1}, {.ease = Ease::QuadIn, .repeat = 20, .yoyo = true});
  // Pivot and position are both the middle, so the background turns about its centre and still
  // fills the cell.
  starBg_->setPivot(side_.width / 2, side_.height / 2);
  starBg_->setPosition(side_.width / 2, side_.height / 2);
  // A degree at every step of the tween, which is a frame.
  tween(starBg_, kStarTurn, {}, {.onUpdate = [back = Weak<Bitmap>(starBg_)] {
          if (const auto turning = back.lock()) turning->setRotation(turning->rotation() + 1);
        }});
  const auto icon = addChild(make<ItemDropDataBox>(DropRecord(drop), 0, 0, bigType, true, isOpenTips));
  icon->setPosition(std::floor((side_.width - icon->width()) / 2), std::floor((side_.height - icon->height()) / 2));
  // A tap on the icon shows its tip and moves the visit no further.
  listen(icon, Mouse::kClick, [](MouseEvent& event) { event.stopPropagation(); });
}

// The cell remembers one button, the last one added, and that is the one hideBtn() hides. The name
// is only stored for buttonName().
void FriendItemUI::addBtn(const Ref<BitmapData>& up, const Ref<BitmapData>& down, const Ref<BitmapData>& disabled,
                          double x, double y, Action onClick, const std::string& name) {
  const auto button = add<RButton>(x, y, [onClick = std::move(onClick)] { onClick(); });
  button->updateBitmapData(up, down, disabled);
  button_ = button;
  buttonName_ = name;
}

void FriendItemUI::hideBtn() {
  if (button_) button_->setVisible(false);
}

void FriendItemUI::stop() {
  if (star_) Tween::kill(star_);
  if (starBg_) Tween::kill(starBg_);
}

// The tweens are ended before the references are cleared, because stop() finds them through star_
// and starBg_.
void FriendItemUI::dispose() {
  stop();
  star_ = nullptr;
  starBg_ = nullptr;
  button_ = nullptr;
  RSprite::dispose();
}

// ---- The visit.

NFriendPanel::NFriendPanel(const Value& guest) : RSprite(true), guest_(guest) {
  const Size shown = window();
  graphics().beginFill(0x000000, 0.8).drawRect(0, 0, shown.width, shown.height).endFill();
  addImage({0, shown.height - 105}, "assets/images/img/scene_mask_bottom.png");
  friend_ =
      add<NFriendBody>(guest["icon_id"].toString(), guest["name"].toString(), guest["colors"].toInt(), true, 200, -60);
  friend_->setPosition(0, shown.height - kFiguresAboveBottom - friend_->height());
  const UserDataManager& me = UserDataManager::getInstance();
  player_ = add<NFriendBody>(me.iconID, me.name, me.userColor(), false, 150, -60);
  player_->setPosition(shown.width - player_->width(), friend_->y());
  addLabel({std::floor((shown.width - 135) / 2), friend_->y() + 290}, Lan::t(kHint),
           {.color = 0xFFFFFF, .size = 20, .bold = true, .width = 135, .align = TextAlign::Center});
  // The handler stays attached for the whole visit and listening_ alone opens or closes it. A tap
  // before the effects have loaded does nothing.
  on(Mouse::kClick, [this] {
    if (listening_) runStep();
  });
  // The end of loading starts the sequence with step 0, which needs the box picture from these
  // effects.
  effects_ = CBigImages::open(*this, kEffects, [this] { runStep(); }, {.isFrameData = true});
}

void NFriendPanel::listenForTaps(bool on) { listening_ = on; }

void NFriendPanel::runStep() {
  // The counter moves on before the step runs, so a call made from within a step gets the next
  // one. It also means that step() gives the number of the step to come.
  const int step = step_++;
  const Size shown = window();
  switch (step) {
    case 0:
      friend_->say(Lan::t(kGreet));
      listenForTaps(true);
      box_ = addChild(effects_->getBitmap("box_1"));
      box_->setPosition(std::floor((shown.width - box_->width()) / 2), std::floor((shown.height - box_->height()) / 2));
      break;
    case 1:
      friend_->clearSay();
      player_->say(Lan::t(kAnswer));
      break;
    // Taps stay off from the request until openBox() has faded the present in; the tap after that
    // runs step 3.
    case 2: {
      listenForTaps(false);
      const auto failed = guard([this] { close(); });
      PHPServer::getInstance().sendData(kVisit, {playerId(), guest_["id"]},
                                        {.success = guard([this](const Value& content) { openBox(content); }),
                                         .noticeError = failed,
                                         .systemError = failed});
      break;
    }
    case 3:
      listenForTaps(false);
      flyPresent();
      break;
    // Reached from the end of the present's flight, with taps still off. Only a give button leads
    // on, and its press is not counted again as a tap on the panel.
    case 4: offerReturns(); break;
    case 5: {
      const auto failed = guard([this] { close(); });
      // Sends the ids of the present and of the chosen return gift: with chosenKey_ "return_in_2",
      // the last argument is the id in content_["return_in_2"].
      PHPServer::getInstance().sendData(
          kChoose, {playerId(), guest_["id"], content_["present_id"]["id"], content_[chosenKey_]["id"]},
          {.success =
               [self = Weak<NFriendPanel>(this)](const Value& answer) {
                 // What the choice yields is booked even if the visit has gone.
                 NewHotelScene::getInstance().updateChangeInfo(answer["change_info"], {}, false);
                 if (const auto panel = self.lock()) panel->returnFlies();
               },
           .noticeError = failed,
           .systemError = failed});
      break;
    }
    case 6: salute(); break;
    // The tap after the salute lands here and ends the visit.
    default:
      friend_->clearSay();
      close();
      break;
  }
}

void NFriendPanel::openBox(const Value& content) {
  content_ = content;
  player_->clearSay();
  // The place is read from the still box before it is discarded; the opening movie starts there,
  // 33 higher.
  const Point at{box_->x(), box_->y() - 33};
  box_->discard();
  movie_ =
      keep(make<MovieBigImages>(effects_, "box_", at.x, at.y, 1, guard([this] {
                                  // When the movie ends, it fades out while the present fades in
                                  // over the same half second. The movie is disposed of only after
                                  // that, as its picture is still on screen until then. The
                                  // effects go with it, since no later step draws from them, and
                                  // then taps count again.
                                  movie_->stop();
                                  const Size shown = window();
                                  present_ = add<FriendItemUI>(content_["present_id"], kGiftIconSize, true,
                                                               scene().getD("star"), scene().getD("starBG"));
                                  // The box tells the player what his friend left him.
                                  AwardDropPanel::announced(DropList(Value::list({content_["present_id"]})));
                                  present_->setPosition(std::floor((shown.width - present_->width()) / 2),
                                                        std::floor(shown.height / 2 - 20 - present_->height() / 2));
                                  present_->setAlpha(0);
                                  if (const auto shown = movie_->getRender()) tween(shown, 0.5s, {.alpha = 0});
                                  tween(present_, 0.5s, {.alpha = 1}, {.onComplete = [this] {
                                          movie_->dispose();
                                          movie_ = nullptr;
                                          effects_ = nullptr;
                                          listenForTaps(true);
                                        }});
                                }),
                                true, false));
  movie_->setFps(12);
  addChild(movie_->getRender());
}

void NFriendPanel::flyPresent() {
  // The target is the middle of the player's figure at two thirds of its height, 240 below its
  // top. Shrinking to scale 0 makes the present vanish at that point.
  const Point to{player_->x() + player_->width() / 2, player_->y() + player_->height() * 2 / 3};
  tween(present_, kFlight, {.x = to.x, .y = to.y, .scale = 0}, {.onComplete = [this] {
          present_->discard();
          present_ = nullptr;
          // The flight leads straight into step 4, without a tap.
          runStep();
        }});
}

void NFriendPanel::offerReturns() {
  const Size shown = window();
  const char* keys[] = {"return_in_1", "return_in_2"};
  for (int i = 0; i < 2; ++i) {
    returns_[i] =
        add<FriendItemUI>(content_[keys[i]], kGiftIconSize, true, scene().getD("star"), scene().getD("starBG"));
    // Each centred half a cell's width off the middle, so that the two meet there.
    const double half = returns_[i]->width() / 2;
    // In a window 1000 wide with cells of 200, half is 100 and the middles are 400 and 600. The
    // cells then start at 300 and 500 and touch at 500.
    const double middle = shown.width / 2 + (i == 0 ? -half : half);
    returns_[i]->setPosition(std::floor(middle - half), std::floor(shown.height / 2 - 20 - returns_[i]->height() / 2));
    returns_[i]->addBtn(
        scene().getD("btn_give_1"), scene().getD("btn_give_2"), scene().getD("btn_give_3"), 75, 175,
        [this, key = std::string(keys[i])] { choose(key); }, keys[i]);
  }
  player_->say(Lan::t(kPresent));
}

void NFriendPanel::choose(const std::string& key) {
  // Only the first press counts, on either button. A second one would run step 6 before the answer
  // to the choice had come.
  if (std::exchange(chosen_, true)) return;
  player_->clearSay();
  // Set before runStep(), because step 5 reads it at once to build the request.
  chosenKey_ = key;
  runStep();
}

void NFriendPanel::returnFlies() {
  const int chosen = chosenKey_ == "return_in_1" ? 0 : 1;
  const auto& gift = returns_[chosen];
  const auto& other = returns_[1 - chosen];
  // The button is hidden so that the gift flies alone. The other cell fades with its button on it.
  gift->hideBtn();
  tween(other, 0.7s, {.alpha = 0});
  const Point to{friend_->x() + friend_->width() / 2, friend_->y() + friend_->height() * 2 / 3};
  tween(gift, kFlight, {.x = to.x, .y = to.y, .scale = 0}, {.onComplete = [this] {
          // Both cells are discarded here because the flight of 1 s outlasts the other cell's fade
          // of 0.7 s.
          for (auto& cell : returns_) {
            cell->discard();
            cell = nullptr;
          }
          runStep();
        }});
}

void NFriendPanel::salute() {
  friend_->say(Lan::t(kThanks));
  const Size shown = window();
  const auto bow = addChild(NewHotelScene::getInstance().getB("baoquan"));
  // The pivot is taken from the full size, before the scale goes to 0, so the picture grows from
  // its centre.
  bow->setPivot(bow->width() / 2, bow->height() / 2);
  bow->setPosition(shown.width / 2, shown.height / 2);
  bow->setScale(0);
  bow->setAlpha(0);
  // The picture overshoots to 1.1 and settles at 1. Taps count only after both parts, 0.25 s in
  // all, so an early tap cannot close the visit before the salute is seen.
  tween(bow, 0.15s, {.scale = 1.1, .alpha = 1}, {.onComplete = [this, bow] {
          tween(bow, 0.1s, {.scale = 1}, {.onComplete = [this] { listenForTaps(true); }});
        }});
}

// Ends the visit at any step: the last tap comes here, and so do failed requests.
void NFriendPanel::close() {
  listenForTaps(false);
  discard();
}

}  // namespace newHotel
