/*
 * Shows a step beside the one after it. updateUIData fetches both from the table, rowsOf works out
 * the two rows without touching the display, and the loop at the end applies them to the views. A
 * field that rowsOf leaves unset keeps what the last step drew, so each case there has to set
 * whatever must not linger.
 */
#include "view/ui/bamai/PanelRt.h"

#include <utility>
#include <vector>

#include "core/Lan.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BamaiTb.h"
#include "platform/data/Strings.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/bamai/BamaiUI.h"
#include "view/ui/bamai/MaiRules.h"

namespace {

constexpr uint32_t kTextNone = 32003;
constexpr uint32_t kNextColor = 0xFF6204;
constexpr uint32_t kInk = 0x4A2A12;
constexpr double kWidth = 320;
constexpr double kRowY[] = {56, 126};
constexpr double kIconX = 0;
constexpr double kTitleX = 56;
constexpr double kValueX = 140;
constexpr double kNextLineY = 32;

std::vector<std::pair<int, double>> effectsOf(const BamaiTb& step) {
  // Unused effects are skipped, not left as gaps: a step with only its second effect has it in the
  // first row.
  std::vector<std::pair<int, double>> effects;
  if (step.ext_effect_type_1 > 0) effects.emplace_back(step.ext_effect_type_1, step.ext_effect_1);
  if (step.ext_effect_type_2 > 0) effects.emplace_back(step.ext_effect_type_2, step.ext_effect_2);
  return effects;
}

std::string plus(double amount) { return "+ " + MaiRules::amountText(amount); }

}  // namespace

PanelRt::PanelRt() {
  const Ref<CBigImages>& sheet = BamaiUI::GetInstance().bigImages();
  title_ = addLabel({0, 0}, {}, {.color = kInk, .size = 26, .bold = true, .width = kWidth, .align = TextAlign::Center});
  for (int i = 0; i < 2; ++i) {
    RowView& row = rows_[i];
    row.icon = addAt<Bitmap>({kIconX, kRowY[i]});
    row.currentTitle = addChild(sheet->getBitmap("title_curr", kTitleX, kRowY[i]));
    row.nextTitle = addChild(sheet->getBitmap("title_next", kTitleX, kRowY[i] + kNextLineY));
    row.current = addLabel({kValueX, kRowY[i]}, {}, {.color = kInk, .size = 22});
    row.next = addLabel({kValueX, kRowY[i] + kNextLineY}, {}, {.color = kNextColor, .size = 22});
  }
}

PanelRt::Rows PanelRt::rowsOf(const BamaiTb& now, const BamaiTb* next) {
  Rows rows;
  const auto current = effectsOf(now);
  if (current.size() == 1) {
    rows[0].icon = current[0].first;
    rows[0].current = plus(current[0].second);
    // Clears the icon an earlier step may have left; a next step with two effects replaces this 0
    // below.
    rows[1].icon = 0;
  } else if (current.size() == 2) {
    for (int i = 0; i < 2; ++i) {
      rows[i].icon = current[i].first;
      rows[i].current = plus(current[i].second);
    }
  } else {
    rows[0].current = "+ 0";
  }
  // The next step, where there is one, decides how many rows carry titles; at the last step the
  // current one does.
  size_t counted = current.size();
  if (next) {
    const auto coming = effectsOf(*next);
    counted = coming.size();
    for (size_t i = 0; i < coming.size(); ++i) {
      rows[i].icon = coming[i].first;
      rows[i].next = plus(coming[i].second);
    }
    // The second effect is new at the next step, so its row starts from zero: one effect now and
    // two to come read "+ 0" above the new amount.
    if (coming.size() == 2 && current.size() < 2) rows[1].current = "+ 0";
  } else {
    // There is no step to come, so each row with a current effect says so.
    rows[0].next = Lan::t(kTextNone);
    if (current.size() == 2) rows[1].next = Lan::t(kTextNone);
  }
  if (counted == 1) {
    rows[0].titles = true;
    rows[1].titles = false;
    // Emptied and not left unset, or the second row would keep its old texts.
    rows[1].current = rows[1].next = std::string();
  } else if (counted == 2) {
    rows[0].titles = rows[1].titles = true;
  }
  return rows;
}

void PanelRt::updateUIData(int stepId) {
  const auto now = getTb<BamaiTb>(stepId);
  // An unknown step changes nothing, and the panel keeps the step it showed.
  if (!now) return;
  // The next step is the one with the following id; a null here marks the last step.
  const auto next = getTb<BamaiTb>(stepId + 1);
  title_->setText(now->name);
  const Rows rows = rowsOf(*now, next.get());
  const Ref<CBigImages>& sheet = BamaiUI::GetInstance().bigImages();
  for (int i = 0; i < 2; ++i) {
    const Row& row = rows[i];
    RowView& view = rows_[i];
    // Three cases: unset keeps the icon, 0 removes it, and a type such as 3 draws "add3".
    if (row.icon) view.icon->setBitmapData(*row.icon > 0 ? sheet->getBitmapData(concat("add", *row.icon)) : nullptr);
    if (row.current) view.current->setText(*row.current);
    if (row.next) view.next->setText(*row.next);
    if (row.titles) {
      view.currentTitle->setVisible(*row.titles);
      view.nextTitle->setVisible(*row.titles);
    }
  }
}
