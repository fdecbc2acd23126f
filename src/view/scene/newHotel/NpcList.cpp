/*
 * Keeps the sorted guest list and shows one page of it on four cards that are made once and
 * reused. update() takes a new list and goes back to page 0, nextPage() turns the page, and the
 * two rewardDel methods strike out served guests. An entry is struck out before its card is
 * released, because the card later calls getData() for a replacement and must not get the same
 * guest again.
 */
#include "view/scene/newHotel/NpcList.h"

#include <algorithm>

#include "model/hotel/InfoHotellData.h"
#include "view/guide/GuideManager.h"
#include "view/scene/newHotel/HotelRules.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/newHotel/NpcBox.h"
#include "view/scene/newHotel/Top.h"

namespace newHotel {

namespace {

// An invisible area that catches a swipe over the middle of the floor.
constexpr Rect kSwipeArea{220, 220, 580, 300};
constexpr Point kGuideOffset{30, -80};

}  // namespace

NpcList::NpcList() : RSprite(true) {
  graphics().beginFill(0, 0).drawRect(kSwipeArea).endFill();
  for (int place = 0; place < 4; ++place) cards_[place] = add<NpcBox>(place);
  GuideManager::getInstance().registerTargets(
      *this, {{cards_[0], NewHotelScene::kGuide, kGuidePoint, kGuideOffset, GuideDirection::Left}});
}

void NpcList::update(const Value& content) {
  list_ = sortedGuests(content["npc_list"]);
  // Resets page_, which writePager() reads.
  showPage(0);
  writePager();
  GuideManager::getInstance().check();
}

int NpcList::pages() const { return HotelRules::pageCount(getListNum()); }

// page_ counts from 0, the numbers handed back from 1; the pager is not written here.
std::pair<int, int> NpcList::nextPage(bool forward) {
  showPage(HotelRules::turnPage(page_, pages(), forward));
  return {page_ + 1, pages()};
}

// Clearing comes first, so cards past the end of the list stay empty: with six guests, page 1
// starts at entry 4 and fills two cards.
void NpcList::showPage(int page) {
  page_ = page;
  for (const auto& card : cards_) card->clear();
  for (int i = 0; i < HotelRules::kCardsPerPage; ++i) {
    const std::size_t at = static_cast<std::size_t>(page * HotelRules::kCardsPerPage + i);
    if (at >= list_.size()) break;
    cards_[i]->update(list_[at]);
  }
}

void NpcList::removeEntries(int id) {
  std::erase_if(list_, [id](const Value& entry) { return entry["id"].toInt() == id; });
}

// A guest that no card shows stays in the list here, whereas rewardDelArr() strikes it out too.
void NpcList::rewardDel(int id) {
  const auto card = getNpc(id);
  if (!card) return;
  removeEntries(id);
  card->rewardClear();
  page_ = HotelRules::pageInRange(page_, pages());
  writePager();
}

void NpcList::rewardDelArr(const std::vector<int>& ids) {
  for (const int id : ids) {
    removeEntries(id);
    if (const auto card = getNpc(id)) card->rewardClear();
  }
  page_ = HotelRules::pageInRange(page_, pages());
  writePager();
}

void NpcList::writePager() {
  if (const auto& top = NewHotelScene::getInstance().top) {
    top->setNUM(static_cast<int>(list_.size()), {page_ + 1, pages()});
  }
}

Ref<NpcBox> NpcList::getNpc(int id) const {
  for (const auto& card : cards_) {
    // Empty cards carry id -1, so a search for -1 must not find one.
    if (card->id == id && id != -1) return card;
  }
  return nullptr;
}

int NpcList::getListNum() const {
  return static_cast<int>(std::ranges::count_if(list_, [](const Value& entry) { return !entry.isNull(); }));
}

// Searches from the front of the whole list, so a freed card may take a guest from another page.
std::optional<Value> NpcList::getData() const {
  for (const Value& entry : list_) {
    if (!entry.has("id")) continue;
    const int id = entry["id"].toInt();
    if (std::ranges::none_of(cards_, [id](const auto& card) { return card->id == id; })) return entry;
  }
  return std::nullopt;
}

}  // namespace newHotel
