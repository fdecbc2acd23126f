// The harbor on the GPU layer: the sea by the city, clouds, islands, the ships at anchor with the player's own first,
// reefs and the plants of the shore. A tap on a ship shows its trader's card.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"
#include "platform/data/Value.h"

class CTextureAtlas;

class HarborScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr int kBackdropCopies = 22;
  static constexpr double kBackdropSpan = 750;

  // Where the ship of that index lies: two rows, the player's top left.
  static Point shipAt(int index);

  void SSStart(const Value& record);
  void dispose() override;

 private:
  void build();
  void placeDecor(const std::string& prefix, int variants, int count, int onScreen, double y, bool bottomEdge);

  Value record_;
  Ref<CTextureAtlas> atlas_;
  Ref<CTextureAtlas> movies_;
};
