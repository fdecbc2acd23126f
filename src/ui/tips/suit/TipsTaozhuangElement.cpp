/*
 * Explains a suit from top to bottom: picture, worn pieces, three lists of bonuses and the closing
 * notes. fill() sets the order and describes each list to stackBonuses() in a BonusGroup. Blocks
 * are stacked below one another, so moving a call moves its block on screen.
 */
#include "ui/tips/suit/TipsTaozhuangElement.h"

#include "core/Lan.h"
#include "model/rtools/Markup.h"
#include "model/tb/item/MatterTb.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/CImageCache.h"
#include "ui/tips/suit/TipsAttrText.h"

namespace {

constexpr uint32_t kStarsTitle = 15034, kClosingNote = 15035, kDiscipleNote = 15036, kWornCount = 15037;
constexpr uint32_t kForPieces = 15038, kForStars = 15039, kRefineTitle = 15040, kForRefine = 15041;

constexpr Size kNameRoom{20, 115};
constexpr Point kNameAt{10, 10};
constexpr Size kPiecesRoom{20, 85};
constexpr double kPiecePitch = 77, kPieceY = 10;
constexpr double kIndent = 40;
constexpr uint32_t kDescriptionColor = 0xCEA078;
constexpr uint32_t kYellow = RTipsData::COLOR_TXT_YELLOW;
constexpr int kShownWithoutGrey = 1;  // A value of InfoTaozhuang::type.

}  // namespace

// One list of thresholds, the bonus texts that run parallel to it, and the number that the suit
// has reached. Both lists are held by reference, so they must outlive the call that gets the
// group.
struct TipsTaozhuangElement::BonusGroup {
  uint32_t thresholdText;
  const std::vector<TaozhuangTb::Threshold>& thresholds;
  const std::vector<std::string>& bonuses;
  int reached;
};

void TipsTaozhuangElement::fill(const Ref<InfoTaozhuang>& suit) {
  const auto& row = suit->taozhuangTb;
  const auto name = stackHolder(kNameRoom);
  // A suit without a table row ends here, with just the empty holder; everything below needs the
  // row.
  if (!row) return;
  name->addAt<CImageCache>(kNameAt, concat("assets/images/icon/taozhuang/", row->id, ".png"));
  stackWornPieces(*suit);
  stackLine();
  stackBonuses(*suit, {kForPieces, TaozhuangTb::effectNumList(), suit->effectMsgList, suit->effectNum});
  stackText(Lan::t(kRefineTitle), kYellow);
  stackBonuses(*suit, {kForRefine, TaozhuangTb::forgeNumList(), suit->forgeMsgList, suit->forgeNum});
  stackText(Lan::t(kStarsTitle), kYellow);
  stackBonuses(*suit, {kForStars, TaozhuangTb::starNumList(), suit->starMsgList, suit->starNum});
  stackText(RTools::changeToHtmlTxt(row->description), kDescriptionColor);
  stackLine();
  stackText(Lan::t(kClosingNote));
  if (!suit->isDizi) stackText(Lan::t(kDiscipleNote), kYellow);
}

void TipsTaozhuangElement::stackWornPieces(const InfoTaozhuang& suit) {
  stackText(suit.isDizi ? Lan::t(kWornCount, suit.effectNum) : "", kYellow);
  if (!suit.isDizi) return;
  std::vector<Ref<MatterTb>> pieces = suit.userMatterTbList;
  // Works on a copy, so the suit's own list stays whole. Empty places and items whose suffix is
  // not this suit's id drop out.
  std::erase_if(pieces, [&](const auto& item) { return !item || item->suffix != suit.taozhuangTb->id; });
  // Brings the list to exactly kFullSet entries: null stands for each missing piece, and its box
  // is still made. Box 2, the third, stands at x = 154.
  pieces.resize(InfoTaozhuang::kFullSet);
  const auto holder = stackHolder(kPiecesRoom);
  for (size_t i = 0; i < pieces.size(); ++i) {
    holder->add<ItemMatterTbBox>(pieces[i], i * kPiecePitch, kPieceY, kIconSizeClass);
  }
}

void TipsTaozhuangElement::stackBonuses(const InfoTaozhuang& suit, const BonusGroup& group) {
  // The colour for bonuses not reached yet: gray, except for the type that is shown without it.
  const uint32_t unmet = suit.type == kShownWithoutGrey ? RTipsData::COLOR_TXT_WHITE : RTipsData::COLOR_TXT_GRAY;
  for (size_t i = 0; i < group.thresholds.size(); ++i) {
    const int needed = group.thresholds[i].effect_num;
    // With 3 reached, the thresholds 2 and 3 turn green and a threshold of 5 keeps the unmet
    // colour.
    const uint32_t color = group.reached >= needed ? RTipsData::COLOR_TXT_GREEN : unmet;
    stackText(Lan::t(group.thresholdText, needed, ""), color);
    // The full set's bonus comes as a plain text of its own, not as a gain list that TipsAttrText
    // could split.
    if (group.thresholdText == kForPieces && needed == InfoTaozhuang::kFullSet) {
      stackText(suit.getEffect5Msg(), color, kIndent);
    } else {
      // The bonus list needs an entry at the index of each threshold that gets here; at() throws
      // if it is shorter.
      stack(make<TipsAttrText>(kIndent, 0, group.bonuses.at(i), columnWidth() - kIndent, color));
    }
  }
  stackLine();
}
