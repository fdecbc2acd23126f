/*
 * Draws the frame first and the hero's icon over it, set to 68 by 68 by a callback handed to the
 * loader; everything happens in the constructor, without a later update.
 */
#include "ui/icon/head/ItemNpcIDBox.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/CSpriteImageCache.h"

namespace {

constexpr Rect kHead{11, 11, 68, 68};

}  // namespace

ItemNpcIDBox::ItemNpcIDBox(int npcId, double x, double y) {
  setPosition(x, y);
  add<CImageCache>("assets/images/img/icon_item_bg_type_5.png");
  if (const auto npc = getTb<NPCTb>(npcId)) {
    const auto fit = [](CSpriteImageCache& head) { head.setSize(kHead.width, kHead.height); };
    addAt<CSpriteImageCache>(kHead.topLeft(), npc->icon_url(), fit, false);
  }
}
