/*
 * Lets the player pick one disciple from a row of cards and hands the npcID to a callback. The
 * constructor places each disciple on the card of its position and selects the first, select keeps
 * at most one card marked, and confirm reads the mark back from the cards.
 */
#include "view/scene/teamInstance/ChoseHeroAlert.h"

#include <algorithm>

#include "model/disciple/InfoDiziNpc.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/ItemHero.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance {

namespace {

constexpr int kWidth = 935;
constexpr int kHeight = 500;
constexpr Point kCardsAt{17, 70};
constexpr double kCardPitch = 305;
constexpr Point kConfirmAt{382, 372};

}  // namespace

ChoseHeroAlert::ChoseHeroAlert(const Value& disciples, OkHandler onOk) : RSprite(true), onOk_(std::move(onOk)) {
  // Card k stands at x 17 + k * 305, so the second is at 322, and it is given k + 1 because
  // positions count from 1.
  for (int k = 0; k < std::ssize(cards_); ++k) {
    cards_[k] = addAt<ItemHero>(kCardsAt + Point(k * kCardPitch, 0), k + 1, [this](ItemHero& card) { select(card); });
  }
  std::vector<Value> sorted = disciples.toList();
  // Sorting by position makes the cut below drop the highest ones; disciples with equal positions
  // keep the order they came in.
  std::ranges::stable_sort(sorted, {}, [](const Value& disciple) { return disciple["position"].toNumber(); });
  if (sorted.size() > cards_.size()) sorted.resize(cards_.size());
  for (const Value& disciple : sorted) {
    const int position = disciple["position"].toInt();
    // A position without a card, such as 0, is passed over, which keeps the index inside cards_.
    if (position >= 1 && position <= std::ssize(cards_)) cards_[position - 1]->update(make<InfoDiziNpc>(disciple));
  }
  if (!sorted.empty()) {
    const int first = sorted.front()["position"].toInt();
    if (first >= 1 && first <= std::ssize(cards_) && cards_[first - 1]->info()) cards_[first - 1]->setSelect(true);
  }
  addAt<PSwfLoaderButton>(kConfirmAt,
                          StatePaths{"assets/images/button/btn_bigSure1.png", "assets/images/button/btn_bigSure2.png",
                                     "assets/images/button/btn_bigSure3.png"},
                          [this] { confirm(); });
  // The dialog is made unopened so that its title can be set before autoShow; without the sheet it
  // opens with no title set here.
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kWidth, kHeight, {.close = true, .open = false});
  if (const auto& sheet = TeamInstanceScene::getInstance().bigImages()) {
    dialog->setTitle(sheet->getBitmap("room/选择弟子标题"));
  }
  dialog->autoShow();
  dialog_ = dialog;
}

// Empty cards cannot be chosen, and tapping the selected card leaves it selected, so a choice can
// be moved but not cleared.
void ChoseHeroAlert::select(ItemHero& card) {
  if (!card.info() || card.selected()) return;
  for (const auto& other : cards_) other->setSelect(other.get() == &card);
}

void ChoseHeroAlert::confirm() {
  const auto chosen = std::ranges::find_if(cards_, [](const Ref<ItemHero>& card) { return card->selected(); });
  if (chosen == cards_.end() || !(*chosen)->info()) return;
  // The id, the callback and the dialog are taken into locals first, because the callback may
  // close the dialog and this object with it. After the call nothing here reads a member.
  const int id = (*chosen)->info()->npcID;
  const OkHandler onOk = onOk_;
  const auto dialog = dialog_.lock();
  if (onOk) onOk(id);
  if (dialog) dialog->forceClose();
}

}  // namespace teamInstance
