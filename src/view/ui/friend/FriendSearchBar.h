// The search field of the friends panel, and the action button beside it, which has one face for each tab.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class PBmpButton;
class PInputText;

enum class FriendTab { Friends, Find, Applications };

class FriendSearchBar : public RSprite {
 public:
  // `onEdit` follows every change of the field's text.
  FriendSearchBar(const Ref<CBigImages>& sheet, const Action& onAction, const Action& onEdit);

  void showTab(FriendTab tab);
  // Greys the action button where a tap on it would change nothing.
  void setActionEnabled(bool enabled);
  // Empty while the placeholder shows.
  std::string text() const;

 private:
  Ref<RSprite> field_;
  Ref<PInputText> input_;
  std::vector<Ref<PBmpButton>> faces_;
};
