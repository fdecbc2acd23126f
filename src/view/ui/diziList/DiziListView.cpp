/*
 * Waits for its picture sheet, then draws a darkened backdrop, a header with the count, and a
 * scrolling list of the disciples who fit. Picking a row hands the disciple to the caller's
 * function and discards the view; the close button discards it without a choice. With nobody to
 * list, the scroll's holder takes a tip and a button that leads elsewhere, and the condition is
 * spelled out beside it. The rows refer to the disciples held in candidates_, so that list has to
 * stay unchanged while they exist.
 */
#include "view/ui/diziList/DiziListView.h"

#include "core/GameManager.h"
#include "core/rtools/Html.h"
#include "model/rtools/Lookups.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/effects/PJumpUpDown.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/list/RowEntrance.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/ui/BasicUI.h"
#include "view/ui/diziList/ConditionCard.h"
#include "view/ui/diziList/DiziListBar.h"

namespace {

constexpr int kRecruitFeature = 1401;
constexpr double kBackdropAlpha = 0.8;

constexpr double kHeaderHeight = 163;
constexpr Padding kHeaderPadding{1, 2};
constexpr Point kCloseAt{875, 14};
constexpr Point kTitleBackgroundAt{0, 22};
constexpr Point kTitleAt{70, 32};
constexpr Point kCountAt{670, 34};
constexpr double kCountWidth = 170;
constexpr Rect kList{50, 116, 860, 500};

constexpr double kRowPitch = 145;
constexpr int kSlidingRows = 6;
constexpr double kSlideDistance = 450;

constexpr Rect kEmptyTip{0, 60, 470, 316};
constexpr Point kTipMiddle{235, 170};
constexpr Point kGoButtonMiddle{235, 305};
constexpr double kSway = 10;
constexpr auto kSwayTime = 0.5s;
constexpr Point kCardAt{538, 176};

}  // namespace

DiziListView::DiziListView(ExchangeDiziConditionObj condition, ExchangeDiziModel::Candidates candidates,
                           ChangeFun changeFun)
    : RSprite(true),
      condition_(std::move(condition)),
      candidates_(std::move(candidates)),
      changeFun_(std::move(changeFun)) {
  sheet_ = CBigImages::open(*this, "assets/images/ui/diziList/dizi", [this] { build(); });
}

DiziListView::~DiziListView() = default;

void DiziListView::build() {
  // The screen's corner in this view's own coordinates, so that the first fill covers the whole
  // stage wherever the view is placed. The second darkens the panel's area again: two layers of
  // 0.8 let 0.04 of what lies behind show through.
  const Point corner = designToLocal({});
  graphics().fillRect({corner.x, corner.y, GameManager::stageWidth, GameManager::stageHeight}, 0, kBackdropAlpha);
  graphics().fillRect({0, 0, BasicUI::size.width, BasicUI::size.height}, 0, kBackdropAlpha);
  add<PGrid9BasicPanel>(BasicUI::size.width, kHeaderHeight, kHeaderPadding, "assets/images/img/selectPanelBg.png",
                        "selectPanelBg");
  add<PSwfLoaderButton>("assets/images/button/selectPanelCloseBtn_1.png",
                        "assets/images/button/selectPanelCloseBtn_2.png", "", kCloseAt.x, kCloseAt.y,
                        [this] { discard(); })
      ->sound = false;
  addImage(kTitleBackgroundAt, "assets/images/img/leftTitleBg.png");
  addPicture(kTitleAt, sheet_, "title_type_1");

  const size_t rows = candidates_.diziList.size();
  addPicture(kCountAt, sheet_, "bg_dizi_num");
  addLabel(kCountAt + Point(0, 6),
           RTools::countAgainstLimit(static_cast<int>(rows), candidates_.total, "#ff3b52", "#c0ae78"),
           {.width = kCountWidth, .align = TextAlign::Center});

  const auto holder = make<RSprite>(true);
  // The content height comes from the row count: three rows take 435 and fit the 500-high window,
  // four take 580 and have to scroll.
  addAt<SVSimpleScroll>({kList.x, kList.y}, kList.width, kList.height, holder, rows * kRowPitch, true);
  addRows(*holder);
  // With the recruit feature still closed, an empty list stays blank, since the tip's button could
  // lead to a place the player can't enter yet.
  if (rows == 0 && RTools::systemModeIsOpen(kRecruitFeature)) addEmptyState(*holder);
}

void DiziListView::addRows(RSprite& holder) {
  int index = 0;
  for (const DiziSimpleInfo& disciple : candidates_.diziList) {
    // The action keeps a reference to the disciple, not a copy. The choice is handed over before
    // discard(), while the view that owns the disciple is still in use.
    const auto row = holder.addAt<DiziListBar>({0, index * kRowPitch}, sheet_, disciple, [this, &disciple] {
      changeFun_(disciple);
      discard();
    });
    // Under four rows fit the window at once (500 / 145), so six cover what is in sight; later
    // rows are simply in place.
    if (index < kSlidingRows) slideRowIn(*row, index, kSlideDistance);
    ++index;
  }
}

void DiziListView::addEmptyState(RSprite& holder) {
  // This one flag picks the tip, the button's picture and the jump's target, which have to agree.
  // It is true when there are disciples who miss the condition.
  const bool needsTraining = !candidates_.unMatchDiziList.empty();
  holder.add<PSwfBitmap>("assets/images/img/tip_white.png", kEmptyTip.x, kEmptyTip.y,
                         [](PSwfBitmap& paper) { paper.setSize(kEmptyTip.width, kEmptyTip.height); });
  holder.addPicture({}, sheet_, needsTraining ? "dizi_tip" : "no_dizi_tip")->centerOn(kTipMiddle);
  const auto go = holder.add<PBmpButton>(sheet_, needsTraining ? "go_2_" : "go_1_");
  go->centerOn(kGoButtonMiddle);
  // The sway starts from the button's present position, so the button must be centred first.
  make<PJumpUpDown>(go, go->x(), go->y(), kSway, 0, kSwayTime)->startMove();

  // Bound to the holder and not to the button, so a tap on the tip's paper works as well. There
  // are no rows here for it to clash with.
  listen(holder, Mouse::kClick, [this, needsTraining] {
    discard();
    SystemJumpManager::jump(make<InfoSystemJump>(needsTraining ? "dizi_xunlian" : "qunying"));
    ExchangeDiziModel::getInstance().dropDisciples();
  });
  // Added to the view itself, so the card does not scroll with the holder and a tap on it does not
  // set off the jump.
  addAt<ConditionCard>(kCardAt, sheet_, condition_);
}
