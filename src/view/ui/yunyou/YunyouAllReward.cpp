/*
 * Looks up a region's entries in the table and rebuilds a scrolling pane of item boxes from them
 * at each setId.
 */
#include "view/ui/yunyou/YunyouAllReward.h"

#include "model/tb/TbResourceManager.h"
#include "ui/scroll/PScroll.h"
#include "view/ui/yunyou/YunyouItemBox.h"
#include "view/ui/yunyou/YunyouReward.h"

namespace {

constexpr Size kViewport{220, 370};

}  // namespace

YunyouAllReward::YunyouAllReward() : RSprite(true), content_(make<RSprite>(true)) {
  scroll_ = add<PScroll>(0, 0, kViewport.width, kViewport.height, content_);
}

std::vector<int> YunyouAllReward::entriesOf(int level) {
  std::vector<int> ids;
  // All three columns must be positive: a row with normal at 0 is left out even if the other two
  // are not.
  const Value::List rows = TbResourceManager::getSQL(
      "SELECT id FROM t_system_yunyou WHERE level = ? AND reflash > 0 AND normal > 0 AND opportunity > 0", {level});
  for (const Value& row : rows) ids.push_back(row["id"].toInt());
  return ids;
}

void YunyouAllReward::setId(int level) {
  scroll_->update();
  // The old boxes go first, or regions would pile up. The cast holds because the constructor made
  // content_ as an RSprite.
  static_cast<RSprite&>(*content_).disposeChildren();
  const std::vector<int> ids = entriesOf(level);
  for (int i = 0; i < std::ssize(ids); ++i) content_->addChild(make<YunyouItemBox>(ids[i]), entryPlace(i));
}
