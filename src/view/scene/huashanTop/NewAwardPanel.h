// The ladder's rank awards: each band of ranks with its box and awards, and under them the player's rank at the last
// settlement, the box it earned and the button that receives it.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class BitmapData;
class CBmpNumEasy;
class PBmpButton;

class NewAwardPanel : public RSprite {
 public:
  static constexpr char kBands[] = "LadderService.showRankAward";
  static constexpr char kReceive[] = "LadderService.receiveAwards";
  static constexpr char kDialogType[] = "NewAwardPanel";

  NewAwardPanel();
  void dispose() override;

  // The box type of the band whose id is the player's; 0 when none is.
  static int playerBox(const Value& bands, int curBox);

  static Ref<BitmapData> rowBackground;

 private:
  void showBands(const Value& bands);
  void receive();

  Ref<RSprite> rows_;
  Ref<Bitmap> box_;
  Ref<Bitmap> boxName_;
  Ref<PBmpButton> receive_;
};
