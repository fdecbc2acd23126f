#include "view/scene/worldboss/RankItem.h"

#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/worldboss/BossRanking.h"
#include "view/scene/worldboss/WorldBossScene.h"

namespace {

constexpr uint32_t kNameColor = 0xE0CCA2, kDamageColor = 0xFF3B52, kOwnColor = 0x10FEC4;
constexpr Point kMarkCentre{30, 16};
constexpr Point kNameAt{62, 3};
constexpr Point kDamageAt{190, 3};
constexpr double kMarkScale = 0.6;

}  // namespace

RankItem::RankItem(int rankID) : RSprite(true), rankID_(rankID) {
  auto& scene = WorldBossScene::getInstance();
  const bool own = rankID == kOwnLine;
  add<Bitmap>(own ? scene.itemBMD_hover() : scene.itemBMD_normal());
  if (!own && rankID <= 3) {
    const auto mark = addChild(scene.bigImages()->getBitmap(concat("num_", rankID)));
    mark->setScale(kMarkScale);
    mark->centerOn(kMarkCentre);
  } else {
    // The label is 50 wide and starts 25 left of the mark's centre, so its text lines up with the
    // pictures of the first three. A leader's number is final here; the own line stays blank until
    // a rank arrives.
    rank_ = addLabel(
        {kMarkCentre.x - 25, 3}, own ? "" : std::to_string(rankID),
        {.color = own ? kOwnColor : kNameColor, .size = 22, .bold = true, .width = 50, .align = TextAlign::Center});
  }
  name_ = addLabel(kNameAt, "", {.color = own ? kOwnColor : kNameColor, .size = 22, .width = 125});
  damage_ = addLabel(kDamageAt, "",
                     {.color = own ? kOwnColor : kDamageColor, .size = 22, .width = 85, .align = TextAlign::Right});
  // A leader's line shows once a ranking names one.
  if (!own) setVisible(false);
}

void RankItem::updateData(const BossRankRow* row) {
  setVisible(row != nullptr);
  // Names are escaped because the field reads HTML, where a < in a name would start a tag.
  name_->setHtml(row ? escapeHtml(row->zm_name) : "");
  damage_->setHtml(row ? RTools::numToWan(row->damage_num) : "");
}

void RankItem::updateData2(const BossRankRow* row) {
  if (!row) return;
  // A rank of 0 or below is written as 0.
  if (row->rank) rank_->setHtml(std::to_string(*row->rank > 0 ? *row->rank : 0));
  name_->setHtml(escapeHtml(UserDataManager::getInstance().name));
  damage_->setHtml(RTools::numToWan(row->damage_num));
}

void RankItem::dispose() {
  RSprite::dispose();
  rank_ = nullptr;
  name_ = nullptr;
  damage_ = nullptr;
}
