/*
 * Lays out the cards and the strip, fills them once both lists of disciples are there, and turns
 * drops and picks into one request. Whatever the gesture, it ends in move(), which sends the new
 * position and waits. The answer first changes the shared cache, then showMove() brings strip and
 * cards into line with it. The cards therefore read their disciples from the cache and not from
 * the drag.
 */
#include "view/ui/dizi/lineup/TabLineup.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/rtools/Power.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/data/LineupPositions.h"
#include "view/ui/dizi/lineup/LineupMovePanel.h"
#include "view/ui/dizi/lineup/LineupWorkBox.h"
#include "view/ui/dizi/roster/DiziRoleListPanel.h"

namespace {

constexpr Point kWorkTitleAt{20, 78};
constexpr Point kPowerAt{656, 78};
constexpr Point kCardsAt{24, 124};
// Cards are 290 wide, which leaves gaps of 21: they start at 24, 335 and 646.
constexpr int kCardPitch = 311;
constexpr Point kFreeTitleAt{20, 413};
constexpr Point kHintEnd{940, 422};
constexpr Point kStripBackgroundAt{10, 456};
constexpr Point kStripAt{21, 464};
constexpr int kListsNeeded = 2;
constexpr int kHintText = 21064;
constexpr int kLastDiscipleText = 21012;

DiziDataManager& cache() { return DiziDataManager::getInstance(); }

// Finds the id on the position, then the record behind that id. Callers take an empty result as
// nobody standing there.
Ref<InfoDiziNpc> discipleAt(int position) { return cache().DicDizis.getValue(cache().DicZhenwei.getValue(position)); }

}  // namespace

TabLineup::TabLineup() : RSprite(true) {
  addPicture(kWorkTitleAt, diziSheet(), "lineup/title_work_group");
  addPicture(kPowerAt, diziSheet(), "lineup/bg_team_zhanli");
  addPicture(kPowerAt + Point(16, 5), diziSheet(), "lineup/img_team_power");
  totalPower_ = addLabel(kPowerAt + Point(156, 4), "0", {.color = ColorManager::TXT_COLOR_YELLOW});
  addPicture(kFreeTitleAt, diziSheet(), "lineup/title_free_group");
  addLabel(kHintEnd, Lan::t(kHintText),
           {.color = ColorManager::TXT_COLOR_BLACK, .size = 20, .align = TextAlign::Right});
  addImage(kStripBackgroundAt, "assets/images/ui/nowDizi/bg_list.swf");
  for (int position = 1; position <= kLineupSize; ++position) addCard(position);
  strip_ = addAt<LineupMovePanel>(kStripAt, [this](const Ref<InfoDiziNpc>& disciple) { dragWorkToFree(*disciple); });

  listen(cache(), DiziEvents::DATA_INZHENWEI_DIZILIST_LOADED, [this] { listArrived(); });
  listen(cache(), DiziEvents::DATA_OUTZHENWEI_DIZILIST_LOADED, [this] { listArrived(); });
  // Lists that are already loaded announce themselves inside these calls, so listArrived() can run
  // within the constructor. Cards and strip must exist by now.
  cache().startInitData(DiziList::Base);
  cache().startInitData(DiziList::Others);
}

void TabLineup::addCard(int position) {
  const auto card = addAt<LineupWorkBox>(kCardsAt + Point((position - 1) * kCardPitch, 0), position);
  cards_.push_back(card);
  listen(card, LineupWorkBox::kSelect, [=, this] {
    // Selecting one card clears the others, which do not hear of each other's presses.
    for (const auto& other : cards_) other->setSelect(other->index() == position);
  });
  listen(card, LineupWorkBox::kDropped,
         [=, this](const Ref<InfoDiziNpc>& disciple) { move(disciple->npcID, position); });
  listen(card, LineupWorkBox::EVENT_ADD_LINEUP, [=, this] {
    DiziRoleListPanel::open(RosterKind::Add,
                            guard([=, this](const InfoDiziNpc& picked) { move(picked.npcID, position); }));
  });
}

void TabLineup::listArrived() {
  // The lists may come in either order; the first only counts, and the second fills the view.
  if (++listsArrived_ < kListsNeeded) return;
  showCards();
  strip_->setData(cache().getNoLineupList());
  strip_->slip();
}

// All of them, since one move can switch the bonuses of the other two.
void TabLineup::showCards() {
  int64_t total = 0;
  for (const auto& card : cards_) {
    card->update(discipleAt(card->index()));
    total += RTools::getZhanliInfo(card->info());
  }
  totalPower_->setText(concat(total));
}

void TabLineup::dragWorkToFree(const InfoDiziNpc& disciple) {
  // The last disciple may not leave: with one occupied card the drop is refused before any
  // request, with two it goes through.
  if (std::count_if(cards_.begin(), cards_.end(), [](const auto& card) { return bool(card->info()); }) <= 1) {
    RAlert::show(Lan::t(kLastDiscipleText));
  } else {
    move(disciple.npcID, 0);
  }
}

void TabLineup::move(int npcID, int position) {
  const auto show = guard([this](const auto& mover, const auto& displaced) { showMove(mover, displaced); });
  // Two guards, because the cache has to take the move even if this tab has gone meanwhile; only
  // the redraw belongs to the tab.
  const auto onAnswer = cache().guard([=] {
    // Must be read before moveDizi(), after which the position already belongs to the mover.
    const Ref<InfoDiziNpc> displaced = discipleAt(position);
    cache().moveDizi(npcID, position);
    show(cache().DicDizis.getValue(npcID), displaced);
  });
  RCircleLoading::send("LianGongService.setNPCPosition", {playerId(), npcID, position}, {.success = onAnswer});
}

void TabLineup::showMove(const Ref<InfoDiziNpc>& mover, const Ref<InfoDiziNpc>& displaced) {
  for (const auto& disciple : {mover, displaced}) {
    if (!disciple) continue;
    // Removing first avoids a double entry. If A goes from the strip to B's position, A is removed
    // and B, now at 0, is added. If two cards swap, neither disciple enters the strip.
    strip_->deleteValue(disciple);
    if (disciple->position == 0) strip_->addValue(disciple);
  }
  showCards();
}
