/*
 * Builds the ranking dialog with an empty paged list, shows it, and only then asks the server for
 * the bids. The reply's rows go to the list as they came, and each bar draws one of them. The
 * pictures belong to the bidding screen's sheet, so that screen must have it loaded before this is
 * made.
 */
#include "view/ui/allianceBattleBidding/BiddingNpcRank.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/AllianceBattleBiddingUI.h"
#include "view/ui/playerCard/UserNameTxtMenu.h"

namespace {

constexpr Size kDialog{760, 610};
constexpr Size kRow{700, 52};
constexpr double kRankColumn = 110, kNameColumn = 340, kTotalColumn = 570;

}  // namespace

// One member's place, name and total.
class BiddingNpcRankBar : public BasicPageRender<Value> {
 public:
  // Starts from nothing each time, because the same bar may be given another row or none.
  void render() override {
    disposeChildren();
    // Dropped before the check for an empty bar, so that a bar without a row does not hold on to
    // the menu of the member it showed before.
    menu_ = nullptr;
    if (isNull()) return;
    const Value& row = data();
    const int rank = row["rank"].toInt();
    // The stripe goes by the member's rank, not by the bar's place on the page. It is added first
    // and so lies under the labels.
    if (rank % 2 == 0) addPicture({}, AllianceBattleBiddingUI::getInstance().bigImages, "bar_npc_rank");
    addLabel({kRankColumn, 8}, concat(rank), {.color = 0xFF6204, .size = 22, .align = TextAlign::Center});
    // The name comes from the server and is escaped, so that signs such as "<" in it show as text.
    const auto name = addLabel({kNameColumn, 8}, escapeHtml(row["name"].toString()),
                               {.color = 0xFF6204, .size = 22, .align = TextAlign::Center});
    menu_ = keep(make<UserNameTxtMenu>(name, row["uid"].toInt()));
    addLabel({kTotalColumn, 8}, escapeHtml(row["total_apply"].toString()),
             {.color = 0xB90000, .size = 22, .align = TextAlign::Center});
  }

 private:
  Ref<UserNameTxtMenu> menu_;
};

BiddingNpcRank::BiddingNpcRank() : RSprite(true) {
  const auto& sheet = AllianceBattleBiddingUI::getInstance().bigImages;
  addPicture({20, 40}, sheet, "bg_rank");
  addPicture({30, 50}, sheet, "tips_npc_rank");
  addPicture({30, 90}, sheet, "nav_npc_rank");
  // One column of eight rows: at 52 each, a page is 416 high.
  const auto list =
      addAt<RPageMovePanel<BiddingNpcRankBar>>({30, 140}, PageLayout{1, 8, kRow, {kRow.width, 8 * kRow.height}});
  // Raised clear of the frame's lower edge, on which it stood.
  list->openPageText(true, -8);
  const auto dialog = PAlertPanel::showSimplePanel("allianceBattleBiddingNpcRank", this, kDialog.width, kDialog.height,
                                                   {}, "img_guid9");
  dialog->setTitle(sheet->getBitmap("title_npc_rank"));
  dialog->autoShow();
  // The lambda holds the list itself, so the reply can fill it without a member for it in this
  // class.
  PHPServer::getInstance().sendData(SERVICE_APPLY_INFO, {playerId()},
                                    {.success = guard([list](const Value& content) {
                                       // Closing with the panel, the dialog fades out after the panel's sheet, which
                                       // the rows draw from, has gone.
                                       if (!AllianceBattleBiddingUI::getInstance().bigImages) return;
                                       std::vector<Value> rows(content["list"].begin(), content["list"].end());
                                       list->setData(std::move(rows));
                                     })});
}
