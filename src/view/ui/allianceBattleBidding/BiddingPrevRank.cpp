/*
 * Puts up the dialog of earlier bids with its frame and headings, then asks the server and adds a
 * line for each entry of the reply, in the order received. There are no pages: entries beyond
 * kRowsShown are not drawn. The reply is drawn once, so nothing has to be cleared first.
 */
#include "view/ui/allianceBattleBidding/BiddingPrevRank.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/AllianceBattleBiddingUI.h"

namespace {

constexpr Size kDialog{760, 610};
constexpr double kFirstRow = 126, kRowPitch = 45;
constexpr double kDayColumn = 140, kMaxColumn = 360, kMinColumn = 570;

}  // namespace

BiddingPrevRank::BiddingPrevRank() : RSprite(true) {
  const auto& sheet = AllianceBattleBiddingUI::getInstance().bigImages;
  addPicture({20, 40}, sheet, "bg_rank");
  addPicture({30, 60}, sheet, "nav_prev_bidding");
  const auto dialog = PAlertPanel::showSimplePanel("allianceBattleBiddingPrevRank", this, kDialog.width, kDialog.height,
                                                   {}, "img_guid9");
  dialog->setTitle(sheet->getBitmap("title_prev_bidding"));
  dialog->autoShow();
  // Capturing sheet copies the Ref, although it is a reference outside. The rows can thus still
  // draw their stripes if the bidding screen has let go of its sheet before the reply comes.
  PHPServer::getInstance().sendData(SERVICE_LAST_APPLY_INFO, {playerId()},
                                    {.success = guard([this, sheet](const Value& content) {
                                       int index = 0;
                                       for (const Value& row : content["list"]) {
                                         if (index == kRowsShown) break;
                                         const double y = kFirstRow + index * kRowPitch;
                                         // Stripes every second row, beginning with the second:
                                         // index 1 has its text at 126 + 45 = 171 and its stripe
                                         // at 165. The index moves on here, so y has to be worked
                                         // out before, and the stripe is added before the texts to
                                         // lie under them.
                                         if (index++ % 2 == 1) addPicture({30, y - 6}, sheet, "bar_npc_rank");
                                         const auto column = [&](double x, const Value& text, uint32_t color) {
                                           addLabel({x, y}, escapeHtml(text.toString()),
                                                    {.color = color, .size = 22, .align = TextAlign::Center});
                                         };
                                         column(kDayColumn, row["day_date"], 0x530E06);
                                         column(kMaxColumn, row["max"], 0xB90000);
                                         column(kMinColumn, row["min"], 0x00538D);
                                       }
                                     })});
}
