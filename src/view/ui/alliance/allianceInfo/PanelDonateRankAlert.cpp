/*
 * Shows the donation ranking in a dialog, today's or the whole history, from a single answer. open
 * builds the panel and its dialog; the constructor ties two tabs to one list. A tab merely changes
 * which array of that answer the list shows, with no further request. Each array entry becomes a
 * DonateRow, which an ItemDonate cell draws.
 */
#include "view/ui/alliance/allianceInfo/PanelDonateRankAlert.h"

#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"

namespace {

constexpr Size kCell{560, 62};

struct DonateRow {
  explicit DonateRow(const Value& row)
      : rank(row["rank"].toInt()),
        user_name(row["user_name"].toString()),
        amount(row.has("alliance_silver") ? row["alliance_silver"].toInt64() : row["build"].toInt64()) {}
  // Rows are told apart by position and name, as no id is read; a different amount alone leaves
  // two rows equal.
  bool operator==(const DonateRow& other) const { return rank == other.rank && user_name == other.user_name; }

  int rank;
  std::string user_name;
  // Taken from alliance_silver when the row has that key and from build otherwise, so both row
  // shapes fill one column.
  int64_t amount;
};

// One row of the ranking: the position (a medal for the first three), the name and the amount.
class ItemDonate : public BasicPageRender<DonateRow> {
 public:
  // A row only shows; a press on it goes on to the list, which turns its pages.
  explicit ItemDonate(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) { setMouseEvent(false, InputOff::kShowOnly); }

 protected:
  void render() override {
    disposeChildren();
    addPicture({}, sheet_, "build/bg_item1")->setSize(kCell.width - 4, kCell.height - 4);
    const int rank = data().rank;
    // Position 2 takes the picture build/num_2; 4 and beyond, and also 0, are written as figures.
    if (rank >= 1 && rank <= 3) {
      addPicture({20, 4}, sheet_, concat("build/num_", rank));
    } else {
      addLabel({20, 14}, concat(rank),
               {.color = 0xFF6204, .size = 28, .bold = true, .width = 50, .align = TextAlign::Center});
    }
    addLabel({110, 16}, escapeHtml(data().user_name), {.color = 0x530E06, .size = 24});
    addLabel({380, 16}, concat(data().amount),
             {.color = 0xB90000, .size = 24, .width = 160, .align = TextAlign::Right});
  }

 private:
  Ref<CBigImages> sheet_;
};

}  // namespace

void PanelDonateRankAlert::open(const Value& content) {
  const Ref<CBigImages> sheet = AllianceInfoUI::getInstance().bigImages2();
  // Created unopened, so that the title is in place before autoShow presents it.
  const auto dialog = PAlertPanel::showTipsPanel(make<PanelDonateRankAlert>(content), 815, 605, {.open = false});
  if (sheet) dialog->setTitle(sheet->getBitmap("build/title_donate"));
  dialog->autoShow();
}

PanelDonateRankAlert::PanelDonateRankAlert(const Value& content) : RSprite(true) {
  const Ref<CBigImages> sheet = AllianceInfoUI::getInstance().bigImages2();
  if (!content.isObject() || !sheet) return;
  addImage({20, 60}, "assets/images/ui/allianceInfo/bg_rank");
  const auto list = addAt<RPageMovePanel<ItemDonate>>(
      {200, 90}, PageLayout{1, 6, kCell, {kCell.width, 6 * kCell.height}}, [sheet] { return make<ItemDonate>(sheet); });
  list->openPageText(true, -4);
  // The answer is captured by value because the tabs use it after the constructor's reference has
  // ended. The list is held weakly, so the tab callback does not keep it alive.
  const auto show = [list = Weak<RPageMovePanel<ItemDonate>>(list), content](const char* key) {
    const Value& rows = content[key];
    if (rows.isList() && list) list->setData({rows.begin(), rows.end()});
  };
  const auto tabs =
      add<RTabListPanel>([show](const std::string& type) { show(type == "tab_today" ? "rank" : "history_rank"); });
  tabs->addTabBitmapData(sheet->getBitmapData("build/tab_today2"), sheet->getBitmapData("build/tab_today1"),
                         "tab_today", 40, 100);
  tabs->addTabBitmapData(sheet->getBitmapData("build/tab_history2"), sheet->getBitmapData("build/tab_history1"),
                         "tab_history", 40, 180);
  tabs->selectTabType("tab_today");
  // Fills the first page directly, so it does not depend on selectTabType running the callback.
  show("rank");
}
