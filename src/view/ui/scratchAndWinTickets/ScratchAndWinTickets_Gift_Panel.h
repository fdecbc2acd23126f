// The draw schedule and the four prize tiers of the scratch tickets.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CMovieBigImagesTexiao;
namespace scratchAndWinTickets {
class Btn;
}

class ScratchAndWinTickets_Gift_Panel : public RSprite {
 public:
  ScratchAndWinTickets_Gift_Panel();
  void upDate(const Value& state);

 private:
  Ref<TextField> schedule_;
  double headingEnd_ = 0;
  std::vector<Ref<scratchAndWinTickets::Btn>> tiers_;
};

namespace scratchAndWinTickets {

// One tier: a preview while not won, a pulsing claim once won, grey once claimed. It follows every new state.
class Btn : public RSprite {
 public:
  explicit Btn(int tier);
  void changeBtnStatus(int state, const Value& drops);
  int status() const { return status_; }

 private:
  void tapped();

  int tier_;
  int status_ = 0;
  Value dropArr_;
  Ref<RSprite> button_;
  Ref<Bitmap> label_;
  Ref<CMovieBigImagesTexiao> effect_;
  UniqueHandle pulse_;
};

}  // namespace scratchAndWinTickets
