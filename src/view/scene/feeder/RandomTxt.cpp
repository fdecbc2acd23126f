/*
 * Turns a pouch event into an outcome (text, balance, icon, award) and then builds the result box
 * from it. `outcomeOf` only reads, so it can be called freely; the constructor applies the
 * outcome, so a second box for the same event would credit the balance again.
 */
#include "view/scene/feeder/RandomTxt.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Numbers.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/feeder/BoardRules.h"
#include "view/scene/feeder/FeederMapScene.h"

namespace feeder {
namespace {

constexpr double kWidth = 626;
constexpr double kTextWidth = 530;
constexpr Point kTextAt{90, 10};
constexpr Point kIconAt{20, 5};
constexpr uint32_t kInk = 0x530E06;
constexpr uint32_t kFallbackText = 3025;

// Balance type to text number; the text takes the amount.
constexpr std::array<std::pair<const char*, uint32_t>, 4> kBalanceTexts{{{UserDataManager::TYPE_SILVER, 3009},
                                                                         {UserDataManager::TYPE_WUHUN, 3010},
                                                                         {UserDataManager::TYPE_SOCIAL, 3011},
                                                                         {UserDataManager::TYPE_CREDIT, 3012}}};
constexpr std::array<std::pair<const char*, uint32_t>, 6> kAttributeNames{
    {{"hp", 3014}, {"attack", 3015}, {"defense", 3016}, {"shenfa", 3017}, {"bone", 3018}, {"in_force", 3019}}};

// A key without an entry is shown as it stands.
std::string attributeName(const std::string& key) {
  for (const auto& [name, text] : kAttributeNames) {
    if (key == name) return Lan::t(text);
  }
  return key;
}

}  // namespace

RandomTxt::Outcome RandomTxt::outcomeOf(const Value& event) {
  const Value& param = event["param"];
  switch (event["type"].toInt()) {
    case 4: {
      if (param.empty()) break;
      // Only the first entry of `param` is used.
      const DropRecord record(*param.begin());
      const auto drop = RGetDropItem::getDropItem(record);
      if (!drop) break;
      // An item gets a text with its coloured name but no balance, so the constructor announces it
      // and credits nothing.
      if (drop->type == DropRecord::kMatter) {
        return {Lan::t(3013, RTools::getTFColorHtml(drop->colors), drop->name), {}, 0, {}, record};
      }
      for (const auto& [balance, text] : kBalanceTexts) {
        if (drop->type == balance) {
          return {Lan::t(text, drop->num), balance, static_cast<double>(drop->num),
                  UserDataManager::getSingleIcon(balance), record};
        }
      }
      // Any other balance is credited under the plain text; what is no balance is not credited at all.
      return {Lan::t(kFallbackText), drop->type, static_cast<double>(drop->num),
              UserDataManager::getSingleIcon(drop->type)};
    }
    case 5: {
      // A fraction becomes a percentage cut to two decimals: 0.12345 gives 1234.5, then 1234, then
      // 12.34. The sign is dropped, as the choice of text carries the direction.
      const std::string percent = formatNumber(std::abs(std::trunc(param["change"].toNumber() * 10000)) / 100);
      // The direction comes from the event's `num`, not from `change`.
      return {Lan::t(event["num"].toNumber() > 0 ? 3020 : 3021, attributeName(param["attr"].toString()), percent)};
    }
    // Zero takes the second text, like a negative value.
    case 6: return {Lan::t(param.toNumber() > 0 ? 3022 : 3023, formatNumber(std::abs(param.toNumber())))};
    case 10: return {Lan::t(3024)};
    default: break;
  }
  // Reached by an unknown type, and by type 4 when `param` is empty or gives no drop.
  return {Lan::t(kFallbackText)};
}

RandomTxt::RandomTxt(const Value& event) {
  const Outcome outcome = outcomeOf(event);
  if (!outcome.balance.empty()) UserDataManager::getInstance().updateSingleAdd(outcome.balance, outcome.amount);
  if (outcome.named) AwardDropPanel::announced({*outcome.named});
  // Added first to lie behind the text; the height of 84 is provisional.
  const auto frame = add<PGrid9BasicPanel>(kWidth, 84, Padding(30), "assets/images/img/img_guid9.png", "img_guid9");
  addChild(FeederMapScene::getInstance().getB("images/p", 20, -20));
  if (!outcome.icon.empty()) add<PSwfBitmap>(outcome.icon, kIconAt.x, kIconAt.y);
  const auto text = addLabel(kTextAt, outcome.html, {.color = kInk, .size = 22, .width = kTextWidth, .wrap = true});
  text->setHeight(text->textHeight() + 10);
  // The final height is known only once the wrapped text has been measured.
  frame->update(kWidth, text->textHeight() + 25);
}

}  // namespace feeder
