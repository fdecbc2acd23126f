// What both kinds of disciple cell show: the head with its tip, the brotherhood points he earns, and the group mark.
#pragma once

#include "ui/base/RSprite.h"

struct InfoMPJYNpc;
class NpcColorHead;
class PAssetsTF;

namespace DiscipleCell {

struct Parts {
  Ref<NpcColorHead> head;
  Ref<PAssetsTF> points;
  Ref<Bitmap> groupMark;
};

// `headAt` and `pointsAt` are in the cell.
Parts build(RSprite& cell, Point headAt, Point pointsAt);
void fill(const Parts& parts, const InfoMPJYNpc& npc);

}  // namespace DiscipleCell
