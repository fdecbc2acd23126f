// The rankings' strip of seven cards, which opens into the chosen card's paged list under its title, with the
// player's own line; its back button folds the list into the strip again.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class FWQ_War_ReWard_Item;
class MyItem;
class PBmpButton;
class PagedGrid;
class RankRow;
template <class Box>
class PMoveBoxPanel;

class FWQ_War_My_Reward_Panel : public RSprite {
 public:
  static constexpr int kLists = 7;

  // The row of list `index` (1 to 7).
  static Ref<RankRow> makeRow(int index);
  // The entries of a reply: its top, else the bets of every round but the first, each with its round.
  static Value entriesOf(const Value& reply);

  FWQ_War_My_Reward_Panel() : RSprite(true) {}
  void initPanel(Ref<CBigImages> sheet);
  void onItemClickHandler();
  void updateData(const Value& reply, bool bar = true, bool sixRows = false);

  std::string moveType = "close";
  int itemIndex = 0;
  double lastX = 0;

 private:
  void open(int index);
  void fold();
  void showList(const Value& entries, bool sixRows);

  Ref<CBigImages> sheet_;
  Ref<PMoveBoxPanel<FWQ_War_ReWard_Item>> strip_;
  Ref<PagedGrid> five_;
  Ref<PagedGrid> six_;
  Ref<RSprite> lists_;
  Ref<Bitmap> title_;
  Ref<MyItem> mine_;
  Ref<PBmpButton> back_;
};
