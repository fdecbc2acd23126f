/*
 * Runs the mantra board: a tap on the button becomes an attempt, and the attempt's result becomes
 * lit cells. comprehend chooses free or gold, sendSTART_UNDERSTAND starts the flashing and hands
 * the payment to ShanDaoUI, and setAward stops the flashing and shows the outcome. The button
 * stays disabled from the sending until flash(false) is called. Cells are numbered from 1 while
 * cells_ counts from 0, hence the "- 1" at each lookup.
 */
#include "view/scene/voyage/shandao/ZhenYanShow.h"

#include <algorithm>

#include "core/Lan.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/voyage/shandao/ShanDaoRules.h"
#include "view/scene/voyage/shandao/ShanDaoUI.h"
#include "view/scene/voyage/shandao/ZhengyanSmallItem.h"
#include "view/scene/voyage/shandao/ZhenyanItem.h"

namespace {

constexpr uint32_t kFreeLeft = 37053, kAskGold = 37054;
constexpr Point kSmallAt{30, 10};
constexpr double kSmallPitch = 50;
constexpr Point kHintAt{330, 16};
constexpr Point kCellsAt{10, 64};
// The button and the line beneath it keep within the panel's lower edge.
constexpr Point kButtonAt{220, 278};
constexpr Point kFreeTextAt{120, 332};
constexpr double kFreeTextWidth = 370;
constexpr Point kGoldAt{262, 332};
constexpr uint32_t kFreeColor = 0xB90000, kCostColor = 0x530E06;

// A fair shuffle on the client's one source of chance.
void shuffle(std::vector<int>& cells) {
  // Each place, from the last down, swaps with one at or before it. With three cells, i is 2 and
  // then 1, picking among three places and then two.
  for (int i = std::ssize(cells) - 1; i > 0; --i) std::swap(cells[i], cells[Random::below(i + 1)]);
}

}  // namespace

ZhenYanShow::ZhenYanShow() : RSprite(true) {
  addImage({}, "assets/images/ui/voyage/bg_shangdao");
  const auto& sheet = ShanDaoUI::getInstance().bigImages();
  addPicture(kHintAt, sheet, "真言小提示");
  for (int cell = 1; cell <= ShanDaoRules::kCells; ++cell) {
    cells_.push_back(addAt<ZhenyanItem>(kCellsAt + ShanDaoRules::cellPosition(cell), cell));
  }
  button_ = addAt<PBmpButton>(kButtonAt, sheet, "领悟", [this] { comprehend(); });
  freeText_ =
      addLabel(kFreeTextAt, {}, {.color = kFreeColor, .size = 24, .width = kFreeTextWidth, .align = TextAlign::Center});
  goldCost_ = addAt<RSprite>(kGoldAt);
  goldCost_->addImage({0, 0}, "assets/images/img/icon_gold_small.png");
  goldText_ = goldCost_->addLabel({40, 2}, "0", {.color = kCostColor, .size = 24, .bold = true});
  goldCost_->setVisible(false);
}

// Replaces the row of small glyphs and the marked cells as a whole. A number outside 1 to kCells
// still gets its small glyph but marks no cell.
void ZhenYanShow::setZY(const std::vector<int>& mantras) {
  mantras_ = mantras;
  for (const auto& cell : cells_) cell->zy(false);
  for (const auto& glyph : small_) glyph->dispose();
  small_.clear();
  for (int cell : mantras_) {
    // The glyph's place comes from how many are already in the row: the first stands at x 30, the
    // third at 30 + 2 * 50 = 130. That is why small_ is emptied first.
    small_.push_back(addAt<ZhengyanSmallItem>(kSmallAt + Point(kSmallPitch * std::ssize(small_), 0), cell));
    if (cell >= 1 && cell <= ShanDaoRules::kCells) cells_[cell - 1]->zy(true);
  }
}

// Zero or less counts as no free attempts: the line empties and the gold cost appears. comprehend
// reads the same count to choose the payment.
void ZhenYanShow::setNum(int count) {
  free_ = count;
  freeText_->setHtml(count > 0 ? Lan::t(kFreeLeft, count) : std::string());
  goldCost_->setVisible(count <= 0);
}

void ZhenYanShow::setGold(int cost) {
  gold_ = cost;
  goldText_->setHtml(concat(cost));
}

void ZhenYanShow::flash(bool on) {
  button_->setEnabled(!on);
  for (const auto& cell : cells_) cell->flash(on);
}

void ZhenYanShow::comprehend() {
  if (free_ > 0) return sendSTART_UNDERSTAND(kFree);
  RAlert::showGold(Lan::t(kAskGold), gold_, guard([this] { sendSTART_UNDERSTAND(kGold); }), kGoldKey);
}

void ZhenYanShow::sendSTART_UNDERSTAND(int payment) {
  flash(true);
  ShanDaoUI::getInstance().understand(payment);
}

void ZhenYanShow::setAward(int gain) {
  // Has to come before the lighting below, because it unlights every cell as well as enabling the
  // button again.
  flash(false);
  std::vector<int> mantras;
  for (int cell : mantras_) {
    // Numbers with no cell are dropped here, since the lit cells are later used as indexes into
    // cells_.
    if (cell >= 1 && cell <= ShanDaoRules::kCells) mantras.push_back(cell);
  }
  std::vector<int> others = ShanDaoRules::otherCells(mantras);
  shuffle(mantras);
  shuffle(others);
  for (const auto& lit : ShanDaoRules::litCells(mantras, others, gain)) {
    const auto& cell = cells_[lit.cell - 1];
    cell->select(true);
    if (lit.mantra) ShanDaoUI::getInstance().moveQiuLong(cell);
  }
}

void ZhenYanShow::dispose() {
  for (const auto& cell : cells_) cell->flash(false);
  RSprite::dispose();
  cells_.clear();
  small_.clear();
  mantras_.clear();
  button_.reset();
  freeText_.reset();
  goldCost_.reset();
  goldText_.reset();
  free_ = gold_ = 0;
}
