// The chooser behind the scripture-pavilion building: cards to the library, the meridians (from level 40) and skill
// sealing (from level 50), and the skill atlas. A card opens its feature by its key and closes the chooser. It is
// no registered panel: the home city makes a new one for each tap and it frees itself.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class BubbleTip;

class LibraryOpenUi : public RSprite {
 public:
  static constexpr int kMeridianLevel = 40;
  static constexpr int kSealingLevel = 50;
  static constexpr Size kArea{960, 640};
  static constexpr int kGuide = 1008;
  static constexpr int kLibraryPoint = 100811;
  static constexpr int kMeridianGuide = 1033;
  static constexpr int kMeridianPoint = 103302;

  LibraryOpenUi();
  void show(Sprite& parent, const Value& data = {});
  void close() { dispose(); }
  void dispose() override;

  // Where the row of cards begins within the chooser's area.
  static double rowStart(int cards);

 private:
  void build();

  Ref<CBigImages> sheet_;
  Ref<BubbleTip> badge_;
  Weak<Sprite> parent_;
};
