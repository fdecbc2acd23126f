/*
 * Switches between a strip of cards and the list behind the chosen card. A tap runs open, which
 * fades the other cards, slides the chosen one to the left edge and then has the scene request
 * that list; updateData turns a reply into rows and fills either the five-row or the six-row list.
 * The back button runs fold, which undoes this. moveType tells the two states apart, and input is
 * off while the strip moves.
 */
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Panel.h"

#include "core/Lan.h"
#include "core/StageArea.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/rank/BetItem.h"
#include "view/scene/fwqWarScene/rank/EggItem.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Scene.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_ReWard_Item.h"
#include "view/scene/fwqWarScene/rank/FlowerItem.h"
#include "view/scene/fwqWarScene/rank/FwqWarItem.h"
#include "view/scene/fwqWarScene/rank/MyItem.h"
#include "view/scene/fwqWarScene/rank/PersonalItem.h"
#include "view/scene/fwqWarScene/rank/WorthItem.h"

namespace {

constexpr SlidingLayout kStrip{.box = FWQ_War_ReWard_Item::kSize, .showNum = 6, .gap = 0};
constexpr auto kFade = 0.4s;
constexpr Size kViewport{785, 400};
constexpr double kListX = 170, kListY = 60, kMineY = 472;

FWQ_War_My_Reward_Scene& scene() { return FWQ_War_My_Reward_Scene::getInstance(); }

// Pads a short list with empty objects so that a page keeps its full number of rows: three entries
// for five rows gain two blanks. A longer list stays as it is, and a value that is no list becomes
// blanks alone.
Value filledTo(Value entries, int rows) {
  if (!entries.isList()) entries = Value::list();
  while (static_cast<int>(entries.size()) < rows) entries.push(Value::object());
  return entries;
}

}  // namespace

Ref<RankRow> FWQ_War_My_Reward_Panel::makeRow(int index) {
  // The index is the card's, counted from 1; the numbers must match the requests in open, since a
  // row type reads the reply of its own list.
  switch (index) {
    case 1:
    case 2: return make<PersonalItem>();
    case 3: return make<FwqWarItem>();
    case 4: return make<FlowerItem>();
    case 5: return make<EggItem>();
    case 6: return make<WorthItem>();
    default: return make<BetItem>();
  }
}

Value FWQ_War_My_Reward_Panel::entriesOf(const Value& reply) {
  // A ranking arrives ready under "top"; anything else is read as bets grouped by round under
  // "list".
  if (reply.has("top")) return reply["top"].isList() ? reply["top"] : Value::list();
  Value bets = Value::list();
  int round = 0;
  for (const Value& ofRound : reply["list"]) {
    // Counted before the first round is skipped, so the numbers keep to the reply's order: for
    // [[a], [b, c], [d]] the result is b and c with round 2 and d with round 3. BetItem shows this
    // number and sends it with a claim.
    ++round;
    if (round == 1) continue;  // The preliminary round takes no bets.
    for (Value bet : ofRound) {
      if (bet.isObject()) bet.set("round", round);
      bets.push(bet);
    }
  }
  return bets;
}

void FWQ_War_My_Reward_Panel::initPanel(Ref<CBigImages> sheet) {
  sheet_ = std::move(sheet);
  strip_ = add<PMoveBoxPanel<FWQ_War_ReWard_Item>>(kStrip);
  // No card starts out chosen, because choosing one means opening its list.
  strip_->autoSelectFirst = false;
  strip_->openSlideWhenLess = true;
  std::vector<Value> cards;
  for (int i = 1; i <= kLists; ++i) cards.push_back(Value::object({{"index", i}}));
  strip_->setData(cards);
  strip_->btnPrev()->setVisible(false);
  strip_->btnNext()->setVisible(false);
  listen(strip_, SlidingList::EVENT_BOX_CHANGE, [this] { onItemClickHandler(); });
  lists_ = add<RSprite>(true);
  title_ = addPicture({kListX, 0}, sheet_, "title_1");
  title_->setVisible(false);
  mine_ = addAt<MyItem>({kListX, kMineY});
  mine_->setVisible(false);
  back_ = addAt<PBmpButton>({kListX + kViewport.width - 100, 0}, sheet_, "backBtn_", [this] { onItemClickHandler(); });
  back_->setVisible(false);
}

void FWQ_War_My_Reward_Panel::onItemClickHandler() {
  // The strip's change and the back button share this handler; the state decides which way to go,
  // so with a list open either one folds it.
  if (moveType == "close") {
    const auto chosen = strip_->curBox();
    if (!chosen) return;
    return open(chosen->data()["index"].toInt());
  }
  fold();
}

void FWQ_War_My_Reward_Panel::open(int index) {
  // Held off through the fade and the slide, about 0.8 s together, and given back when the slide
  // ends; a tap in between would start a second movement from a half-finished position.
  setMouseEvent(false, InputOff::kHeld);
  moveType = "open";
  // Counted from 0, unlike index: card 3 gives 2. updateData passes it to the player's own row.
  itemIndex = index - 1;
  // Kept for fold, which slides the strip back to where the player had left it.
  lastX = strip_->x();
  for (const auto& box : strip_->boxList()) {
    if (box->data()["index"].toInt() != index) tween(box, kFade, {.alpha = 0});
  }
  // Both lists draw the chosen list's rows.
  lists_->disposeChildren();
  const auto factory = [index] { return Ref<PageCell>(makeRow(index)); };
  // Both page layouts are made in advance and hidden, because the choice between five and six rows
  // comes with the reply, in showList.
  five_ = lists_->addAt<RPageMovePanel<RankRow>>({kListX, kListY}, PageLayout{1, 5, {780, 72}, kViewport}, factory);
  six_ = lists_->addAt<RPageMovePanel<RankRow>>({kListX, kListY}, PageLayout{1, 6, {780, 70}, kViewport}, factory);
  five_->setVisible(false);
  six_->setVisible(false);
  // Waits out the fade, so the strip starts to slide when the other cards are gone.
  after(kFade, [this, index] {
    strip_->clearSelection();
    const auto& boxes = strip_->boxList();
    // In the panel's own measure, which a short screen scales and a large one multiplies into more device pixels.
    const double boxX = boxes.at(index - 1)->localTo(*this).x - strip_->x();
    // boxX is the card's offset within the strip, so this target puts its left edge at the panel's
    // 0: a card at 393 with the strip at 20 has an offset of 373, and the strip goes to -373.
    tween(strip_, kFade, {.x = -boxX}, {.onComplete = [this, index] {
            title_->discard();
            title_ = addPicture({kListX, 0}, sheet_, concat("title_", index));
            back_->setVisible(true);
            setMouseEvent(true);
            FWQ_War_My_Reward_Scene& rewards = scene();
            rewards.giftIndex = index;
            switch (index) {
              case 1: return rewards.getRankTop(1);
              case 2: return rewards.getRankTop(2);
              case 3: return rewards.getFWQtop();
              case 4: return rewards.getFlowerTop();
              case 5: return rewards.getEggTop();
              case 6: return rewards.getWorthTop();
              default: return rewards.getGambilingTop();
            }
          }});
  });
}

void FWQ_War_My_Reward_Panel::fold() {
  strip_->clearSelection();
  setMouseEvent(false, InputOff::kHeld);
  lists_->disposeChildren();
  // The lists were just disposed of with their parent's children; the null pointers make showList
  // draw nothing until the next open.
  five_ = six_ = nullptr;
  mine_->setVisible(false);
  title_->setVisible(false);
  back_->setVisible(false);
  tween(strip_, kFade, {.x = lastX}, {.onComplete = [this] {
          // The cards come back after the slide, and input returns as their fade begins rather
          // than when it ends.
          for (const auto& box : strip_->boxList()) tween(box, kFade, {.alpha = 1});
          setMouseEvent(true);
        }});
  moveType = "close";
  scene().changeStatus(false, Lan::t(41208));
  scene().explainHandler(false, Value());
}

void FWQ_War_My_Reward_Panel::showList(const Value& entries, bool sixRows) {
  const auto shown = sixRows ? six_ : five_;
  const auto hidden = sixRows ? five_ : six_;
  // Null while no list is open, as when a reply comes in after the player has folded it.
  if (!shown) return;
  hidden->setVisible(false);
  shown->setVisible(true);
  const Value filled = filledTo(entries, sixRows ? 6 : 5);
  static_cast<RPageMovePanel<RankRow>&>(*shown).setData(std::vector<Value>(filled.begin(), filled.end()));
}

void FWQ_War_My_Reward_Panel::updateData(const Value& reply, bool bar, bool sixRows) {
  showList(entriesOf(reply), sixRows);
  // Without "my_info" the player's own row is not touched and stays hidden, as fold or initPanel
  // left it.
  if (reply.has("my_info")) {
    mine_->add(itemIndex, reply["my_info"]);
    mine_->setVisible(true);
  }
  // With bar false the scene's status and gift are left as they are; otherwise the status changes
  // even when the reply has no "my_info", and the gift is added just when it has.
  if (!bar) return;
  scene().changeStatus(true, Lan::t(41207));
  if (reply.has("my_info")) scene().addGift(reply["my_info"]);
}
