/*
 * Shows the climbers in a paged list inside a dialog. initPanel() builds the frame and an empty
 * list, sends the request and opens the dialog without waiting, so the rows appear when the answer
 * arrives.
 */
#include "view/scene/pagoda/HeroLogPanel.h"

#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/HeroLogItem.h"

namespace {

constexpr int kWidth = 790, kHeight = 520;
constexpr Point kFrameAt{15, 110};
constexpr Size kFrame{760, 380};
constexpr Point kHeaderAt{20, 72};
constexpr Point kListAt{22, 120};

}  // namespace

HeroLogPanel::HeroLogPanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

void HeroLogPanel::initPanel(Arg<CBigImages> sheet) {
  const auto frame = addAt<PGrid9BasicPanel>(kFrameAt, kFrame.width, kFrame.height, Padding(15));
  frame->init(sheet->getBitmapData("bg_scale9"));
  addPicture(kHeaderAt, sheet, "title_nav");
  // The list calls this factory for its cells, so the closure holds its own Ref to the sheet
  // rather than the argument. With five rows a page, thirty entries fill six pages.
  list_ =
      addAt<RPageMovePanel<HeroLogItem>>(kListAt, PageLayout{1, 5, {750, 72}, {745, 350}},
                                         [sheet = Ref<CBigImages>(sheet.get())] { return make<HeroLogItem>(sheet); });
  list_->openPageText(true, -20);
  // Sent after list_ is set, because the answer uses it unchecked. The rows keep the order of the
  // answer, as nothing sorts them here.
  PHPServer::getInstance().sendData(SERVICE_TOP, {playerId()}, {.success = guard([this](const Value& content) {
                                                                  std::vector<HeroLogEntry> rows;
                                                                  for (const Value& element : content)
                                                                    rows.emplace_back(element);
                                                                  list_->setData(std::move(rows));
                                                                })});
  const auto dialog = PAlertPanel::showMyPanel("HeroLogPanel", this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet->getBitmap("heroTitle"));
  dialog->autoShow();
}

void HeroLogPanel::dispose() {
  RSprite::dispose();
  list_ = nullptr;
}
