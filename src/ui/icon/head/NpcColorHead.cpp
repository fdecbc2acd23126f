/*
 * Builds a card from fixed layers, back to front: background, selection background, head, frame
 * and selection frame. Stars and plates come later, on first use, and so lie above these. The
 * update methods each change one layer and keep no copy of what they were given, so a card that is
 * used again needs each part set anew.
 */
#include "ui/icon/head/NpcColorHead.h"

#include "core/rtools/Colors.h"
#include "model/tb/IconPath.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/icon/head/HeadPlates.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr Point kHeadAt{10, 0};
constexpr Point kStarsAt[] = {{85, 3}, {105, 23}, {110, 55}};
constexpr int kLevelStyle = 2;

std::string cardPath(const std::string& name) { return concat("assets/images/img/bg_npc_big/", name, ".png"); }

}  // namespace

NpcColorHead::NpcColorHead(bool mouseEnabled)
    : RSprite(mouseEnabled),
      background_(add<CSpriteImageCache>()),
      selectionBackground_(add<CImageCache>(cardPath("select_head"))),
      head_(addAt<CSpriteImageCache>(kHeadAt)),
      frame_(add<CSpriteImageCache>()),
      selectionFrame_(add<CImageCache>(cardPath("mask_select_head"))) {
  // The selection pictures are the only record of the state, since selected() reads the frame's
  // visibility.
  setSelected(false);
}

void NpcColorHead::setSelected(bool selected) {
  selectionBackground_->setVisible(selected);
  selectionFrame_->setVisible(selected);
}

void NpcColorHead::updateColor(int color) {
  // Colour 4 takes npc_bg_4 for the back and npc_bg_44 for the frame. No range is checked here,
  // unlike in NpcColorBox, so the caller must pass a colour that has pictures.
  background_->update(cardPath(concat("npc_bg_", color)));
  frame_->update(cardPath(concat("npc_bg_", color, color)));
}

void NpcColorHead::updateSystemID(int npcId) {
  const auto npc = getTb<NPCTb>(npcId);
  updateIconURL(npc ? npc->icon_url() : "");
}

void NpcColorHead::updateIconID(const std::string& iconId) { updateIconURL(headIconPath(iconId)); }

void NpcColorHead::updateIconURL(std::string url) { head_->update(std::move(url)); }

void NpcColorHead::updateStar(int stars) {
  // The three stars are made once and afterwards only shown or hidden: 2 shows the first two, 0 or
  // less none, and 3 or more all of them.
  if (stars_.empty()) {
    for (const Point at : kStarsAt) stars_.push_back(addAt<CImageCache>(at, cardPath("star")));
  }
  for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->setVisible(i < stars);
}

void NpcColorHead::updateLevel(int level) { levelPlate().setLevel(level); }

void NpcColorHead::setGreyed(bool greyed) {
  // The filter goes on the children present now; stars or a level plate made later stay in colour
  // until the next call.
  for (const auto& child : children()) {
    if (child == name_) continue;
    if (greyed) {
      child->setFilter(RFilter::COLOR_MATRIX_BW);
    } else {
      child->clearFilters();
    }
  }
}

void NpcColorHead::updateName(const std::string& name, int color) {
  namePlate().setText(name, RTools::getTipsTFColor(color));
}

void NpcColorHead::choseToShow(bool showLevel, bool showName) {
  // A plate is touched only if it is wanted or already there, because the getter would otherwise
  // make one merely to hide it.
  if (showName || name_) namePlate().setVisible(showName);
  if (showLevel || level_) levelPlate().setVisible(showLevel);
}

void NpcColorHead::setLevelOffsetY(double offset) { levelPlate().setY(LevelPlate::kY + offset); }

void NpcColorHead::setNameOffsetY(double offset) { namePlate().setY(NamePlate::kY + offset); }

// The plate merely stores the width, which its next setText applies.
void NpcColorHead::setNameWidth(double width) { namePlate().setWidth(width); }

LevelPlate& NpcColorHead::levelPlate() {
  if (!level_) level_ = add<LevelPlate>(kLevelStyle);
  return *level_;
}

NamePlate& NpcColorHead::namePlate() {
  if (!name_) name_ = add<NamePlate>();
  return *name_;
}
