/*
 * Draws one popularity card: a shared background, the fighter's own card scaled down, and two
 * labelled values below it. update() turns the record into a VoXiake, which feeds both the inner
 * card and the owner's name.
 */
#include "view/scene/rescuegirls/yizhan/XiakeHotInfo.h"

#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/common/BasicXiakePowerInfo.h"
#include "view/scene/rescuegirls/model/VoXiake.h"
#include "view/scene/rescuegirls/yizhan/XiakeHotPanelAlert.h"

namespace rescuegirls {
namespace {

constexpr Point kCard{10, 0}, kLine{30, 420}, kOwnerLabel{40, 426}, kTimesLabel{40, 464};
constexpr double kValueX = 130, kValueMargin = 12, kCardScale = 0.9;
constexpr Size kLineSize{290, 85};

}  // namespace

XiakeHotInfo::XiakeHotInfo(Arg<CBigImages> bigImages, int rank) : RSprite(true) {
  // The background belongs to the open panel, whose build() has to set it before a card is made.
  add<Bitmap>(XiakeHotPanelAlert::ITEM_BMD);
  card_ = addAt<BasicXiakePowerInfo>(kCard);
  card_->setScale(kCardScale);
  card_->showChangeBtn(false);
  const auto line = addPicture(kLine, bigImages, "line");
  line->setSize(kLineSize.width, kLineSize.height);
  addPicture(kOwnerLabel, bigImages, "zyt/label_owner");
  addPicture(kTimesLabel, bigImages, "zyt/label_hired");
  // Within the line they stand on, a margin inside its right end.
  const LabelStyle style{
      .color = 0xE60000, .size = 26, .bold = true, .width = kLine.x + kLineSize.width - kValueMargin - kValueX};
  owner_ = addLabel({kValueX, kOwnerLabel.y}, "", style);
  times_ = addLabel({kValueX, kTimesLabel.y}, "", style);
  // A rank for which the sheet has no badge picture simply goes without one.
  if (const std::string badge = concat("热门侠客/", rank); bigImages->hasImg(badge)) addPicture({}, bigImages, badge);
}

void XiakeHotInfo::update(const Value& value) {
  if (value.isNull()) return;
  const auto fighter = make<VoXiake>(value["user_npc_info"]);
  card_->bindVo(fighter);
  times_->setText(concat(value["employ_times"].toInt()));
  owner_->setText(fighter->zm_name);
}

}  // namespace rescuegirls
