#include "view/scene/huashanlj/ItemTips.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"

namespace huashanlj {
namespace {

constexpr int kAwardText = 9068;

}  // namespace

ItemTips::ItemTips(const Value& row) : row_(row) {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  addImage({0, 0}, "assets/images/img/img_line");
  addChild(scene.getD(concat("box_tips/box_", row["id"].toInt())), {6, 8});
  addLabel({70, 10}, escapeHtml(row["rank"].toString()), {.color = 0xFFEA00, .size = 20});
  award_ = add<CAssetsTFText>("", 70, 36, 0xFFF1D4, 18);
}

void ItemTips::update(int column) {
  if (column < 0 || column > 2) return;
  awardText_ = Lan::t(kAwardText, row_[kColumns[column]].toString());
  award_->update(awardText_, 0xFFF1D4, 18);
}

}  // namespace huashanlj
