/*
 * Works through a copy of the event list, one entry at a time: step shows the entry's picture
 * through the placer and its line through show, then schedules itself again. A fog breaks that
 * chain and leads to the helm panel by two delays. Every delay and fade is held in a handle, so
 * that a newer line or dispose can cancel it.
 */
#include "view/scene/voyage/sailing/TextShow3D.h"

#include <cmath>

#include "core/GameManager.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/tween/Tween.h"
#include "view/scene/voyage/sailing/SailingEventShow3D.h"
#include "view/scene/voyage/sailing/SailingScene.h"

namespace {

constexpr double kAboveBottom = 90;
constexpr double kDrop = 30;
constexpr Duration kFadeIn = 500ms;
constexpr Duration kShown = 2500ms;
constexpr Duration kFadeOut = 200ms;

}  // namespace

TextShow3D::TextShow3D(const CTextureAtlas& atlas) : CSprite3D(false) {
  add<CImageTextture3D>(atlas.texture("航海志BG"));
  const auto title = add<CImageTextture3D>(atlas.texture("航海志"), false, -10, -2);
  text_ = addAt<CText3D>({title->width() - 10, 3}, "", 0xFFFFFF, 24);
  setAlpha(0);
  setX(std::floor((GameManager::stageWidth - width()) / 2));
}

// Rounded down to whole milliseconds: 4 events give 2250, 7 give 1285. The zero case avoids a
// division by zero.
Duration TextShow3D::interval(size_t count) {
  return count == 0 ? Duration() : Duration(std::floor(kJournalSpan.count() / static_cast<double>(count)));
}

const std::string& TextShow3D::text() const { return text_->htmlText(); }

void TextShow3D::start(const Value& events, Ref<SailingEventShow3D> placer) {
  if (events.empty()) return;
  events_ = events.toList();
  placer_ = std::move(placer);
  interval_ = interval(events_.size());
  step();
}

void TextShow3D::step() {
  next_.cancel();
  if (events_.empty()) return;
  const Value entry = events_.front();
  events_.erase(events_.begin());
  const int kind = entry[1].toInt();
  placer_->show(kind);
  const std::string line = entry[0].toString();
  if (kind == kFog) {
    // Set before the delays, so the voyage's countdown already stands still during the 3.5 seconds
    // until the helm opens.
    SailingScene::getInstance().startHelmBoo = true;
    fogText_ = after(kFogTextDelay, [this, line] {
      show(line);
      helm_ = after(kHelmDelay, [] { SailingScene::getInstance().showHelmPanel(true); });
    });
    return;
  }
  show(line);
  next_ = after(interval_, [this] { step(); });
}

void TextShow3D::show(const std::string& html) {
  // With four events a line follows after 2.25 s, before the old one is due to go; its pending
  // hide would otherwise take the new line away.
  hide_.cancel();
  fade_.cancel();
  Tween::kill(this);
  setAlpha(0);
  text_->setHtmlText(html);
  // Measured after the text is set, since the line may change the height.
  const double restY = GameManager::stageHeight - height() - kAboveBottom;
  setY(restY);
  fade_ = tween(this, kFadeIn, {.alpha = 1});
  // Counted from the start of the fade-in, so the line is fully visible for about two seconds.
  hide_ = after(kShown, [this, restY] { fade_ = tween(this, kFadeOut, {.y = restY + kDrop, .alpha = 0}); });
}

void TextShow3D::dispose() {
  next_.cancel();
  hide_.cancel();
  fogText_.cancel();
  helm_.cancel();
  fade_.cancel();
  CSprite3D::dispose();
  text_ = nullptr;
  events_.clear();
  placer_ = nullptr;
}
