#include "ui/award/ItemShow.h"

#include "core/ColorManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/drop/DropRecord.h"
#include "model/tb/drop/OtherResourceTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/text/RTextField.h"
#include "ui/tips/CommonTipsData.h"
#include "ui/tips/drop/TipsOther.h"
#include "ui/tips/skill/SkillTipsData.h"

namespace {

constexpr int kNameLength = 5;
constexpr double kFullNameRoom = 255;  // Up to the edge of the smallest pop-up.
constexpr double kGap = 10;
constexpr double kNameSize = 24, kSmallestName = 18;  // A name a little too long is set smaller before it is cut.
// In a frame narrower than the cell, a name that the count below keeps to one line may go down to the readable least.
constexpr double kLeastNarrowName = 14;
constexpr double kTopNameY = 5, kNameAboveMiddle = 20;
constexpr double kCornerCountY = 50, kSideCountY = 40;
constexpr double kTenThousandsFrom = 1e5, kHundredMillionsFrom = 1e9;

Ref<IconBox> makeIcon(const DropItem& reward, int bigType, bool showBg) {
  if (reward.type == DropRecord::kOther) {
    const auto box = make<ItemDropDataBox>(std::nullopt, 0, 0, bigType, showBg, false);
    box->updateURL(reward.icon);
    box->setTipsFun([resource = reward.otherResourceTb] { return BasicTips::open<TipsOther>(resource); });
    box->isClickTipsCut = false;
    return box;
  }
  const auto box = make<ItemMatterTbBox>(reward.matterTb, 0, 0, bigType, showBg);
  if (!reward.matterTb) box->updateURL(reward.icon);
  if (reward.type == DropRecord::kTeacher) return box;

  if (reward.skillTb) box->setTipsData(make<SkillTipsData>(reward.skillTb));
  const bool hasOwnTip = reward.matterTb || reward.skillTb;
  if (!hasOwnTip) box->setTipsData(make<CommonTipsData>(reward.text));
  box->isClickTipsCut = !hasOwnTip;
  box->openTips();
  return box;
}

}  // namespace

ItemShow::ItemShow(const Ref<DropItem>& reward, int bigType, int digitStyle, bool userShowType, bool isShowDesc,
                   bool isShowIconBg)
    : RSprite(true), fullName_(reward->name) {
  const auto box = addChild(makeIcon(*reward, bigType, isShowIconBg));
  if (!isShowDesc) return;

  const bool isItem = reward->type == DropRecord::kMatter;
  const bool isOther = reward->type == DropRecord::kOther;
  const uint32_t color = isItem || isOther ? RTools::getTFColor(reward->colors) : ColorManager::TXT_COLOR_BLACK;
  const double middle = box->height() / 2;
  const bool counted = reward->type != DropRecord::kSkill && reward->type != DropRecord::kTeacher;
  const bool countInCorner = isItem || (userShowType && !isOther);
  nameAt_ = {box->width() + kGap, !counted ? middle : countInCorner ? middle - kNameAboveMiddle : kTopNameY};
  // Where the count does not stand below it, a name too long for one line of the smaller size takes two.
  oneLine_ = counted && !countInCorner;
  // The next cell's icon starts at this one's right edge: the name keeps the gap that parts it from its own icon.
  nameRoom_ = kSize.width - nameAt_.x - kGap;
  name_ = addLabel(nameAt_, escapeHtml(nameFor(nameRoom_, kSmallestName)), nameStyle(color, nameRoom_));
  if (!counted) return;

  const auto count = add<CBmpNumEasy>(0, digitStyle);
  count->update(RTools::numToWanYi(reward->num, kTenThousandsFrom, kHundredMillionsFrom));
  if (countInCorner) {
    count->setPosition(box->width() - count->width(), kCornerCountY);
  } else {
    count->setPosition(name_->x(), kSideCountY);
  }
}

LabelStyle ItemShow::nameStyle(uint32_t color, double room) const {
  return {.color = color, .size = kNameSize, .width = room, .twoLinesBelow = oneLine_ ? 0 : kSmallestName};
}

std::string ItemShow::nameFor(double room, double smallest) const {
  return oneLine_ ? RTextField::nameWithin(fullName_, kNameLength, room, kNameSize, smallest)
                  : RTextField::nameWithin(fullName_, kNameLength, nameStyle(0, room));
}

void ItemShow::keepNameLeftOf(double right) {
  if (!name_) return;
  const double room = nameRoom_ = right - nameAt_.x;
  const auto narrow =
      RTextField::label(nameAt_, escapeHtml(nameFor(room, kLeastNarrowName)), nameStyle(name_->format().color, room));
  addChildAt(narrow, childIndex(name_));
  removeChild(name_);
  name_ = narrow;
}

void ItemShow::showFullName() {
  const auto whole =
      RTextField::label(nameAt_, escapeHtml(fullName_), {.color = name_->format().color, .size = kNameSize});
  if (whole->width() > kFullNameRoom) whole->setScale(kFullNameRoom / whole->width());
  name_->removeFromParent();
  name_ = addChild(whole);
}

double ItemShow::nameSize() const { return name_ ? name_->smallestSize() : 0; }

void ItemShow::setNameSize(double size) {
  if (!name_ || nameSize() <= size) return;
  LabelStyle style = nameStyle(name_->format().color, nameRoom_);
  style.size = size;
  // A name that one line holds only below this size takes two of it, as its neighbour's did.
  if (!oneLine_) style.twoLinesBelow = size;
  const auto resized = RTextField::label(nameAt_, name_->html(), style);
  addChildAt(resized, childIndex(name_));
  removeChild(name_);
  name_ = resized;
}
