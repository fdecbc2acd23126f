// What the rows of the friends panel share: the background, and the alliance line above the label of the rank line.
#pragma once

#include "ui/list/BasicPageRender.h"
#include "view/ui/friend/FriendRecord.h"

class FriendRow : public BasicPageRender<FriendRecord> {
 protected:
  static constexpr char kNothing[] = "--";

  FriendRow(Ref<CBigImages> sheet, Size size) : sheet_(std::move(sheet)), size_(size) {}

  // Draws what lies over the background.
  virtual void fill(const FriendRecord& player) = 0;
  // Gives the place of the rank.
  Point addLines(Point at, const FriendRecord& player);
  void addValue(Point at, const std::string& html);

  Ref<CBigImages> sheet_;

 private:
  void render() final;

  Size size_;
};
