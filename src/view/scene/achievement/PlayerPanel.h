// The portrait choice: the two looks of the player's figure, old and new, side by side, the current one lit; a tap on
// the other makes it the player's portrait. A portrait of its own shows alone, with no choice.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/achievement/Commendations.h"

class CBigImages;

namespace biaozhangtang {

// One look: lit with its frame when current, dark otherwise.
class Player : public RSprite {
 public:
  Player(const Ref<CBigImages>& sheet, const std::string& prefix);
  void addSelect(const Ref<Bitmap>& frame, double x, double y);
  void select(bool on);
  bool selected() const;
  // Without an action the look takes no tap, yet still stands over the other where they overlap.
  void takeTaps(Action onTap);

 private:
  Ref<Bitmap> lit_, dark_, frame_;
  UniqueHandle taps_;
};

class PlayerPanel : public RSprite {
 public:
  // Within this long of the last change a tap only says to wait.
  static constexpr int64_t kPauseMs = 1000;

  PlayerPanel() : RSprite(true) {}
  void initPanel(const Ref<CBigImages>& wingSheet, int portraitId, const std::vector<Entry>& entries);
  void dispose() override;
  // Shows this portrait as the current one, as after a refused change.
  void showCurrent(int portraitId);
  void centre();

  int current() const { return current_; }
  const PortraitLooks& looks() const { return looks_; }

 private:
  void build();
  void tap(bool isNew);
  void place(PortraitLooks::Current current);

  Ref<CBigImages> wingSheet_, sheet_;
  PortraitLooks looks_;
  int current_ = 0;
  int achieveId_ = 0;
  Ref<Player> old_, new_;
  Ref<Bitmap> nowTop_, replaceTop_;
};

}  // namespace biaozhangtang
