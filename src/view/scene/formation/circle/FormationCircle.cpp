/*
 * Draws a formation's board and fills its positions with heroes. updateType lays out the lines and
 * empty icons for a size, and bindFormationData then deals the formation's heroes to those icons,
 * so it must come second. Lines and icons share content_, which a new layout empties and refills.
 * A tap on an icon reports its position number to the owner's callback.
 */
#include "view/scene/formation/circle/FormationCircle.h"

#include <algorithm>
#include <cmath>

#include "gpu/image/CImage3D.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/model/OpenFormation.h"

namespace {

constexpr Point kLinePoint{45, 45};  // From a position's corner.

struct Layout {
  const char* lineFrame;
  std::vector<Point> corners;
  std::vector<std::pair<int, int>> lines;  // By position number.
};

// A layout is found by its count of corners, so the counts must differ. The lines hold position
// numbers from 1, and the seventh position of the last layout is the centre.
const Layout kLayouts[] = {
    {"line蓝", {{290, 100}, {140, 360}, {450, 360}}, {{1, 2}, {2, 3}, {3, 1}}},
    {"line紫",
     {{300, 90}, {470, 215}, {415, 410}, {190, 410}, {120, 215}},
     {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {1, 3}, {2, 4}, {3, 5}, {4, 1}, {5, 2}}},
    {"line橙",
     {{300, 90}, {454, 174}, {454, 354}, {300, 420}, {130, 354}, {130, 174}, {300, 255}},
     {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {7, 2}, {7, 4}, {7, 6}}},
};

// A line's picture, stretched from one point to another.
class SLine3D : public CImageTextture3D {
 public:
  SLine3D(Ref<Texture> picture, Point from, Point to) : CImageTextture3D(std::move(picture)) {
    // The line turns about the middle of its left end, which sits on `from`. From {185, 405} to
    // {495, 405} it becomes 310 wide with a rotation of 0. The width must come from the distance,
    // because the rotation is applied to the stretched picture.
    const Point way = to - from;
    setPivot(0, std::floor(height() / 2));
    setPosition(from);
    setWidth(way.length());
    setRotation(toDegrees(std::atan2(way.y, way.x)));
  }
};

}  // namespace

FormationCircle::FormationCircle(std::function<void(int)> onTap) : onTap_(std::move(onTap)) {
  add<CImage3D>(formationPicture("circle.png"), 0, 0, [](CImage3D& board) { board.centerOn(kCenter); });
  content_ = addAt<CSprite3D>(kCenter);
  // The pivot equals the position, so children keep board coordinates while the scale tween grows
  // and shrinks around the centre.
  content_->setPivot(kCenter.x, kCenter.y);
}

void FormationCircle::updateType(int size) {
  // With a size of 5 this finds the second layout. An unknown size returns before anything is
  // discarded, leaving the old board whole.
  const auto layout = std::ranges::find(kLayouts, size, [](const Layout& each) { return std::ssize(each.corners); });
  if (layout == std::end(kLayouts)) return;

  // The children and icons_ go together; otherwise icons_ would keep icons that are no longer on
  // the board.
  content_->discardChildren();
  icons_.clear();
  for (const auto& [from, to] : layout->lines) {
    // Lines are added before the icons, so they pass underneath them.
    content_->add<SLine3D>(formationFrame(layout->lineFrame), layout->corners[from - 1] + kLinePoint,
                           layout->corners[to - 1] + kLinePoint);
  }
  for (int position = 1; position <= size; ++position) {
    icons_.push_back(
        content_->addAt<ItemIcon>(layout->corners[position - 1], size, position, [=, this] { onTap_(position); }));
  }
  content_->setScale(1.1);
  tween(content_, 500ms, {.scale = 1});
}

void FormationCircle::bindFormationData(const FormationInfo& info) {
  const auto row = getTb<FormationTb>(info.formation_id);
  if (!row) return;
  auto next = icons_.begin();
  for (int position = 0; const FormationTb::Position& asked : row->positions) {
    ++position;
    // An entry that asks for nobody uses up no icon but still counts as a position, so npcAt()
    // below is asked with the number from the table.
    if (asked.npc <= 0 || next == icons_.end()) continue;
    ItemIcon& icon = **next++;
    const auto hero = getTb<NPCTb>(asked.npc);
    if (!hero) continue;

    const NpcInfo* placed = info.npcAt(position);
    // The card starts with the hero and level that the formation asks for. A disciple who stands
    // there then replaces the level and adds his stars; without one the stars are 0 and the card
    // is unselected.
    icon.setNpc(asked.npc, asked.npc_level, asked.attrType, asked.attrValue);
    icon.setNpcName(hero->name(), hero->colors);
    if (placed) icon.updateLevel(placed->level);
    icon.updateStar(placed ? placed->star : 0);
    icon.setSelected(placed != nullptr, placed ? hero->colors : 0);
  }
}
