/*
 * Shows the player's chapters as pages of cells, opened either from the overview or by the story
 * after a chapter. The constructor builds the frame and an empty list, then asks the server for
 * the completed chapters; showChapters() fills the list, turns to the latest one and sets the
 * player's figure on it. A cell reports a tap on its award through an event, and askForAward()
 * either previews the award or collects it. The close button discards the record first and then
 * runs the opener's action.
 */
#include "view/game/accomplish/AccomplishAlert.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/tween/Tween.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/accomplish/ItemPageMove.h"
#include "view/guide/GuideManager.h"
#include "view/scene/story/role/MainLineRoleBox.h"

namespace {

constexpr uint32_t kPreviewText = 42018;
constexpr double kCoverAlpha = 0.85;
// Five columns of 170 fill the viewport of 850 exactly.
constexpr PageLayout kLayout{5, 1, {170, 450}, {850, 450}};
constexpr Point kFigureAt{84, 330};
constexpr double kRunFromX = -84;
constexpr Point kCloseArrowTip{6, 35};

}  // namespace

void AccomplishAlert::openFromOverview() {
  // The figure stands still here, and closing leads back to the overview screen.
  GameManager::windowLayer->add<AccomplishAlert>(false, Screens::opener(GameManager::NEWCHUANGDANG));
}

// The story has the server's award for the chapter's last step, booked already, and hands it on once the record closes.
void AccomplishAlert::openAfterChapter(const DropList& heldOut, Action onClosed) {
  AwardDropPanel::offer(*GameManager::windowLayer->add<AccomplishAlert>(true, std::move(onClosed)), heldOut);
}

AccomplishAlert::AccomplishAlert(bool figureRuns, Action onClosed) : RSprite(true), figureRuns_(figureRuns) {
  const auto effectBigImages = CBigImages::open(*this, "assets/images/effects/all/libao", {}, {.isFrameData = true});
  buildFrame(std::move(onClosed));
  const Point listAt{(GameManager::stageWidth - kLayout.viewport.width) / 2,
                     (GameManager::stageHeight - kLayout.viewport.height) / 2};
  list_ = addAt<RPageMovePanel<ItemPageMove>>(listAt, kLayout,
                                              [effectBigImages] { return make<ItemPageMove>(effectBigImages); });
  // The cast relies on a cell itself being the event's target.
  on(ItemPageMove::GET_AWARD, [](Event& event) { askForAward(static_cast<ItemPageMove&>(*event.target)); });
  // The guard drops an answer that comes after the record was closed.
  RCircleLoading::send("StoryService.getChapterStatus", {playerId()},
                       {.success = guard([this](const Value& content) { showChapters(content["all_chapter"]); })});
}

void AccomplishAlert::buildFrame(Action onClosed) {
  graphics().fillRect(StageArea::whole(), 0x000000, kCoverAlpha);
  add<PSwfBitmap>("assets/images/img/selectPanelBg.png", 0, 0,
                  [](PSwfBitmap& band) { band.setWidth(GameManager::stageWidth); });
  addImage({0, 12}, "assets/images/img/leftTitleBg.png");
  addImage({70, 18}, "assets/images/ui/accomplish/list/title.png");
  const StatePaths close{"assets/images/button/selectPanelCloseBtn_1.png",
                         "assets/images/button/selectPanelCloseBtn_2.png"};
  const auto closeButton = addAt<PSwfLoaderButton>(StageArea::fromTopRight({-80, 10}), close, [this, onClosed] {
    const Action next = onClosed;  // The button's handler goes with the overlay.
    discard();
    if (next) next();
  });
  // The record covers the stage or the overview it was opened over: where the tutorial waits beneath it, its close is
  // the way back, and the bubble stands on the record rather than dimmed under its shade.
  GuideManager::getInstance().registerWayBack(closeButton, kCloseArrowTip);
}

void AccomplishAlert::showChapters(const Value& completed) {
  list_->setData(ChapterRecord::listAll(completed));
  // Limited to the chapters that the list holds, so that the index below stays in range even if
  // the server reports more.
  const int count = static_cast<int>(std::min(completed.size(), list_->data().size()));
  // Without a completed chapter there is no cell for the figure, and the list stays on its first
  // page.
  if (count == 0) return;
  // Pages count from 1: five completed chapters give page 1, while six or seven give page 2.
  list_->setPage((count - 1) / kLayout.columns + 1);
  addFigure(*list_->getAllItem()[count - 1]);
}

void AccomplishAlert::addFigure(ItemPageMove& cell) {
  const auto figure = cell.addAt<MainLineRoleBox>(kFigureAt, UserDataManager::getInstance().iconID);
  cell.setChildIndex(figure, 1);  // On the picture, behind the button.
  if (!figureRuns_) return;
  // Starts left of its place and covers 168, about the width of a cell, in one second.
  figure->setX(kRunFromX);
  // A later page has to slide in first.
  tween(figure, 1s, {.x = kFigureAt.x},
        {.delay = list_->page() > 1 ? 1000ms : 500ms,
         .ease = Ease::Linear,
         .onStart = [figure] { figure->gotoAndPlay(MainLineRoleBox::frame_run); },
         .onComplete = [figure] { figure->gotoAndPlay(MainLineRoleBox::frame_daiji); }});
}

void AccomplishAlert::askForAward(ItemPageMove& cell) {
  const Value::List arguments{playerId(), cell.data().id};
  // Anything but a waiting award gets a preview, which asks the server only for the contents and
  // collects nothing.
  if (cell.data().receive != ChapterRecord::kAwardWaits) {
    return RCircleLoading::send(
        "StoryService.showChapterAward", arguments, {.success = cell.guard([](const Value& content) {
          CAwardShow::show(content["chapter_award"], {.isAdd = false, .preview = true, .txt = Lan::t(kPreviewText)});
        })});
  }
  // Only the change to the cell is guarded. The award has been collected by then, so it is shown
  // even if the record was closed in the meantime.
  const auto onAnswer = [showTaken = cell.guard([&cell] { cell.showAwardTaken(); })](const Value& content) {
    CAwardShow::show(content["award"]);
    showTaken();
  };
  RCircleLoading::send("StoryService.getChapterAward", arguments, {.success = onAnswer});
}
