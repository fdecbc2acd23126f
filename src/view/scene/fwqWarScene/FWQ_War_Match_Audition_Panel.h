// The preliminary round's state: the clock to its next step, the round's counts and the player's own, beside the
// ticker of the latest turn's fights.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class FWQ_War_Match_Audition_Message_Panel;
class PCountdown;

class FWQ_War_Match_Audition_Panel : public RSprite {
 public:
  FWQ_War_Match_Audition_Panel() : RSprite(true) {}
  static constexpr Size kBox{275, 120};

  // The name shown in the player's line: blank only for a missing name, or the server's 0 for none.
  static std::string shownName(const Value& name);

  void initPanel(Ref<CBigImages> sheet);
  void data(const Value& reply);
  void dispose() override;

  const Ref<FWQ_War_Match_Audition_Message_Panel>& ticker() const { return ticker_; }

 private:
  void build();
  void startClock();
  void clockRanOut();
  // The clock beside its label, or in the label's place on a line of its own, as wide as the paper.
  void placeClock(bool wholeLine);

  Ref<CBigImages> sheet_;
  Value reply_;
  bool built_ = false;
  Ref<TextField> clockLabel_;
  Ref<TextField> clock_;
  std::vector<Ref<TextField>> lines_;
  Ref<FWQ_War_Match_Audition_Message_Panel> ticker_;
  Ref<PCountdown> countDown_;
  UniqueHandle tickerStart_;
};
