/*
 * Fills a skill's row from its record and table entry, and decides whether the skill may be put
 * on. The comprehension need drives both the warning look and the flag given to finish.
 */
#include "view/scene/rescuegirls/drunkery/ItemSkill.h"

#include <algorithm>
#include <cmath>

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/rtools/Lookups.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemSkillTbBox.h"
#include "ui/loaders/PSwfBitmap.h"

namespace rescuegirls {
namespace {

constexpr double kPipPitch = 24;
constexpr Point kWay{0, 0};

constexpr Point kCrossAt{18, 4};
constexpr char kCross[] = "assets/images/img/img_x.png";
constexpr double kCrossScale = 44.0 / 60;  // Of the cross's 60 pixels.

}  // namespace

// Part units do not light a pip, and the result stays within 0 to 7: 2.7 gives 2, 9 gives 7 and -1
// gives 0.
int ItemSkill::litPips(double needZhenqi) { return std::clamp(static_cast<int>(std::floor(needZhenqi)), 0, kPips); }

void ItemSkill::update(const Ref<VoSkill>& record) {
  info_ = record;
  // The record is kept even without a table entry, so upPos still answers for a row left blank.
  if (!record || !record->skillTb) return;
  const SkillTb& table = *record->skillTb;
  const auto box = icon_->add<ItemSkillTbBox>(record->skillTb, 0, 0, 0);
  if (table.level_init >= 1) {
    box->setChongVisible(true);
    box->setChongNum(table.level_init);
  }
  box->openTips();
  if (const std::string way = RTools::getWGSkillWay(table.skill_way).icon; !way.empty()) icon_->addImage(kWay, way);
  // The cross stands over the picture's upper part, clear of the grade at its foot.
  if (forbidden_ != 0 && forbidden_ == table.skill_way) icon_->addImage(kCrossAt, kCross)->setScale(kCrossScale);
  addLabel({kTextX, 14}, RTools::plainInColor(table.name(), RTools::getHTMLColor(table.colors)),
           {.size = 24, .bold = true, .width = kNameWidth});
  // At position 0 a need of 101 gives the warning label and a false flag to finish, while 100
  // passes. A skill already in a position is not held to the limit.
  const bool tooMuch = needsTooMuch(*record);
  const auto label = addPicture({kTextX, 50}, sheet_, tooMuch ? "msg/smart_warn" : "msg/smart");
  addAt<CBmpNumEasy>({kTextX + label->width() + 6, 52}, record->needSmart, tooMuch ? 0 : 2);
  const int lit = litPips(table.need_zhenqi);
  for (int pip = 1; pip <= kPips; ++pip)
    addPicture({kTextX + (pip - 1) * kPipPitch, 86}, sheet_, pip <= lit ? "msg/pip_on" : "msg/pip_off");
  finish(record->upPos, !tooMuch);
}

}  // namespace rescuegirls
