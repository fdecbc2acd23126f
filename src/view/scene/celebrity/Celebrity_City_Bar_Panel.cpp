/*
 * Lays out a row of cards, one per teacher, and turns mouse events on them into calls of the tap
 * handler. initPanel must come before data, since each card takes atlas_ as it is made. data
 * replaces the whole row, and a list arriving while a row is being built waits in next_.
 */
#include "view/scene/celebrity/Celebrity_City_Bar_Panel.h"

#include <cmath>
#include <utility>

#include "platform/data/Strings.h"
#include "view/scene/celebrity/Celebrity_City_Bar_Panel_Item.h"

Celebrity_City_Bar_Panel::Celebrity_City_Bar_Panel(bool mouse, bool) : RSprite(mouse) {}

void Celebrity_City_Bar_Panel::initPanel(Ref<CTextureAtlas> atlas, TapHandler onTap) {
  atlas_ = std::move(atlas);
  onTap_ = std::move(onTap);
}

void Celebrity_City_Bar_Panel::data(const InfoMingren::Teachers& list) {
  // Built within the building, the new list's cards were laid over the cards of the list being built, which no later
  // list took away: two cards stood on one place.
  if (building_) {
    // A further nested call replaces the waiting list, so only the newest is built.
    next_ = list;
    return;
  }
  building_ = true;
  for (const auto& card : cards_) card->dispose();
  cards_.clear();
  pressAt_.reset();
  int n = 0;
  for (const auto& teacher : list) {
    if (!teacher) continue;
    // n advances only for a card that is made, so an empty entry leaves no gap in the row.
    auto card = addAt<Celebrity_City_Bar_Panel_Item>({kFirstX + kPitch * n++, 0});
    card->setName(concat(teacher->systemID));
    card->initPanel(atlas_, teacher);
    Celebrity_City_Bar_Panel_Item* raw = card.get();
    card->on(Mouse::kDown, [this, raw](const MouseEvent& event) { pressed(*raw, event, true); });
    card->on(Mouse::kUp, [this, raw](const MouseEvent& event) { pressed(*raw, event, false); });
    cards_.push_back(std::move(card));
  }
  building_ = false;
  // building_ is already false and next_ is emptied before the call, so the waiting list is built
  // once and not stored again.
  if (next_) data(*std::exchange(next_, std::nullopt));
}

void Celebrity_City_Bar_Panel::pressed(Celebrity_City_Bar_Panel_Item& card, const MouseEvent& event, bool down) {
  if (!onTap_) return;
  if (moveClickNum == 0) return onTap_(card);
  if (card.ownsControl(event.targetObject())) return;
  const Point at = event.design;
  if (down) {
    pressAt_ = at;
    return;
  }
  if (!pressAt_) return;
  const Point from = *pressAt_;
  pressAt_.reset();
  // Each axis is checked by itself: with a moveClickNum of 10, a move of 8 across and 9 down still
  // taps, 11 across does not.
  if (std::abs(at.x - from.x) <= moveClickNum && std::abs(at.y - from.y) <= moveClickNum) onTap_(card);
}

void Celebrity_City_Bar_Panel::changeSkillStatus(int systemID, int skillID, int colors) {
  if (const auto found = card(systemID)) found->changeSkillStatus(skillID, colors);
}

Ref<Celebrity_City_Bar_Panel_Item> Celebrity_City_Bar_Panel::card(int systemID) const {
  for (const auto& card : cards_) {
    if (card->_info && card->_info->systemID == systemID) return card;
  }
  return nullptr;
}

void Celebrity_City_Bar_Panel::dispose() {
  for (const auto& card : cards_) card->dispose();
  cards_.clear();
  RSprite::dispose();
  onTap_ = nullptr;
  atlas_ = nullptr;
}
