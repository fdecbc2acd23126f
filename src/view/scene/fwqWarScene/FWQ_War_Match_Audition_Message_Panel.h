// The preliminary round's ticker: five rows of the latest turn's fights, of which one at a time slides out and comes
// back with another fight, drawn at random, until every fight has been shown and the round begins again.
#pragma once

#include <functional>
#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class FWQ_War_Match_Audition_Message_Item;

class FWQ_War_Match_Audition_Message_Panel : public RSprite {
 public:
  FWQ_War_Match_Audition_Message_Panel() : RSprite(true) {}
  static constexpr int kRows = 5;
  static constexpr double kRowStep = 70;

  // Which fight goes to which row, without the display. `random(min, max)` draws a whole number, both included.
  class Cycle {
   public:
    using Random = std::function<int(int min, int max)>;

    // Gives the fights of rows 0 to 4, taken from the end of the list; the rest wait.
    std::vector<Value> fill(const std::vector<Value>& fights);
    // The next fight and the row it goes to.
    std::pair<Value, int> next(const Random& random);
    int itemMax() const { return itemMax_; }
    const std::vector<Value>& waiting() const { return waiting_; }

   private:
    std::vector<Value> all_;
    std::vector<Value> waiting_;
    int itemMax_ = -1;
    int lastRow_ = 0;  // Kept across fills.
  };

  void initPanel(Ref<CBigImages> sheet);
  void data(const Value& fights);
  // One step of the cycle; it arms the next.
  void starShowItem(int = 0);
  void dispose() override;

  const std::vector<Ref<FWQ_War_Match_Audition_Message_Item>>& rows() const { return rows_; }

 private:
  void stop();

  Ref<CBigImages> sheet_;
  Cycle cycle_;
  std::vector<Ref<FWQ_War_Match_Audition_Message_Item>> rows_;
  UniqueHandle slide_;
  UniqueHandle nextDraw_;
};
