/*
 * Resolves the drop to a reward, chooses a body by the drop's type and returns it already filled.
 * Types without a branch of their own fall through to the player resource's body.
 */
#include "ui/tips/drop/TipsDropTools.h"

#include "core/Lan.h"
#include "model/drop/RGetDropItem.h"
#include "ui/tips/drop/TipsOtherElement.h"
#include "ui/tips/drop/TipsUserElement.h"
#include "ui/tips/item/TipsMatterBasic.h"
#include "ui/tips/skill/TipsSkillBasic.h"

namespace {

constexpr uint32_t kNone = 1236;

Ref<TipsElements> filled(Ref<TipsElements> body, const TipsRecord& record) {
  body->update(record);
  return body;
}

}  // namespace

Ref<TipsElements> TipsDropTools::getDropTipsElement(const DropRecord& drop) {
  const auto reward = RGetDropItem::getDropItem(drop);
  // Returns before the branches below, which read the reward's fields.
  if (!reward) {
    const auto body = make<TipsElements>();
    body->addChild(TipsElementsTools::getWhiteTxt(Lan::t(kNone)));
    return body;
  }
  if (drop.type == DropRecord::kMatter) {
    // The rows are chosen before filled hands over the record.
    const auto rows = make<TipsMatterBasic>();
    rows->addHead();
    rows->addXilianStar();
    rows->addDetails(false);
    return filled(rows, reward->matterTb);
  }
  if (drop.type == DropRecord::kSkill) {
    const auto rows = make<TipsSkillBasic>();
    rows->addHead();
    rows->addDetails();
    return filled(rows, reward->skillTb);
  }
  if (drop.type == DropRecord::kOther) return filled(make<TipsOtherElement>(), reward->otherResourceTb);
  // This body takes the reward itself, while the others take a table row from it.
  return filled(make<TipsUserElement>(), reward);
}
