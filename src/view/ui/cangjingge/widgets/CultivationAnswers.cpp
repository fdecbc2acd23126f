/*
 * Turns the server's cultivation answers into balances, floating messages and a delayed tip. The
 * functions keep no state and touch no panel, so any screen can call them in the order its own
 * flow needs.
 */
#include "view/ui/cangjingge/widgets/CultivationAnswers.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "ui/alert/RAlert.h"
#include "ui/message/SFloatTextEff.h"

namespace CultivationAnswers {

namespace {

constexpr char kIndent[] = "      ";
constexpr char kProgressColor[] = "#005a8d";
constexpr uint32_t kDoubled = 17005;
constexpr uint32_t kLucky = 17006;
constexpr uint32_t kStepDone = 17013;

}  // namespace

std::string effectText(const std::string& description) { return concat(kIndent, description); }

void applyBalances(const Value& answer) {
  // A balance that a step has emptied is 0, and booked as such: the library's last step left the spirit shown.
  const Value& balance = answer["user_balance"];
  Wallet::setBalance(UserDataManager::TYPE_GOLD, balance["gold"]);
  Wallet::setBalance(UserDataManager::TYPE_WUHUN, balance["action_exp"]);
}

void floatEvent(const Value& answer) {
  const Value& event = answer["event_info"];
  // Most steps need no message: a null event ends here, and a code other than 1 or 2 passes
  // silently.
  if (event.isNull()) return;
  if (event["event"].toInt() == 1) RAlert::floatMsg(Lan::t(kDoubled, event["value"].toString()));
  if (event["event"].toInt() == 2) RAlert::floatMsg(Lan::t(kLucky));
}

void floatStep(const SkillTb& skill, const std::string& levelText, const std::string& percentText) {
  // The text is shown as HTML, so the name is escaped, while the level and percentage go in as the
  // caller gives them.
  SFloatTextEff::getInstance().floatHtmlQueue(
      {Lan::t(kStepDone, RTools::getTFColorHtml(skill.colors), escapeHtml(skill.name()), levelText, kProgressColor,
              percentText)});
}

void showLevelUpTipLater(int skillId) {
  // Only the id is captured, so the delayed call needs no panel. The row is looked up when the
  // delay ends; id 0, an unknown id or an empty tip shows nothing.
  UserDataManager::getInstance().after(kTipDelay, [skillId] {
    const auto record = skillId ? getTb<SkillTb>(skillId) : nullptr;
    if (!record || record->level_up_tips.empty()) return;
    RAlert::floatMsgArray({RTools::changeToHtmlTxt(record->level_up_tips)});
  });
}

}  // namespace CultivationAnswers
