#include "view/ui/playerCard/UserNameTxtMenu.h"

#include <cmath>

#include "platform/display/InputEvents.h"
#include "view/ui/playerCard/PlayerMenu.h"

namespace {

constexpr double kTapTravel = 20;

Point wholePixels(Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

UserNameTxtMenu::UserNameTxtMenu(Arg<DisplayObject> text, int uid) : uid_(uid) {
  if (!text) return;
  text->setMouseEnabled(true);
  listen(*text, Mouse::kDown, [this](MouseEvent& event) { pressedAt_ = wholePixels(event.design); });
  listen(*text, Mouse::kUp, [this](MouseEvent& event) { release(wholePixels(event.design)); });
}

void UserNameTxtMenu::release(Point at) {
  const auto pressedAt = std::exchange(pressedAt_, std::nullopt);
  if (!pressedAt || std::abs(at.x - pressedAt->x) > kTapTravel || std::abs(at.y - pressedAt->y) > kTapTravel) return;

  if (menu_) menu_->close();
  const auto menu = make<PlayerMenu>();
  menu->addCardEntry(uid_);
  menu->addFriendEntry(uid_);
  menu->open();
  menu_ = menu;
}
