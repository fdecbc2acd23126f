// The results of the last spoils bidding: who won each spoil and at what price in merit. A caller only constructs
// it, with the rows it holds or with none, in which case it asks for them; it then opens itself in the dialog queue.
#pragma once

#include "platform/data/Value.h"
#include "view/ui/xiangyangkillaward/BossAwardWindow.h"

class BiddingResult : public BossAwardWindow {
 public:
  static constexpr char kLastBidding[] = "XiangyangService.lastJingbiao";

  // Null or undefined rows are fetched; an empty list shows the placeholder.
  explicit BiddingResult(const Value& rows);
  void dispose() override;

 private:
  void load(Value rows);
  void build() override;

  Value rows_;
};
