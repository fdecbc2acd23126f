/*
 * Builds one roster row in a single pass from left to right: head, summary, marks, bonuses and
 * button. There is no update method, so a row shows the disciple as he was when it was built. Its
 * parts stand at fixed columns, and text that may not fit is left out or set smaller.
 */
#include "view/ui/dizi/roster/ListRoleBar.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "model/tb/skill/XinjinTb.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/loaders/CImageCache.h"
#include "ui/rtools/Icons.h"
#include "view/ui/dizi/DiziLook.h"

namespace {

// Indexed by the roster kind minus one, so the order must follow RosterKind, and a new kind needs
// an entry here.
constexpr const char* kButtons[] = {"role/all/btn_up_", "role/all/btn_show_", "role/all/btn_change_",
                                    "role/all/btn_train_"};
constexpr int kMindStateLevel = 50;
constexpr int kMindStateText = 21087;
constexpr int kHasSkillsText = 21052;
constexpr int kHasGearText = 21053;
constexpr int kHasArtText = 21092;

constexpr int kSummaryLeft = 162;
constexpr int kSummaryMiddle = 272;
constexpr int kMarksLeft = 396;
constexpr int kBonusesLeft = 510;
constexpr size_t kRoomyBonusCount = 3;
constexpr LabelStyle kSmallText{.color = ColorManager::TXT_COLOR_BLACK, .size = 20};
// A longer mark is set smaller to end short of the bonuses' icons.
constexpr LabelStyle kMarkStyle{
    .color = ColorManager::TXT_COLOR_BLUE, .size = 20, .width = kBonusesLeft - kMarksLeft - 6};

// Its longer words do not fit the row.
bool isVietnamese() { return ConfigManager::areaLan == kAreaVietnam; }

}  // namespace

ListRoleBar::ListRoleBar(const Ref<InfoDiziNpc>& disciple, RosterKind kind, PickHandler callBack) : RSprite(true) {
  add<CImageCache>("assets/images/ui/nowDizi/bg_bar.swf");
  addHead(*disciple);
  addSummary(*disciple);
  addMarks(*disciple);
  addBonuses(disciple->dizi_buff);
  // The closure copies the handler and the reference to the disciple, so both last as long as the
  // button does.
  addAt<PBmpButton>(kButtonAt, diziSheet(), kButtons[static_cast<int>(kind) - 1], [=] {
    callBack(*disciple);
  })->moveClickNum = Tap::kTravel;
}

void ListRoleBar::addHead(const InfoDiziNpc& disciple) {
  const auto head = addAt<NpcColorHead>({18, 14});
  head->updateColor(disciple.colors);
  head->updateIconURL(disciple.getIconURL());
  head->updateStar(static_cast<int>(disciple.rate));
  head->updateLevel(disciple.level);
  head->choseToShow(true);
  // Positions count from 1; at 0 there is no badge.
  if (disciple.position > 0) addPicture({6, 6}, diziSheet(), concat("role/index_", disciple.position));
}

void ListRoleBar::addSummary(InfoDiziNpc& disciple) {
  addLabel({kSummaryMiddle, 16}, escapeHtml(disciple.npcName),
           {.color = RTools::getTFColor(disciple.colors), .bold = true, .align = TextAlign::Center});
  addPicture({kSummaryLeft, 56}, diziSheet(), "role/all/img_power");
  addLabel({kSummaryLeft + 76, 55}, concat(disciple.zhanli()), {.color = ColorManager::TXT_COLOR_RED});
  // An id without a table row leaves the icon out.
  if (const auto trait = getTb<BuffTb>(disciple.special_buff_id)) {
    addChild(RTools::getBuffIconByIconId(trait->icon_id, kSummaryLeft + 180, 55));
  }

  // This is the player's level, not the disciple's: at 49 the line is missing, at 50 it appears.
  // Anything added below is subject to the same limit.
  if (UserDataManager::getInstance().level < kMindStateLevel) return;
  // The update comes before xinjinTb is read, and it is why the disciple is not const here.
  disciple.xinjinUpdate(disciple.xinjing_level, disciple.xinjing_exp);
  if (const auto state = disciple.xinjinTb) {
    // In Vietnamese the name is passed as empty rather than dropped, so the level stays the second
    // argument.
    addLabel({kSummaryLeft, 96}, Lan::t(kMindStateText, isVietnamese() ? "" : state->name, state->xinjing_level),
             kSmallText);
  }
}

void ListRoleBar::addMarks(const InfoDiziNpc& disciple) {
  const std::pair<bool, int> marks[] = {{disciple.has_skill && !isVietnamese(), kHasSkillsText},
                                        {disciple.has_zhuangbei && !isVietnamese(), kHasGearText},
                                        {disciple.has_xinfa, kHasArtText}};
  for (int y = 25; const auto& [shown, text] : marks) {
    if (shown) addLabel({kMarksLeft, y}, Lan::t(text), kMarkStyle);
    // A hidden mark still takes its step, so each keeps its own height: 25, 57 and 89.
    y += 32;
  }
}

void ListRoleBar::addBonuses(const std::vector<int>& buffIds) {
  // Up to three bonuses stand at 25, 60 and 95; four are set closer, at 15, 45, 75 and 105.
  const bool roomy = buffIds.size() <= kRoomyBonusCount;
  for (int y = roomy ? 25 : 15; const int id : buffIds) {
    if (const auto buff = getTb<BuffTb>(id)) {
      addChild(RTools::getBuffIconByIconId(buff->icon_id, kBonusesLeft, y));
      addLabel({kBonusesLeft + 38, y + 1}, escapeHtml(buff->name()), kSmallText);
    }
    // The step is taken for an unknown id as well, which leaves a gap in its place.
    y += roomy ? 35 : 30;
  }
}
