// One spoil up for bids: the item with its name and count, and either the bid button or the player's own bid with the
// raise button. An empty cell pads the last page.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

namespace xiangyangkillaward {

class AwardItem : public BasicPageRender<Value> {
 public:
  static constexpr char SERVICE_JINGBIAO[] = "XiangyangService.jingbiao";
  static constexpr int kFirstBid = 0;
  static constexpr int kRaise = 1;
  // A first bid needs more than this much merit, a raise at least this much.
  static constexpr int kLeastMerit = 100;

 protected:
  void render() override;

 private:
  void bid(int item, bool raise);
  void send(int amount, bool raise);
};

}  // namespace xiangyangkillaward
