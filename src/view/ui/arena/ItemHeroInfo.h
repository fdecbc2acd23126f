// One arena opponent: head, combat power, points and the challenge button; grey with a flag once fought.
#pragma once

#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class NpcColorHead;
class PBmpButton;

class ItemHeroInfo : public RSprite {
 public:
  using Challenge = std::function<void(const Value& entry)>;
  // The challenge button's top and bottom in the card, for the tutorial's arrow.
  static constexpr double kButtonY = 292, kButtonBottom = kButtonY + 52;

  explicit ItemHeroInfo(Challenge onChallenge);

  // Ignores null.
  void udpate(const Value& entry);

  const Value& entry() const { return entry_; }
  bool fought() const { return fought_; }

 private:
  void challenge();

  Challenge onChallenge_;
  Value entry_;
  bool fought_ = false;
  Ref<RSprite> content_;
  Ref<NpcColorHead> head_;
  Ref<CBmpNumEasy> power_;
  Ref<TextField> points_;
  Ref<PBmpButton> button_;
  Ref<Bitmap> flag_;
};
