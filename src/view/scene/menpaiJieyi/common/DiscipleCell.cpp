/*
 * Gives both kinds of disciple cell one way to make their common parts and one way to refresh
 * them. build() adds the parts to the cell, and fill() writes a disciple into those same parts, so
 * a cell can be filled again without new children.
 */
#include "view/scene/menpaiJieyi/common/DiscipleCell.h"

#include "ui/amounts/PAssetsTF.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/TipsManager.h"
#include "ui/tips/disciple/TipsDizi.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/InfoMPJYNpc.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

namespace DiscipleCell {
namespace {

constexpr uint32_t kPointsColor = 0xE60000;

}  // namespace

Parts build(RSprite& cell, Point headAt, Point pointsAt) {
  Parts parts;
  parts.head = cell.addAt<NpcColorHead>(headAt, true);
  parts.points = cell.addAt<PAssetsTF>(pointsAt, "type_yiqi", 0, 0, 0, PAssetsTF::NUM_TEXT);
  parts.points->setTextColor(kPointsColor);
  parts.groupMark = cell.addPicture({4, 4}, MenpaiJieyiScene::getInstance().bigImages(), "组合");
  return parts;
}

void fill(const Parts& parts, const InfoMPJYNpc& npc) {
  parts.head->updateColor(npc.colors);
  parts.head->updateSystemID(npc.sys_id);
  parts.head->updateName(npc.name, npc.colors);
  // The tip keeps its own copy of the id, so it does not need the npc record to outlive this call.
  TipsManager::getInstance().binding(parts.head, [id = npc.id] { return TipsDizi::openFor(id); });
  parts.points->update(npc.exp_add);
  parts.groupMark->setVisible(MenpaiJieyiScene::getInstance().manager()->isGroupNpc(npc.sys_id));
}

}  // namespace DiscipleCell
