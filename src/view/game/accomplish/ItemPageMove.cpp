#include "view/game/accomplish/ItemPageMove.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr uint32_t kCompletedText = 42016;
constexpr uint32_t kLockedText = 42017;
// The card's picture; its texts keep the margin they stand at on both sides, clear of the next card.
constexpr double kCardWidth = 162;
// The date of a chapter completed, down to the card's foot: the list's window, as tall as the card, ends there.
constexpr Point kDateAt{5, 375};
constexpr double kDateWidth = kCardWidth - 2 * kDateAt.x;
constexpr double kCardHeight = 450;
constexpr double kDateRoom = kCardHeight - kDateAt.y;
constexpr Point kButtonAt{55, 310};
// A locked chapter's name, down to its award button.
constexpr Point kLockedAt{7, 250};
constexpr double kLockedWidth = kCardWidth - 2 * kLockedAt.x;
constexpr double kLockedRoom = kButtonAt.y - kLockedAt.y;
constexpr Point kSparkleAt{45, 295};

std::string picture(const std::string& name) { return "assets/images/ui/accomplish/list/" + name + ".png"; }

}  // namespace

ItemPageMove::ItemPageMove(Ref<CBigImages> sparkleSheet) : sparkleSheet_(std::move(sparkleSheet)) {}

void ItemPageMove::render() {
  disposeChildren();
  // The card only shows: its award button takes the tap, and a press elsewhere swipes the pages.
  setMouseEnabled(false, isNull() ? InputOff::kEmpty : InputOff::kShowOnly);
  if (isNull()) return;
  const ChapterRecord& chapter = data();
  const auto scenery = addImage({}, picture(concat(chapter.icon_id)));
  buttonLayer_ = add<RSprite>(true);
  if (chapter.passed) {
    addLabel(kDateAt, escapeHtml(chapter.timestamp) + Lan::t(kCompletedText),
             {.color = 0x10FEC4,
              .width = kDateWidth,
              .align = TextAlign::Center,
              .wrap = true,
              .height = kDateRoom,
              .outline = RFilter::BORDER_BLACK});
    if (chapter.receive != ChapterRecord::kAwardWaits) return;
    addButton();
    buttonLayer_->addChild(make<MovieBigImages>(sparkleSheet_, "loading-", kSparkleAt.x, kSparkleAt.y, 0)->getRender());
    return;
  }
  scenery->setFilter(RFilter::COLOR_MATRIX_BW);
  addButton()->setFilter(RFilter::COLOR_MATRIX_BW);
  addImage({20, 385}, picture("ddc"));
  addImage({30, 160}, picture("lock"));
  addLabel(kLockedAt, Lan::t(kLockedText, chapter.name),
           {.color = ColorManager::TXT_COLOR_WHITE,
            .bold = true,
            .width = kLockedWidth,
            .wrap = true,
            .height = kLockedRoom,
            .outline = RFilter::BORDER_BLACK});
}

Ref<RButton> ItemPageMove::addButton() {
  const auto button = buttonLayer_->addAt<PSwfLoaderButton>(kButtonAt, StatePaths{picture("btn_1"), picture("btn_2")},
                                                            [this] { emit(GET_AWARD); });
  button->moveClickNum = Tap::kTravel;
  return button;
}

void ItemPageMove::showAwardTaken() {
  data().receive = ChapterRecord::kAwardTaken;
  buttonLayer_->disposeChildren();
}
