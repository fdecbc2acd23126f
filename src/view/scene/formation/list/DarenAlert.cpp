/*
 * Turns the rows of an answer into a paged dialog of experts, five to a page, each with name,
 * level, formation and a time span. The constructor does all the work: it places the headings and
 * the frame, converts the rows, fills the list and finally opens itself as a panel.
 */
#include "view/scene/formation/list/DarenAlert.h"

#include <cmath>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/model/OpenFormation.h"

namespace {

enum Text { kLevel = 23042, kDays = 70025, kHours = 70027 };

constexpr Point kHeadingsAt{8, 70};
constexpr Point kFrameAt{20, 120};
constexpr double kHour = 3600;
constexpr double kDay = 86400;

struct Expert {
  std::string nameHtml;
  int level;
  int formationId;
  // Read from the answer's `open_days`, but treated as seconds by `timeSpan`.
  double seconds;
};

// Rounds up, so a started hour or day counts as a whole one: 3601 seconds give 2 hours and 90000
// give 2 days. Hours are used below a full day, so 86399 seconds give 24 hours, while 86400 give 1
// day.
std::string timeSpan(double seconds) {
  return seconds < kDay ? Lan::t(kHours, std::ceil(seconds / kHour)) : Lan::t(kDays, std::ceil(seconds / kDay));
}

class ItemDaren : public BasicPageRender<Expert> {
 public:
  // A row is only read: it takes no tap, so that neither it nor an empty cell poses as a control; a swipe over it still
  // turns the pages.
  ItemDaren() { setMouseEnabled(false, InputOff::kShowOnly); }

 private:
  void render() override {
    // A cell is drawn again when its data changes, so the former row's labels are removed first.
    disposeChildren();
    // An empty cell keeps its background at half strength, so a short page still shows its five
    // places.
    add<PGrid9BasicPanel>(740, 65, Padding(20), "assets/images/img/bg_item.swf", "bg_item")
        ->setAlpha(isNull() ? 0.5 : 1);
    if (isNull()) return;
    addColumn(60, 155, data().nameHtml, ColorManager::TXT_COLOR_BLACK);
    addColumn(220, 105, Lan::t(kLevel, data().level), ColorManager::TXT_COLOR_RED_LIGHT);
    addColumn(330, 190, formationName(data().formationId), ColorManager::TXT_COLOR_BLACK);
    addColumn(525, 200, timeSpan(data().seconds), ColorManager::TXT_COLOR_RED_LIGHT);
  }

  // `x` and `width` are set by the caller so that the columns stand under the headings picture;
  // changing one means checking it against that picture.
  void addColumn(double x, double width, const std::string& html, uint32_t color) {
    addLabel({x, 20}, html, {.color = color, .bold = true, .width = width});
  }
};

}  // namespace

DarenAlert::DarenAlert(const Value& rows) : RSprite(true) {
  addImage(kHeadingsAt, formationPicture("nav.png"));
  addAt<PGrid9BasicPanel>(kFrameAt, 750, 380, Padding(10), "assets/images/img/img_guid9_7.swf", "img_guid9_7");

  std::vector<Expert> experts;
  for (const Value& row : rows) {
    // The order must match the fields of Expert, as they are filled by position.
    experts.push_back(
        {row["name"].toString(), row["level"].toInt(), row["formation_id"].toInt(), row["open_days"].toNumber()});
  }
  const auto list = addAt<RPageMovePanel<ItemDaren>>(kFrameAt + Point(3, 5), PageLayout{1, 5, {742, 70}, {742, 342}});
  list->autoComple = true;
  list->setData(std::move(experts));
  list->openPageText(true, -20);
  list->txtPage()->setColor(ColorManager::TXT_COLOR_WHITE);
  // Comes last, so the dialog opens with its content already in place.
  PAlertPanel::showMyPanel("darenAlert", this, 790, 520, {.title = formationPicture("title.png")});
}
