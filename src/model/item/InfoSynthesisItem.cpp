/*
 * Reads blueprints and fragment stacks, works out what a blueprint sells for and how many
 * fragments it still takes, and keeps its stacks sorted as they come and go.
 */
#include "model/item/InfoSynthesisItem.h"

#include <algorithm>
#include <cmath>

#include "platform/data/Numbers.h"

double roundPercent(double percent) { return toNumber(formatFixed(percent, 2)); }

InfoSynthesisFragments::InfoSynthesisFragments(const Value& row)
    : id(row["id"].toInt()),
      systemID(row["sys_matter_id"].toInt()),
      ownNum(row["own_num"].toInt()),
      progressMatterID(row["progress_matter_id"].toInt()),
      effect(row["effect"].toNumber()),
      matterTb(MatterTb::getOrBlank(systemID)) {}

InfoSynthesisItem::InfoSynthesisItem(const Value& row)
    : matterID(row["matter_id"].toInt()),
      matterType(row["matter_type"].toInt()),
      progress(roundPercent(row["progress"].toNumber())),
      type(row["type"].toInt()),
      matterTb(MatterTb::getOrBlank(matterID)) {}

// The product's price in proportion to the progress: a price of 400 at 25.5 percent gives 102.
int InfoSynthesisItem::price() const { return toInt(matterTb->price * progress / kComplete); }

int InfoSynthesisItem::mostToFeed(const InfoSynthesisFragments& stack) const {
  // Without a positive effect the division below has no useful result, so the whole stack is
  // offered.
  if (stack.effect <= 0) return stack.ownNum;
  // Rounded up, raised to at least 1, then capped by the stack. At 90.5 percent with an effect of
  // 3, 9.5 percent is lacking, which takes 4 fragments; a stack of 2 gives 2, and an empty one 0.
  return toInt(std::min<double>(std::max(1.0, std::ceil((kComplete - progress) / stack.effect)), stack.ownNum));
}

void InfoSynthesisItem::addFragments(Ref<InfoSynthesisFragments> stack) {
  fragmentsList.push_back(std::move(stack));
  // Effects compare as text, as the progress of blueprints does.
  std::ranges::stable_sort(fragmentsList, std::greater(), [](const Ref<InfoSynthesisFragments>& each) {
    // Color decides first. Within one color an effect of 9 comes before 10, because the text "9"
    // is the greater.
    return std::pair(each->matterTb->colors, formatNumber(each->effect));
  });
}

void InfoSynthesisItem::removeFragments(int id) {
  const auto found = std::ranges::find(fragmentsList, id, [](const auto& stack) { return stack->id; });
  // An unknown id changes nothing, and erasing leaves the rest in order.
  if (found != fragmentsList.end()) fragmentsList.erase(found);
}
