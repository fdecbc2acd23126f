/*
 * Draws a personal-ranking row, taking the badges from the scene's sheet and shortening the power,
 * whose full figure is in a tip.
 */
#include "view/scene/fwqWarScene/rank/PersonalItem.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/scene/fwqWarScene/rank/FWQ_War_My_Reward_Scene.h"

namespace {

constexpr uint32_t kNoPlace = 41047, kPowerTip = 41287;
constexpr double kPowerX = 350, kServerX = 560, kColumnGap = 6;

}  // namespace

// The player's own line may have rank 0 and is still drawn, as "me" keeps it from being a filler.
bool PersonalItem::isFiller(const Value& entry) const { return entry["rank"].toInt() == 0 && !entry.has("me"); }

void PersonalItem::drawEntry(const Value& entry) {
  const bool own = isOwn();
  const int rank = entry["rank"].toInt();
  if (rank <= 0) {
    addLabel({20, kTextY}, Lan::t(kNoPlace), {.color = kOwnColor, .size = 24, .bold = true});
    return;
  }
  // The scene drops its sheet in dispose(), hence the null test before the badge is looked up.
  const auto& sheet = FWQ_War_My_Reward_Scene::getInstance()._bigImages;
  // A rank that the sheet has no badge for shows none.
  if (sheet && sheet->hasImg(concat("img_", rank))) addPicture({62, 6}, sheet, concat("img_", rank));
  column(208, escapeHtml(entry["name"].toString()), own ? kOwnColor : levelColor(entry["level"]));
  const double power = entry["power"].toNumber();
  const auto figure = addAt<CBmpNumEasy>({kPowerX, 18}, 0, 8);
  figure->update(RTools::numToWan(power));
  // Up to the server's column beside it: a power of six digits ran under the server's name.
  figure->fitTo(kServerX - kColumnWidth / 2 - kColumnGap - kPowerX);
  // A power of 0 gets no tip and takes no press.
  if (power > 0) {
    figure->setMouseEvent(true);
    CTips::bindingTxt(figure, Lan::t(kPowerTip, formatNumber(power)), 360);
  }
  column(kServerX, escapeHtml(entry["server_name"].toString()), own ? kOwnColor : 0x005A8D);
  if (entry.has("award")) addRewards(entry["award"]);
}
