/*
 * Shows the current and total number of heroes for each hill and redraws both lines whenever the
 * roster changes. It keeps no numbers of its own, so the roster must be updated before an event is
 * sent.
 */
#include "view/ui/xiake/XiakeNpcNumPanel.h"

#include "core/ColorManager.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "ui/button/PBmpButton.h"
#include "view/ui/xiake/HeroParts.h"
#include "view/ui/xiake/XiakeControl.h"

namespace {

constexpr double kBackLineY = 46;
constexpr double kCountX = 140;
constexpr Point kBuyAt{235, 38};

std::string countText(int current, int total) {
  return RTools::countAgainstLimit(current, total, ColorManager::HTML_COLOR_RED_LIGHT);
}

}  // namespace

XiakeNpcNumPanel::XiakeNpcNumPanel(const Ref<CBigImages>& sheet, const Ref<XiakeControl>& control) : RSprite(true) {
  addPicture({0, 0}, sheet, "前山侠客数量");
  addPicture({0, kBackLineY}, sheet, "后山侠客数量");
  const auto front = addLabel({kCountX, 0}, "", {.color = HeroParts::kInk});
  const auto back = addLabel({kCountX, kBackLineY}, "", {.color = HeroParts::kInk});
  addAt<PBmpButton>(kBuyAt, sheet, "兑", [control] { control->packMore(); });

  // Also gives the labels their first text, as they are created empty.
  const auto redraw = [=] {
    const InfoXiakePanel& roster = control->manager().infoPanel();
    front->setHtml(countText(roster.qs_cur_num, roster.qs_total_num));
    back->setHtml(countText(roster.hs_cur_num, roster.hs_total_num));
  };
  redraw();
  // Bought room raises only the back hill's total, while a move changes the list; each has its own
  // event, so both are needed.
  listen(control->manager(), InfoXiakeManager::EVENT__HOU_TOTAL, redraw);
  listen(control->manager(), InfoXiakeManager::EVENT_CHANGE_LIST, redraw);
}
