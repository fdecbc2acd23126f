/*
 * Supplies the look and content of the all-server window on top of RankWindow, which sends the
 * request and calls fill with the answer. The box holds one line, the gold total, and each entry
 * becomes a row.
 */
#include "view/ui/fwqWarRank/WulinAlert.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/scroll/PScrollContainer.h"
#include "view/ui/fwqWarRank/WulinAlertBar.h"

namespace {

constexpr uint32_t kGoldText = 90025;
constexpr RankWindow::Look kLook{"fwqWarRank_wulin", "wulin/", WulinAlert::kRequest, 470, 40, 88};

}  // namespace

WulinAlert::WulinAlert() : RankWindow(kLook) {}

void WulinAlert::fill(const Value& content, PScrollContainer& rows) {
  addLabel({30, infoTop() + 8}, Lan::t(kGoldText, "#E60000", escapeHtml(content["gold"].toString())),
           {.color = 0xFFF1D4, .size = 22});
  // Rows stand 88 apart in the order of the answer, so the third starts at 176.
  int i = 0;
  for (const Value& entry : content["info"]) rows.addItem(make<WulinAlertBar>(entry), {0, kLook.rowStep * i++});
}
