/*
 * Lays out the headings and eleven lines, where line n sits at index n - 1 of lines_.
 * updatetop10() gives the list to the first ten and the player's row to the last.
 */
#include "view/scene/worldboss/RtRankPanel.h"

#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/worldboss/BossRanking.h"
#include "view/scene/worldboss/RankItem.h"
#include "view/scene/worldboss/WorldBossScene.h"

namespace {

constexpr Size kPanel{300, 435};
constexpr double kHeaderY = 12;
constexpr Point kFirstLine{10, 45};

}  // namespace

RtRankPanel::RtRankPanel() : RSprite(true) {
  auto& sheet = *WorldBossScene::getInstance().bigImages();
  add<PGrid9BasicPanel>(kPanel.width, kPanel.height, Padding(10), "assets/images/img/img_scale9_qian.png",
                        "img_scale9_qian");
  addChild(sheet.getBitmap("排名"), {20, kHeaderY});
  addChild(sheet.getBitmap("名称"), {95, kHeaderY});
  addChild(sheet.getBitmap("造成伤害"), {195, kHeaderY});
  for (int line = 1; line <= RankItem::kOwnLine; ++line)
    lines_.push_back(addAt<RankItem>(kFirstLine + Point(0, (line - 1) * kLinePitch), line));
}

void RtRankPanel::updatetop10(const std::vector<BossRankRow>& list, const BossRankRow* myInfo) {
  if (list.empty()) return;
  for (std::size_t line = 0; line + 1 < lines_.size(); ++line)
    lines_[line]->updateData(line < list.size() ? &list[line] : nullptr);
  // Without an own row the last line keeps what it showed.
  if (myInfo) lines_.back()->updateData2(myInfo);
}

void RtRankPanel::dispose() {
  RSprite::dispose();
  lines_.clear();
}
