/*
 * Runs the card-flip game: cards are dealt face up, turned over, shuffled and offered for a tap,
 * and the server's answer decides what they show. The path is begin, deal, shuffle, tapped,
 * onFlip, revealOthers and afterAward, which deals again while flips remain and otherwise goes to
 * idle. Each step starts the next from the end of an animation or a reply. The sign-in panel's
 * info is shared state: onFlip overwrites its flip count, card type and prize groups, and the next
 * deal reads them. Taps are off from the deal until the shuffle ends, and again from a tap onward.
 */
#include "view/ui/newSign/FanpaiPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/newSign/NewSignUI.h"

namespace {

constexpr double kSlotsY = 75, kOffPanel = 2000;
constexpr double kSlotX[] = {13, 233, 453};
constexpr Point kCaptionAt{20, 10};
// Far enough left that the top-up button stays on a 960-wide screen.
constexpr Point kBalanceAt{460, 12};
constexpr Point kBackgroundAt{0, 60};
constexpr Point kPerspectiveCentre{107, 143};
constexpr auto kSlide = 500ms, kTurnHalf = 200ms, kFaceDownAfter = 800ms;
constexpr uint32_t kNoFlips = 28006, kExtra = 28007, kNewChest = 28009;

const Ref<CBigImages>& sheet() { return NewSignUI::getInstance().bigImages(); }

}  // namespace

namespace newSign {

// One card: a face with up to two prizes and a reward tag, under a back that is a button. It turns about its
// vertical centre line, in perspective.
class Pai : public RSprite {
 public:
  static constexpr EventType<> EVENT_FANPAI{"event_fanpai"};

  Pai(int kind, double x, double y, int index) : RSprite(true), index(index) {
    setPosition(x, y);
    turning_ = add<RSprite>(true);
    const auto face = turning_->addPicture({}, sheet(), "牌翻开");
    const Size size{face->width(), face->height()};
    // The pivot at half the width makes the card turn about its middle, and the equal shift in x
    // keeps its left edge at 0.
    turning_->setPivot(size.width / 2, 0);
    turning_->setX(size.width / 2);
    setPerspective(Perspective{kPerspectiveCentre});
    for (int holder = 0; holder < 2; ++holder) {
      // Taking input, so that a prize shown face up opens its tip.
      const auto box = turning_->add<RSprite>(true);
      box->addImage({}, "assets/images/img/icon_gray_bg.png");
      icons_.push_back(box->addAt<ItemDropDataBox>({6, 6}, std::nullopt, 0, 0, 5));
      holders_.push_back(box);
    }
    size_ = size;
    tag_ = turning_->addPicture({8, 8}, sheet(), "奖励");
    tag_->setVisible(false);
    // Added last, so the back covers the prizes and the tag. The card itself does not act on a
    // tap; it emits the event for the area to handle.
    back_ = turning_->addAt<PBmpButton>({}, sheet(), concat("牌", kind, "_"), [this] { emit(EVENT_FANPAI); });
    update({});
  }

  void update(const DropList& drops) {
    for (const auto& holder : holders_) holder->setVisible(false);
    const double middle = size_.width / 2 - 53;
    // One prize is centred and two take the middles of the upper and lower halves. At a height of
    // 300 that puts one at y 97, or two at 22 and 172. Prizes after the second are not shown.
    if (drops.size() == 1) {
      show(0, drops[0], {middle, size_.height / 2 - 53});
    } else if (drops.size() >= 2) {
      show(0, drops[0], {middle, size_.height / 4 - 53});
      show(1, drops[1], {middle, size_.height * 3 / 4 - 53});
    }
  }
  void setType(int kind) { back_->updateBigImages(sheet(), concat("牌", kind, "_")); }
  // Shows a side at once, without a turn. It drops a turn in progress and sets the angle back, so
  // the card cannot stay edge on.
  void setShowAward(bool on) {
    turn_.cancel();
    turning_->setRotationY(0);
    back_->setVisible(!on);
    isOpen = on;
  }
  void setAwardImgVisible(bool on) { tag_->setVisible(on); }
  Bitmap& awardImg() const { return *tag_; }
  void setBtnEnable(bool on) { back_->setMouseEvent(on); }

  void open(std::function<void(Pai&, const Value&)> onDone = {}, Value data = {}) {
    turnTo(true, std::move(onDone), std::move(data));
  }
  void close(std::function<void(Pai&, const Value&)> onDone = {}, Value data = {}) {
    turnTo(false, std::move(onDone), std::move(data));
  }

  const int index;
  // Changes when a turn has ended or setShowAward sets it, so during a turn it still tells the
  // former side.
  bool isOpen = true;

 private:
  void show(int holder, const DropRecord& drop, Point at) {
    holders_[holder]->setVisible(true);
    holders_[holder]->setPosition(at);
    icons_[holder]->updateData(drop);
  }

  // Edge on, then the other side round to face the player.
  void turnTo(bool faceUp, std::function<void(Pai&, const Value&)> onDone, Value data) {
    turn_.cancel();
    Tween::kill(turning_);
    // The turn takes the taps away and does not give them back; the caller does so with
    // setBtnEnable when the card may be used again.
    back_->setMouseEvent(false, InputOff::kHeld);
    turn_ = tween(turning_, kTurnHalf, {.rotationY = -90},
                  {.onComplete = [this, faceUp, onDone = std::move(onDone), data = std::move(data)] {
                    // At -90 the card is edge on, so the sides can change unseen. The jump to 90
                    // lets the second half run down to 0 in the same direction as the first; going
                    // back from -90 would look like a swing, not a turn.
                    turning_->setRotationY(90);
                    back_->setVisible(!faceUp);
                    turn_ = tween(turning_, kTurnHalf, {.rotationY = 0}, {.onComplete = [this, faceUp, onDone, data] {
                                    isOpen = faceUp;
                                    if (onDone) onDone(*this, data);
                                  }});
                  }});
  }

  Ref<RSprite> turning_;
  std::vector<Ref<RSprite>> holders_;
  std::vector<Ref<ItemDropDataBox>> icons_;
  Ref<Bitmap> tag_;
  Ref<PBmpButton> back_;
  Size size_;
  UniqueHandle turn_;
};

}  // namespace newSign

using newSign::Pai;

FanpaiPanel::FanpaiPanel() : RSprite(true) {
  InfoNewSignShow& info = *NewSignUI::getInstance().info();
  const auto caption = addPicture(kCaptionAt, sheet(), "翻牌次数");
  flips_ = addAt<CBmpNumEasy>({caption->x() + caption->width() + 8, kCaptionAt.y + 4}, info.draw_times, 0);
  addAt<RUserAssetsTF>(kBalanceAt, UserDataManager::TYPE_GOLD, 0x530E06);
  addPicture(kBackgroundAt, sheet(), "右侧BG");
  for (int index = 0; index < 3; ++index) {
    cards_.push_back(addAt<Pai>({}, info.draw_type, kOffPanel, kSlotsY, index));
    cards_.back()->setPosition(kOffPanel, kSlotsY);
    slots_.push_back({kSlotX[index], kSlotsY});
  }
  // The card's own event reaches the area on its way down, before it would bubble.
  on(Pai::EVENT_FANPAI,
     [this](Event& event) {
       if (auto* card = dynamic_cast<Pai*>(event.target)) tapped(*card);
     },
     {.capture = true});
  // The cards must not move before the sign-in panel has finished appearing. If it has, the event
  // is past and would not come again, so the state is asked first.
  if (NewSignUI::getInstance().isShowEnd()) {
    begin();
  } else {
    listen(NewSignUI::getInstance(), NewSignUI::IS_SHOW_END, [this] { begin(); }, {.once = true});
  }
}

void FanpaiPanel::begin() {
  setTaps(false);
  // Without flips the cards still go to their slots and take taps, so that a tap can tell the
  // player that none are left.
  NewSignUI::getInstance().info()->draw_times > 0 ? deal() : idle();
}

void FanpaiPanel::slide(int card, int slot, Duration time, Duration delay, Ease ease, Action onComplete) {
  tween(cards_[card], time, {.x = slots_[slot].x, .y = slots_[slot].y},
        {.delay = delay, .ease = ease, .onComplete = std::move(onComplete)});
}

void FanpaiPanel::deal() {
  const InfoNewSignShow& info = *NewSignUI::getInstance().info();
  for (int index = 0; index < 3; ++index) {
    const auto& card = cards_[index];
    // A card without a prize group of its own is dealt empty.
    card->update(index < int(info.draw_drop.size()) ? info.draw_drop[index] : DropList{});
    card->setType(info.draw_type);
    card->setShowAward(true);
    // Each card starts as the one before it lands, at 0, 500 and 1000 ms. The third lands last, at
    // 1500 ms, so it alone carries the follow-up: 800 ms later the cards turn face down.
    slide(index, index, kSlide, kSlide * index, Ease::QuadOut, index < 2 ? Action() : Action([this] {
            delay_ = after(kFaceDownAfter, [this] {
              closedCount_ = 0;
              for (const auto& each : cards_)
                each->close([this](Pai&, const Value&) {
                  // The cards report one by one; only the third report starts the shuffle, so none
                  // moves while it is still turning.
                  if (++closedCount_ == 3) shuffle();
                });
            });
          }));
  }
}

void FanpaiPanel::shuffle() {
  using namespace std::chrono_literals;
  const Ease ease = TweenOptions{}.ease;
  // The whole shuffle is scheduled here at once, with delays counted from this call. First the
  // outer cards run to the middle, then cards 0 and 1 dart out and back, and from 550 ms the three
  // gather at the left.
  slide(0, 1, 100ms, 0ms, ease);
  slide(2, 1, 100ms, 0ms, ease);
  slide(0, 0, 100ms, 150ms, ease, [this] { cards_[0]->bringToFront(); });
  slide(0, 1, 100ms, 250ms, ease);
  slide(1, 2, 100ms, 350ms, ease);
  slide(1, 1, 100ms, 450ms, ease);
  slide(0, 0, 100ms, 550ms, ease);
  slide(1, 0, 100ms, 550ms, ease);
  // Bringing the cards forward in index order restores the stacking that the darting changed, with
  // card 2 uppermost.
  slide(2, 0, 100ms, 550ms, ease, [this] {
    for (const auto& card : cards_) card->bringToFront();
  });
  slide(0, 0, 100ms, 650ms, ease);
  slide(1, 1, 200ms, 750ms, ease);
  // Each card ends in the slot of its own index, so the shuffle is only for show. This slide ends
  // last, at 850 + 300 = 1150 ms, and therefore gives the taps back.
  slide(2, 2, 300ms, 850ms, ease, [this] { setTaps(true); });
}

void FanpaiPanel::idle() {
  const InfoNewSignShow& info = *NewSignUI::getInstance().info();
  for (int index = 0; index < 3; ++index) {
    const auto& card = cards_[index];
    card->setType(info.draw_type);
    slide(index, index, kSlide, 0ms, TweenOptions{}.ease);
    if (card->isOpen) {
      // An open card takes taps only after its turn, and its reward tag goes only when the back
      // already covers it.
      card->close([](Pai& shut, const Value&) {
        shut.setBtnEnable(true);
        shut.setAwardImgVisible(false);
      });
    } else {
      card->setBtnEnable(true);
    }
  }
}

void FanpaiPanel::setTaps(bool on) {
  for (const auto& card : cards_) card->setBtnEnable(on);
}

void FanpaiPanel::tapped(Pai& card) {
  InfoNewSignShow& info = *NewSignUI::getInstance().info();
  if (info.draw_times <= 0) return RAlert::floatMsg(Lan::t(kNoFlips));
  // Remembered for the reply and the steps after it, which lock it and must cope with a card that
  // is gone.
  tapped_ = &card;
  // With the taps off there is one flip request at a time; the reply or a fault decides what
  // follows.
  setTaps(false);
  RCircleLoading::showAlpha();
  const auto giveBack = guard([this] {
    RCircleLoading::close();
    setTaps(true);
  });
  // A transport fault gives the taps back as a refusal does.
  PHPServer::getInstance().sendData(SERVER_GET_DRAW, {playerId(), info.draw_type},
                                    {.success = guard([this](const Value& content) { onFlip(content); }),
                                     .noticeError = giveBack,
                                     .systemError = giveBack});
}

void FanpaiPanel::onFlip(const Value& content) {
  RCircleLoading::close();
  InfoNewSignShow& info = *NewSignUI::getInstance().info();
  const auto tapped = tapped_.lock();
  info.draw_point = content["draw_point"].toInt();
  info.draw_times = content["draw_times"].toInt();
  info.draw_type = content["draw_type"].toInt();
  flips_->update(info.draw_times);
  if (tapped) {
    // The groups are spread over the cards only now, from the tapped card's index and the server's
    // draw, so no card's prize is settled before the tap.
    const std::vector<int> groups = dealGroups(tapped->index, content["rand_draw"].toInt());
    // A group that the deal does not hold, as a server's negative draw, leaves its card empty.
    const auto held = [&](int group) { return group >= 0 && group < int(info.draw_drop.size()); };
    for (int index = 0; index < 3; ++index)
      cards_[index]->update(held(groups[index]) ? info.draw_drop[groups[index]] : DropList{});
  }
  if (content["new_box_id"].toInt() > 0) {
    info.openAwardBox(content["new_box_id"].toInt());
    RAlert::floatMsg(Lan::t(kNewChest));
  }
  NewSignUI::getInstance().emit(NewSignUI::EVENT_UPDATE);
  if (content["is_extra"].toInt() == 1) RAlert::floatMsg(Lan::t(kExtra));
  // Only now may the groups be replaced: the loop above still needed those of this deal, while
  // these belong to the next one.
  info.draw_drop.clear();
  for (const Value& group : content["draw_drop"]) info.draw_drop.emplace_back(group);
  if (!tapped) return afterAward();
  // Keeps the award on the panel while the cards turn; revealOthers resets it when it takes over
  // showing the award.
  owed_.emplace(DropList(content["drop_info"]));
  tapped->setAwardImgVisible(true);
  tapped->open([this](Pai&, const Value& drops) { revealOthers(drops); }, content["drop_info"]);
}

void FanpaiPanel::revealOthers(const Value& drops) {
  const auto tapped = tapped_.lock();
  bool shown = false;
  for (const auto& card : cards_) {
    if (card == tapped) continue;
    // The other cards turn together and take equally long, so only the first carries the
    // follow-up. With it on both, the award would show twice.
    const bool first = !shown;
    shown = true;
    card->open(first ? std::function<void(Pai&, const Value&)>([this, drops](Pai&, const Value&) {
      // An empty award opens no pop-up: the next deal starts all the same, so that the cards come back.
      const DropList award(drops);
      owed_.reset();
      if (award.empty()) return afterAward();
      const auto dialog = CAwardShow::show(award, {.onClose = guard([this] { afterAward(); })});
      // The pop-up's ribbon would stand half over the tapped card's reward tag, which reads above it as its own.
      if (const auto card = tapped_.lock(); dialog && card) dialog->restBelow(card->awardImg());
    })
                     : nullptr);
  }
}

void FanpaiPanel::afterAward() {
  if (NewSignUI::getInstance().info()->draw_times <= 0) return idle();
  // The cards leave together in equal time, so card 0 alone starts the next deal. By then they are
  // out of sight, and deal can turn them face up and refill them unseen.
  for (int index = 0; index < 3; ++index)
    tween(cards_[index], kSlide, {.x = kOffPanel},
          {.ease = Ease::QuadIn,
           .onComplete = index == 0 ? Action([this] {
             if (const auto card = tapped_.lock()) card->setAwardImgVisible(false);
             deal();
           })
                                    : Action()});
}
