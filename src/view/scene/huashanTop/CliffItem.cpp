/*
 * Draws one rock or figure of the cliff from an entry whose index from 1 to 4 picks both the
 * rock's texture and the figure's spot.
 */
#include "view/scene/huashanTop/CliffItem.h"

#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/data/Strings.h"
#include "view/scene/huashanTop/ItemPlayer3D.h"

namespace {

constexpr Point kSummitSpots[] = {{180, 40}, {380, 110}, {250, 280}, {420, 360}};
constexpr Point kLowerSpots[] = {{150, -50}, {420, -100}, {240, -120}, {440, -120}};
constexpr Point kSummitAt{44, 98.5};

}  // namespace

Point CliffItem::spot(int index, bool summit) {
  // Indices outside 1 to 4 take the nearest spot: 0 gives the first, 9 the fourth.
  const int i = std::clamp(index, 1, 4) - 1;
  return summit ? kSummitSpots[i] : kLowerSpots[i];
}

void CliffItem::initPanel(const CTextureAtlas& atlas, const PlayerData& entry, bool summit) {
  isTopBoo = summit;
  setMouseEnabled(true);
  const auto rock = [&](const std::string& name, Point at) {
    add<CImageTextture3D>(atlas.texture(name), true, at.x, at.y);
  };
  if (entry.empty()) return rock(concat("cliff_", entry.index), {});
  if (!summit) rock(concat("cliff_", entry.index), {});
  // The summit pieces share one y, so the common rock is drawn just once, by index 1, instead of a
  // rock for each entry.
  if (summit && entry.index == 1) rock("cliffbgTop", kSummitAt);
  figure_ = add<ItemPlayer3D>(-1);
  figure_->setPosition(spot(entry.index, summit));
  figure_->update(entry);
}
