/*
 * Opens a dialog that lists past draws, six rows to a page. The static opener shows the window
 * first and fills it only once the frame picture has finished loading. After that the server is
 * asked for the draws, and its answer becomes the list's data. Each row then formats its own draw,
 * comparing the player's digits with the winning ones through ScratchAndWinTickets::checkNum.
 */
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets_History_Panel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets.h"

namespace {

constexpr Size kDialog{840, 550};
constexpr Point kFrameAt{30, 70};
// One column of six rows: 6 * 68 = 408 fits the viewport's height of 410, so a taller row needs a
// taller viewport too.
constexpr PageLayout kRows{1, 6, {760, 68}, {760, 410}};
constexpr double kPageTextRaise = -52;  // Keeps the page number inside the frame.
constexpr uint32_t kDateText = 41120, kAbsent = 41128;

}  // namespace

// One past draw.
class ScratchAndWinTickets_History_Item : public BasicPageRender<Value> {
 public:
  // A row only shows; a press on it goes on to the list, which turns its pages.
  ScratchAndWinTickets_History_Item() { setMouseEvent(false, InputOff::kShowOnly); }

  // Clears the row first, so that it can be drawn again with other data; a row without data stays
  // blank.
  void render() override {
    disposeChildren();
    if (isNull()) return;
    const Value& row = data();
    addChild(make<PSwfBitmap>("assets/images/img/bg_item.png", 0, 0, [](PSwfBitmap& background) {
      // Without a loaded picture the row keeps just its texts. The background is 60 high in a 68
      // pitch, which leaves a gap of 8 between rows.
      if (background.bitmapData())
        background.updateBitmapData(RTools::getGrid9BitmapData(background.bitmapData(), 750, 60, {15, 20, 15, 20}));
    }));
    addLabel({30, 12}, Lan::t(kDateText, row["date_time"].toString()),
             {.color = 0x530E06, .size = 26, .bold = true, .width = 200});
    addAt<CBmpNumEasy>({300, 16}, 0, 0)->update(row["lotter_num"].toString());
    addLabel({540, 12},
             ScratchAndWinTickets_History_Panel::playerNumber(row["user_num"].toString(), row["lotter_num"].toString()),
             {.color = 0x005A8D, .size = 26, .bold = true, .width = 120});
  }
};

std::string ScratchAndWinTickets_History_Panel::playerNumber(const std::string& user, const std::string& winning) {
  // Only the exact string "0" counts as absent. A longer number made of zeros is still compared
  // digit by digit.
  if (user == "0") return concat("<font color='#868686'>", Lan::t(kAbsent), "</font>");
  std::string html;
  // Unmarked digits get no font tag and so keep the colour of the label that shows them.
  for (const auto& [digit, marked] : ScratchAndWinTickets::checkNum(user, winning))
    html += marked ? concat("<font color='#B90000'>", digit, "</font>") : std::string(1, digit);
  return html;
}

void ScratchAndWinTickets_History_Panel::initPanel(const Ref<CBigImages>& sheet, DisplayObject* plate) {
  if (!sheet) return;
  const auto window = make<ScratchAndWinTickets_History_Panel>();
  const auto dialog = PAlertPanel::showMyPanel("ScratchAndWinTickets_History_Panel", window, kDialog.width,
                                               kDialog.height, {.close = true});
  if (dialog) dialog->setTitle(sheet->getBitmap("title_1"));
  if (dialog && plate) dialog->restBelow(*plate);
  // The callback belongs to a child of the window, so it holds the window weakly: a strong
  // reference would make the two keep each other alive. If the window is gone before the picture
  // arrives, nothing is built.
  window->addChild(
      make<PSwfBitmap>("assets/images/img/bg_scale9.png", 0, 0,
                       [weak = Weak<ScratchAndWinTickets_History_Panel>(window), sheet](PSwfBitmap& frame) {
                         if (const auto shown = weak.lock()) shown->build(sheet, frame.bitmapData());
                         // The loader serves only to fetch the picture, and it is disposed of
                         // after build has cut the frame from its bitmap data.
                         frame.dispose();
                       }));
}

void ScratchAndWinTickets_History_Panel::build(const Ref<CBigImages>& sheet, const Ref<BitmapData>& frame) {
  // A missing frame picture costs only the border; the list is still built and requested.
  if (frame) addChild(make<Bitmap>(RTools::getGrid9BitmapData(frame, 780, 430, {10})), kFrameAt);
  addPicture(kFrameAt + Point{10, 6}, sheet, "top");
  const auto list = addAt<RPageMovePanel<ScratchAndWinTickets_History_Item>>(kFrameAt + Point{10, 44}, kRows);
  list->openPageText(true, kPageTextRaise);
  PHPServer::getInstance().sendData(SNED_LIST, {playerId()},
                                    {.success = guard([list](const Value& content) {
                                       const Value& rows = content["history"];
                                       list->setData(std::vector<Value>(rows.begin(), rows.end()));
                                     })});
}
