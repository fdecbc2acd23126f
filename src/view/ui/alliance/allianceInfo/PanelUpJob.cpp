/*
 * Draws the present job and, where promotion is possible, the next one beside it. The constructor
 * and later refreshes share update(), which rebuilds all children from one answer. The button
 * sends no request itself: TabInfo hears its event on the stage, asks the server and, on success,
 * feeds a fresh answer back into update().
 */
#include "view/ui/alliance/allianceInfo/PanelUpJob.h"

#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"

namespace {

constexpr double kNowX = 70;
constexpr double kNextX = 500;
constexpr double kColumnWidth = 360;

// The rights as paragraphs whose first lines are indented.
std::string rights(const Value& job) {
  std::string html;
  // The text is escaped paragraph by paragraph, so the tags written here are the only markup in
  // the result.
  for (const std::string& paragraph : split(job["privilege"].toString(), "\n")) {
    html += concat("<p><font size='48'> </font>", escapeHtml(paragraph), "</p>");
  }
  return html;
}

}  // namespace

PanelUpJob::PanelUpJob(const Value& answer) : RSprite(true) { update(answer); }

void PanelUpJob::update(const Value& answer) {
  AllianceInfoUI& panel = AllianceInfoUI::getInstance();
  const Ref<CBigImages> sheet = panel.bigImages();
  const Ref<CBigImages> sheet2 = panel.bigImages2();
  // Returns before anything is cleared, so a refresh without a usable answer keeps the previous
  // drawing.
  if (!answer.isObject() || !sheet || !sheet2) return;
  // A refresh may turn the next job on or off, so every answer draws the panel as a first one does.
  disposeChildren();
  const bool canUp = answer["canUp"].toInt() == 1;

  addImage({20, 20}, "assets/images/ui/allianceInfo/list2/bg");
  // Lays out one job from its left edge x. The pay is orange in the next job's column and red in
  // the present one's.
  const auto column = [&](double x, const Value& job, uint32_t color, const char* label) {
    addImage({x - 20, 40}, "assets/images/ui/allianceInfo/list2/bg_panel");
    addPicture({x, 50}, sheet2, label);
    addLabel({x, 96}, escapeHtml(job["name"].toString()), {.color = color, .size = 32, .bold = true});
    addLabel({x, 146}, rights(job), {.color = color, .size = 22, .width = kColumnWidth, .wrap = true});
    addPicture({x, 330}, sheet, "shop/icon_honor");
    addLabel({x + 40, 330}, job["honor"].toString(), {.color = canUp && x == kNextX ? 0xFF6204u : 0xE60000u});
    addPicture({x + 160, 330}, sheet, "shop/icon_silver_small");
    addLabel({x + 200, 330}, job["silver"].toString(), {.color = canUp && x == kNextX ? 0xFF6204u : 0xE60000u});
  };
  if (canUp) {
    column(kNextX, answer["next_job"], 0xFF6204, "job/tips_next");
  } else {
    addImage({kNextX - 20, 40}, "assets/images/ui/allianceInfo/bg_up");
  }
  addImage({420, 200}, "assets/images/ui/allianceInfo/list2/arrow");
  column(kNowX, answer["now_job"], 0x530E06, "job/当前职位");

  const auto mine = addAt<CBmpNumEasy>({0, 440}, answer["my_contribute"].toNumber(), 2);
  // Centred on a width of 940 once the digits' width is known: 200 wide gives x = 370.
  mine->setX((940 - mine->width()) / 2);
  if (canUp) {
    const auto needed = addAt<CBmpNumEasy>({0, 400}, answer["next_job"]["contribute"].toNumber(), 0);
    needed->setX((940 - needed->width()) / 2);
  }
  const auto promote = addAt<PBmpButton>({390, 480}, sheet2, "job/btn_update", [this] {
    AllianceEvent event;
    dispatch(AllianceEvent::UPJOB_APPLY, event);
  });
  // The button is drawn in either case, but enabled only when canUp is 1.
  promote->setEnabled(canUp);
}
