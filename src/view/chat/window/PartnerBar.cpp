/*
 * Keeps the buttons in a vector whose order is their order on screen, front at the left. Both
 * addUser() and select() go through moveToFront(), which finds a partner by name, rotates the
 * vector and lets the buttons glide to their new places. A tap only reports the partner to the
 * owner; marking the button is a separate call to select().
 */
#include "view/chat/window/PartnerBar.h"

#include <algorithm>

#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr size_t kMostPartners = 4;
constexpr double kPitch = 180;
constexpr Point kBadge{146, -12};
constexpr Point kBadgeMiddle{17, 17};

}  // namespace

// One partner's button: name, background in two states, and a badge that shows only while the
// unread count is above 0.
class ButUser : public RSprite {
 public:
  explicit ButUser(const ChatPartner& partner) : RSprite(true), partner(partner) {
    setMouseChildren(false, InputOff::kShowOnly);
    background_ = add<CSpriteImageCache>();
    setSelected(false);
    addLabel({10, 6}, escapeHtml(partner.userName),
             {.size = 22, .width = 150, .align = TextAlign::Center, .outline = RFilter::BORDER_BLACK});
    badge_ = addAt<RSprite>(kBadge);
    badge_->add<CImageCache>("assets/images/ui/chat/usersz.png");
    digits_ = badge_->add<CBmpNumEasy>(0, 2);
    digits_->setScale(0.7);
    setUnread(0);
  }

  void setSelected(bool selected) {
    background_->update(concat("assets/images/ui/chat/user", selected ? 2 : 1, ".png"));
  }

  int unread() const { return unread_; }
  void setUnread(int count) {
    constexpr Size kDigit{15, 21};
    unread_ = count;
    badge_->setVisible(count > 0);
    digits_->update(count);
    // Centres the number on the badge by its count of digits: 12 is taken as 30 by 21 and lands at
    // (2, 6.5), a single digit at (9.5, 6.5).
    digits_->setPosition(kBadgeMiddle - Point(kDigit.width * concat(count).size(), kDigit.height) * 0.5);
  }

  const ChatPartner partner;

 private:
  Ref<CSpriteImageCache> background_;
  Ref<RSprite> badge_;
  Ref<CBmpNumEasy> digits_;
  int unread_ = 0;
};

void PartnerBar::addUser(const ChatPartner& partner, int unread) {
  Ref<ButUser> button = moveToFront(partner.userName);
  if (!button) {
    // Makes room before the new place is worked out: with four buttons the last one goes, and the
    // new one stands at 3 * 180 = 540.
    if (buttons_.size() == kMostPartners) {
      buttons_.back()->discard();
      buttons_.pop_back();
    }
    button = addAt<ButUser>({buttons_.size() * kPitch, 0}, partner);
    // Holds a copy of the partner, since the parameter is only a reference.
    listen(button, Mouse::kClick, [this, partner] { onTap_(partner); });
    buttons_.push_back(button);
  }
  // With counting off, the new messages are dropped rather than saved up for later.
  if (counting_) button->setUnread(button->unread() + unread);
}

void PartnerBar::select(const ChatPartner& partner) {
  // Makes sure that a button exists, so the moveToFront() below cannot return null. A new partner
  // joins at the end here and moves to the front there.
  addUser(partner, 0);
  unmarkAll();
  moveToFront(partner.userName)->setSelected(true);
}

void PartnerBar::unmarkAll() {
  for (const auto& button : buttons_) button->setSelected(false);
}

void PartnerBar::setCounting(bool counting) {
  counting_ = counting;
  if (counting) return;
  for (const auto& button : buttons_) button->setUnread(0);
}

void PartnerBar::clear() {
  buttons_.clear();
  disposeChildren();
}

ChatPartner PartnerBar::first() const { return buttons_.empty() ? ChatPartner() : buttons_.front()->partner; }

Ref<ButUser> PartnerBar::moveToFront(const std::string& name) {
  // The name alone identifies a partner; the id is not compared.
  const auto found = std::ranges::find_if(buttons_, [&](const auto& each) { return each->partner.userName == name; });
  if (found == buttons_.end()) return nullptr;
  // Moves one button and keeps the others in order: A, B, C with C found becomes C, A, B.
  std::rotate(buttons_.begin(), found, found + 1);
  slideIntoPlace();
  return buttons_.front();
}

void PartnerBar::slideIntoPlace() {
  for (size_t i = 0; i < buttons_.size(); ++i) tween(buttons_[i], 1s, {.x = i * kPitch});
}
