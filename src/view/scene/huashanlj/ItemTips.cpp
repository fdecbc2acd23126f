#include "view/scene/huashanlj/ItemTips.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"

namespace huashanlj {
namespace {

constexpr int kAwardText = 9068;
constexpr Point kAwardAt{70, 36};
// Up to the right border of the award tip (300 wide, borders of 15, rows 14 in): a longer award is set smaller.
constexpr double kAwardRoom = 300 - 15 - 14 - kAwardAt.x;
constexpr uint32_t kAwardColor = 0xFFF1D4;
constexpr double kAwardSize = 18;

}  // namespace

ItemTips::ItemTips(const Value& row) : row_(row) {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  addImage({0, 0}, "assets/images/img/img_line");
  addChild(scene.getD(concat("box_tips/box_", row["id"].toInt())), {6, 8});
  addLabel({70, 10}, escapeHtml(row["rank"].toString()), {.color = 0xFFEA00, .size = 20});
  award_ =
      addAt<CAssetsTFText>(kAwardAt, "", LabelStyle{.color = kAwardColor, .size = kAwardSize, .width = kAwardRoom});
}

void ItemTips::update(int column) {
  if (column < 0 || column > 2) return;
  awardText_ = Lan::t(kAwardText, row_[kColumns[column]].toString());
  award_->update(awardText_, kAwardColor, kAwardSize);
}

}  // namespace huashanlj
