// The gifts that friends have left the player, six to a page.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "ui/list/BasicPageRender.h"

namespace newHotel {

// A friend's name, safe for the html it is shown in, in the colour of its grade.
std::string giftLine(const Value& gift);

class NFriendItem : public BasicPageRender<Value> {
 public:
  NFriendItem();

 private:
  void render() override;
};

class NFriendItemList : public RSprite {
 public:
  NFriendItemList();

  void updataData(const std::vector<Value>& gifts);
  int pages() const;

 private:
  Ref<DisplayObject> grid_;
  std::vector<Value> gifts_;
};

}  // namespace newHotel
