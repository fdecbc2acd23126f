/*
 * Draws a panel and lists down it what a condition asks for, each line a caption picture with its
 * value to the right. The constructor does all of it, with a local helper that places a caption
 * and hands back the point for the value. Since the helper runs just for lines that are shown, an
 * unset field, stored as zero, leaves no gap.
 */
#include "view/ui/diziList/ConditionCard.h"

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/display/Bitmap.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/head/HeadPlates.h"
#include "ui/rtools/Icons.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziConditionObj.h"
#include "view/ui/dizi/widgets/QualifiedStarLevel.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

constexpr Size kCard{372, 316};
constexpr Point kHeadingMiddle{186, 40};
constexpr Point kFirstLineAt{30, 76};
constexpr double kLinePitch = 45;
constexpr double kValueX = 135;
constexpr double kValueWidth = 220;
constexpr double kIconWidth = 32;
constexpr int kLevelStyle = 2;

// A trait's name may end in its rank.

}  // namespace

ConditionCard::ConditionCard(const Ref<CBigImages>& sheet, const ExchangeDiziConditionObj& condition) {
  add<PGrid9BasicPanel>(kCard.width, kCard.height, Padding(30), "assets/images/img/img_guid9_64.png", "img_guid9_64");
  addPicture({}, sheet, "img_conditon")->centerOn(kHeadingMiddle);

  // Adds a line's caption, and gives the place of its value.
  auto beginLine = [&, y = kFirstLineAt.y](const char* caption) mutable {
    addPicture({kFirstLineAt.x, y}, sheet, caption);
    // Returns this line's height and moves y on for the next, so values sit at 76, 121, 166 and so
    // on. One call makes one line, even if the point it returns goes unused.
    return Point(kValueX, std::exchange(y, y + kLinePitch));
  };
  const auto inQuality = [](int color) { return LabelStyle{.color = RTools::getTFColor(color), .width = kValueWidth}; };

  const auto hero = getTb<NPCTb>(condition.diziId);
  if (hero) addLabel(beginLine("img_xiake"), hero->name(), inQuality(hero->colors));
  if (condition.diziRate != 0)
    addAt<QualifiedStarLevel>(beginLine("img_rate"), condition.diziRate, QualifiedStarLevel::kSmall);
  if (condition.diziLevel != 0) addAt<LevelPlate>(beginLine("img_level"), kLevelStyle)->setLevel(condition.diziLevel);
  if (condition.diziBuffer != 0) {
    const auto trait = getTb<BuffTb>(condition.diziBuffer);
    if (!trait) return;
    const Point at = beginLine("img_tiji");
    addChild(RTools::getBuffIconByIconId(trait->icon_id), at);
    // The name starts past the 32-wide icon and gives up the same 32 of width, leaving 188, so it
    // ends at x 355 like the other values.
    addLabel(at + Point(kIconWidth, 1), RTools::withRankColored(trait->name()),
             {.color = HeroParts::kInk, .size = 21, .bold = true, .width = kValueWidth - kIconWidth});
  }
  // A disciple found by id brings its own colour, which takes the place of the condition's;
  // diziColor counts when there is no such row.
  if (const int color = hero ? hero->colors : condition.diziColor; color != 0) {
    addLabel(beginLine("img_color"), RTools::getColorText(color), inQuality(color));
  }
}
