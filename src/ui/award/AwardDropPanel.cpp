/*
 * Credits awards to the player and tells of them in floating lines. Awards come in two forms:
 * showUserAward() reads balance fields and earns them through Wallet, while showAward() resolves
 * drop records and has each credit itself. An observer can hear of the drops through announced().
 * The observer, the awards that controls hold out and the credit hold live in function-local
 * statics shared by all calls. owe() takes the hold, and the next non-empty award or forgetOwed()
 * releases it.
 */
#include "ui/award/AwardDropPanel.h"

#include <cmath>
#include <optional>
#include <unordered_map>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/Wallet.h"
#include "model/drop/RGetDropItem.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/display/DisplayObject.h"
#include "ui/alert/RAlert.h"
#include "ui/message/SFloatTextEff.h"

namespace {

using Player = UserDataManager;
using ColorManager::HTML_COLOR_BLUE_LIGHT;
using ColorManager::HTML_COLOR_GREEN;

constexpr uint32_t kGotItem = 1061, kGotSkill = 1062, kMetCelebrity = 1063, kGotOther = 1064, kGotBalance = 1065,
                   kGotBalanceCut = 1066;

// One row for each balance an award can hold. userDrops() and showUserAward() both walk this
// table, so they agree on the fields and their order: a "silver" of 50 becomes the user drop 1
// with 50, and a line from text 1055.
constexpr struct {
  const char* field;
  uint32_t text;
  const char* key;
  int dropId;  // As a drop of type "user" names it.
} kAmounts[] = {
    {"silver", 1055, Player::TYPE_SILVER, 1},    {"credit", 1056, Player::TYPE_CREDIT, 15},
    {"gold", 1057, Player::TYPE_GOLD, 12},       {"physical", 1058, Player::TYPE_PHYSICAL, 13},
    {"action_exp", 1059, Player::TYPE_WUHUN, 3}, {"social_exp", 1060, Player::TYPE_SOCIAL, 2},
};

// The balance texts need `credited`; without it a balance falls through to the last, general text.
// For a cut one, 50 asked and 30 taken tells of 30 received and 20 not.
std::string lineOf(const DropItem& reward, bool credited, const std::string& message) {
  // A balance that stops at its cap tells what it took and what it could not: a full stock of action points.
  if (credited && reward.cut())
    return Lan::t(kGotBalanceCut, message, Player::getSingleName(reward.type), HTML_COLOR_GREEN, reward.num,
                  reward.asked - reward.num);
  if (credited) return Lan::t(kGotBalance, message, Player::getSingleName(reward.type), HTML_COLOR_GREEN, reward.num);
  const std::string color = RTools::getTFColorHtml2(reward.colors);
  if (reward.type == DropRecord::kMatter) return Lan::t(kGotItem, message, color, reward.name, reward.num);
  if (reward.type == DropRecord::kSkill) return Lan::t(kGotSkill, message, color, reward.name);
  if (reward.type == DropRecord::kTeacher) return Lan::t(kMetCelebrity, message, color, reward.name);
  return Lan::t(kGotOther, message, HTML_COLOR_BLUE_LIGHT, reward.text);
}

std::function<void(const DropList&)>& observer() {
  static std::function<void(const DropList&)> observer;
  return observer;
}

// The controls that hold out an award, each until it is disposed, even where another object later takes its address.
std::unordered_map<const DisplayObject*, std::pair<Weak<DisplayObject>, DropList>>& offers() {
  static std::unordered_map<const DisplayObject*, std::pair<Weak<DisplayObject>, DropList>> offers;
  return offers;
}

std::optional<Wallet::CreditHold>& owed() {
  static std::optional<Wallet::CreditHold> owed;
  return owed;
}

void floatLines(const std::vector<std::string>& lines) {
  if (!lines.empty()) SFloatTextEff::getInstance().addNormalFloatAll(lines, SFloatTextEff::kSize, RAlert::kFloatColor);
}

}  // namespace

void AwardDropPanel::observe(std::function<void(const DropList& drops)> observer) {
  ::observer() = std::move(observer);
}

void AwardDropPanel::announced(const DropList& drops) {
  if (!drops.empty()) owed().reset();  // Told as it is credited, at once: no beat comes in between.
  if (observer() && !drops.empty()) observer()(drops);
}

void AwardDropPanel::offer(DisplayObject& control, const DropList& drops) {
  // Clears out entries whose control is gone, so the table does not keep growing. A control
  // offered again has its earlier drops replaced.
  std::erase_if(offers(), [](const auto& entry) { return !entry.second.first; });
  offers()[&control] = {Weak<DisplayObject>(&control), drops};
}

DropList AwardDropPanel::offeredBy(const DisplayObject& control) {
  const auto found = offers().find(&control);
  // The address alone is not enough: the weak reference must still lead to this very control, or
  // the entry belongs to a disposed one and the answer is an empty list.
  return found != offers().end() && found->second.first.get() == &control ? found->second.second : DropList();
}

void AwardDropPanel::owe() {
  // A repeated call keeps the hold already taken, so a single reset ends it however often it was
  // owed.
  if (!owed()) owed().emplace();
}

void AwardDropPanel::forgetOwed() { owed().reset(); }

DropList AwardDropPanel::userDrops(const Value& userAward) {
  DropList drops;
  for (const auto& amount : kAmounts) {
    // Zero amounts are left out, but negative ones pass.
    if (const int64_t num = userAward[amount.field].toInt64(); num != 0)
      drops.emplace_back(DropRecord::kUser, amount.dropId, num);
  }
  return drops;
}

int AwardDropPanel::showUserAward(const Value& userAward) {
  // Here the observer hears of the award before the balances change; the list is built only if
  // there is an observer.
  if (observer()) announced(userDrops(userAward));
  std::vector<std::string> lines;
  for (const auto& [field, text, key, dropId] : kAmounts) {
    const int64_t amount = userAward[field].toInt64();
    if (amount == 0) continue;
    // Read before earn() changes the balance, as the kept part is worked out from it.
    const double before = Player::getInstance().getSingle(key);
    Wallet::earn(key, amount);
    // With 190 before, 20 awarded and kept() limiting 210 to 200, 10 is kept and the line tells of
    // 10 received and 10 lost. A negative amount counts in full, so it never reads as cut.
    const int64_t kept = amount < 0 ? amount : std::llround(Player::kept(key, before + amount) - before);
    lines.push_back(kept < amount
                        ? Lan::t(kGotBalanceCut, "", Player::getSingleName(key), HTML_COLOR_GREEN, kept, amount - kept)
                        : Lan::t(text, HTML_COLOR_GREEN, amount));
  }
  if (!lines.empty()) owed().reset();
  floatLines(lines);
  return static_cast<int>(lines.size());
}

// Only words the drop and credits nothing; a drop that resolves to no item gives an empty string.
std::string AwardDropPanel::toldLine(const DropRecord& drop) {
  const auto reward = RGetDropItem::getDropItem(drop);
  return reward ? lineOf(*reward, false, {}) : std::string();
}

void AwardDropPanel::showAward(const DropList& drops, const std::string& message, bool showText) {
  if (!drops.empty()) owed().reset();
  std::vector<std::string> lines;
  std::vector<int> teachers;
  for (const DropRecord& drop : drops) {
    const auto reward = RGetDropItem::getDropItem(drop);
    // An unresolved drop is neither credited nor told, and the others go on.
    if (!reward) continue;
    // credit() runs here whether or not showText is set. It is done before lineOf() reads the
    // reward, so the line reflects the reward as crediting left it.
    lines.push_back(lineOf(*reward, reward->credit(), message));
    if (reward->type == DropRecord::kTeacher) teachers.push_back(reward->npcTb->id);
  }
  // Teachers are gathered first and befriended in one call, with or without text.
  if (!teachers.empty()) makeFriends(teachers);
  if (showText) {
    // showText silences the observer as well as the lines. The observer gets the full list,
    // including drops that gave no line.
    announced(drops);
    floatLines(lines);
  }
}
