/*
 * Shows the story one row at a time in a box that is built once and reused. The constructor lays
 * everything out from the window's bottom edge and hides it; update() fills it from a row and
 * fades it in, and hide() fades it out but keeps its parts for the next update(). The speaking
 * side decides the look of both busts, the name and the plate's place. Through isTextOutput() and
 * allShowTxt() a caller can complete a line that is still being typed.
 */
#include "view/scene/story/talk/NewMainLineNpcTalk.h"

#include "core/GameManager.h"
#include "model/tb/story/StoryTb.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "ui/base/OwnSheet.h"
#include "ui/base/RFilter.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/talk/TypedText.h"

namespace {

constexpr int kBustFromEdge = 190;
constexpr Point kBustPivot{170, 340};
constexpr double kSpeakerScale = 1.1;
constexpr double kListenerScale = 0.9;
constexpr int kStripFromBottom = 95;
constexpr Padding kStripBorders{47, 84, 47, 20};
constexpr int kLineX = 30;
constexpr int kLineFromBottom = 80;
constexpr int kPlateFromEdge = 75;
constexpr int kPlateFromBottom = 130;
constexpr int kPlateWidth = 230;
constexpr auto kFadeTime = 0.2s;
constexpr auto kScaleTime = 0.1s;

// A screen up to 480 high gets a fixed width of 400. On a taller one a window 1000 wide gives 1000
// - 150 = 850.
int lineWidth() {
  constexpr int kSmallScreenHeight = 480;
  return GameManager::MstageHeight <= kSmallScreenHeight ? 400 : GameManager::windowsWidth - 150;
}

}  // namespace

NewMainLineNpcTalk::NewMainLineNpcTalk() : RSprite(true) {
  // Opened from the story strip, it stands over the scene while a talk is read.
  OwnSheet::declare(*this);
  const int bottom = GameManager::windowsHeight;
  // Added first, so that it lies beneath the other parts of the box.
  catcher_ = add<Shape>(Rect(0, 0, GameManager::windowsWidth, bottom), 0, 0);
  leftBust_ = addBust(kBustFromEdge);
  rightBust_ = addBust(GameManager::windowsWidth - kBustFromEdge);
  addStrip();
  line_ = addAt<TypedText>({kLineX, bottom - kLineFromBottom}, lineWidth());
  plate_ = addAt<RSprite>({kPlateFromEdge, bottom - kPlateFromBottom});
  plate_->addImage({}, "assets/images/ui/mainLine/bg_npcName.png");
  name_ = plate_->addLabel({0, 3}, {}, {.color = TypedText::kColor, .width = kPlateWidth, .align = TextAlign::Center});
  setAlpha(0);
  setVisible(false);
}

Ref<CSpriteImageCache> NewMainLineNpcTalk::addBust(double x) {
  const auto bust = addAt<CSpriteImageCache>({x, GameManager::windowsHeight - kStripFromBottom});
  // The picture's point (170, 340) rests on the strip's top edge, and the bust grows and shrinks
  // around it when the speaker changes.
  bust->setPivot(kBustPivot.x, kBustPivot.y);
  return bust;
}

void NewMainLineNpcTalk::addStrip() {
  // An empty holder takes the strip's place in the drawing order now, over the busts and under the
  // text. The picture may arrive after the line and the plate have been added, and would otherwise
  // cover them.
  const auto place = addAt<RSprite>({0, GameManager::windowsHeight - kStripFromBottom});
  PSwfToBitmapData::load(*this, "assets/images/ui/mainLine/bg_npcTalk.png", [place](Ref<BitmapData> picture) {
    place->add<GridBitmapShape>(picture, Size(GameManager::windowsWidth, picture->height()), kStripBorders);
  });
}

void NewMainLineNpcTalk::update(const StoryTb& row) {
  // Zero means that the left side speaks, any other value the right.
  const bool leftSpeaks = row.iconPoint == 0;
  showBust(*leftBust_, row.leftIconID, leftSpeaks);
  showBust(*rightBust_, row.rightIconID, !leftSpeaks);
  name_->setText(leftSpeaks ? row.leftName : row.rightName);
  // Mirrors the plate at the right edge: in a window 1000 wide its x becomes 1000 - 75 - 230 =
  // 695, which leaves the same margin of 75.
  plate_->setX(leftSpeaks ? kPlateFromEdge : GameManager::windowsWidth - kPlateFromEdge - kPlateWidth);
  // A row without dialogue still ends the typing of the row before, so that isTextOutput() does
  // not go on reporting it.
  row.dialogue.empty() ? line_->finish() : line_->start(row.dialogue);
  // Switches on again what hide() switched off.
  catcher_->setVisible(true);
  setMouseEvent(true);
  tween(*this, kFadeTime, {.autoAlpha = 1});
}

void NewMainLineNpcTalk::showBust(CSpriteImageCache& bust, const std::string& iconID, bool speaks) {
  const std::string path = iconID.empty() ? "" : "assets/images/npc/busts/" + iconID + ".png";
  // Consecutive rows with the same bust do not load it again.
  if (path != bust.url()) bust.update(path);
  speaks ? bust.clearFilters() : bust.setFilter(RFilter::COLOR_MATRIX_BLACK);
  const double scale = speaks ? kSpeakerScale : kListenerScale;
  if (bust.scaleX() != scale) tween(bust, kScaleTime, {.scale = scale});
}

// The box that fades away keeps no tap from the scene beneath, which shows through it already.
void NewMainLineNpcTalk::hide() {
  catcher_->setVisible(false);
  setMouseEvent(false, InputOff::kHeld);
  tween(*this, kFadeTime, {.autoAlpha = 0});
}

bool NewMainLineNpcTalk::isTextOutput() const { return line_->isTyping(); }

void NewMainLineNpcTalk::allShowTxt() { line_->finish(); }
