/*
 * Builds one row for a disciple in a single pass of the constructor, from the backdrop and head to
 * the button that runs the caller's action. The row keeps no copy of the disciple, so a later
 * change to the record needs a new row. Its helpers put their labels at fixed points, so a part
 * that is left out leaves its place empty and shifts nothing else.
 */
#include "view/ui/diziList/DiziListBar.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/tb/skill/XinjinTb.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/loaders/CImageCache.h"
#include "ui/rtools/Icons.h"
#include "view/scene/exchangeDizi/model/DiziSimpleInfo.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

constexpr uint32_t kTextHasSkills = 21052;
constexpr uint32_t kTextHasGear = 21053;
constexpr uint32_t kTextMindState = 21087;
constexpr uint32_t kTextHasInnerArt = 21092;
constexpr int kMindStateFromLevel = 50;
constexpr uint32_t kOrange = ColorManager::TXT_COLOR_ORANGE;

constexpr Point kHeadAt{16, 12};
constexpr Point kNameAt{155, 14};
constexpr Point kPowerAt{155, 52};
constexpr double kColumnWidth = 250;
constexpr Point kSpecialTraitAt{155, 94};
constexpr Point kMindStateAt{188, 95};
constexpr Point kTraitsAt{420, 4};
constexpr double kTraitsWidth = 175;
constexpr Point kBelongingsAt{605, 18};
constexpr double kBelongingsPitch = 36;
constexpr Point kButtonAt{732, 42};

}  // namespace

DiziListBar::DiziListBar(const Ref<CBigImages>& sheet, const DiziSimpleInfo& disciple, Action onChosen)
    : RSprite(true) {
  add<CImageCache>("assets/images/ui/diziList/bg_bar.png");
  const auto head = addAt<NpcColorHead>(kHeadAt);
  // The head gets a colour of at least 1, even for a disciple whose colour is 0; the name below is
  // coloured by the value as it is.
  head->updateColor(std::max(disciple.color, 1));
  head->updateSystemID(disciple.systemId);
  head->updateStar(disciple.rate);
  head->updateLevel(disciple.level);

  // Escaped, so that a < or & in a name is shown as a character and not read as markup.
  addLabel(kNameAt, escapeHtml(disciple.name),
           {.color = RTools::getTFColor(disciple.color), .width = kColumnWidth, .align = TextAlign::Center});
  addLabel(kPowerAt, concat(disciple.power), {.color = kOrange, .width = kColumnWidth, .align = TextAlign::Center});
  addChild(RTools::getBuffIconByBuffId(disciple.special_buff_id), kSpecialTraitAt);
  addMindState(disciple);
  addBelongings(disciple);
  HeroParts::addTraitColumn(*this, kTraitsAt, disciple.dizi_buff, kTraitsWidth);
  addAt<PBmpButton>(kButtonAt, sheet, "btn_add_", std::move(onChosen))->moveClickNum = Tap::kTravel;
}

void DiziListBar::addMindState(const DiziSimpleInfo& disciple) {
  // It is the player's level that counts here, not the disciple's: at 49 the line is left out, at
  // 50 it appears if the disciple has a state.
  if (UserDataManager::getInstance().level < kMindStateFromLevel) return;
  const auto state = disciple.xinjinTb();
  if (!state) return;
  // The width runs up to the trait column, 420 - 188 = 232, to keep a long state name out of it.
  addLabel(kMindStateAt, Lan::t(kTextMindState, state->name, state->xinjing_level),
           {.color = ColorManager::TXT_COLOR_BLUE, .size = 22, .width = kTraitsAt.x - kMindStateAt.x});
}

void DiziListBar::addBelongings(const DiziSimpleInfo& disciple) {
  // In the Vietnam area the skill and gear labels are held back even when the disciple has both;
  // the third label does not depend on the area.
  const bool inFull = ConfigManager::areaLan != kAreaVietnam;
  const std::pair<uint32_t, bool> labels[] = {{kTextHasSkills, inFull && disciple.has_skill},
                                              {kTextHasGear, inFull && disciple.has_zhuangbei},
                                              {kTextHasInnerArt, disciple.has_xinfa}};
  Point at = kBelongingsAt;
  for (const auto& [text, shown] : labels) {
    if (shown) addLabel(at, Lan::t(text), {.color = kOrange, .size = 22, .width = kButtonAt.x - at.x});
    // Moves down for a hidden label too, so the three keep their own heights of 18, 54 and 90.
    at.y += kBelongingsPitch;
  }
}
