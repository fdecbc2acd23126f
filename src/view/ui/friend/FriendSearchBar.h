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
  FriendSearchBar(const Ref<CBigImages>& sheet, const Action& onAction);

  void showTab(FriendTab tab);
  // Empty while the placeholder shows.
  std::string text() const;

 private:
  void showFilter();

  Ref<RSprite> field_;
  Ref<PInputText> input_;
  std::vector<Ref<PBmpButton>> faces_;
};
