/*
 * Supplies the history ranking's look and content, while RankWindow does the request, the dialog
 * and the scrolling. When the answer arrives the base calls fill, which writes two lines over the
 * information box and adds one row per entry.
 */
#include "view/ui/fwqWarRank/LishiAlert.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "ui/scroll/PScrollContainer.h"
#include "view/ui/fwqWarRank/LishiAlertBar.h"

namespace {

constexpr uint32_t kRankText = 90021, kGoldText = 90038;
// Rows are 85 high, so a step of 88 leaves a gap of 3. The information box runs from 50 to 135,
// and the two lines of text start at 60 and 94.
constexpr RankWindow::Look kLook{"fwqWarRank_lishi", "lishi/", LishiAlert::kRequest, 415, 85, 88};

}  // namespace

LishiAlert::LishiAlert() : RankWindow(kLook) {}

void LishiAlert::fill(const Value& content, PScrollContainer& rows) {
  const LabelStyle style{.color = 0xFFF1D4, .size = 22};
  addLabel({30, infoTop() + 10},
           Lan::t(kRankText, RTools::textAddColor(content["my_rank"].toString(), "#E60000"),
                  escapeHtml(content["hour"].toString())),
           style);
  addLabel({30, infoTop() + 44}, Lan::t(kGoldText, "#E60000", content["min_gold"].toInt()), style);
  int i = 0;
  for (const Value& entry : content["info"]) rows.addItem(make<LishiAlertBar>(entry), {0, kLook.rowStep * i++});
}
