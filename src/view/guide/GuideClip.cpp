/*
 * Plays a tutorial clip over the game and lays translated texts over the ones drawn in it. The
 * clip stands on its first frame while the overlay fades in, then plays, and each frame runs
 * translate before watchForEnd. At the last frame the callback stops and the overlay waits for a
 * tap or, for one label, closes by itself.
 */
#include "view/guide/GuideClip.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "platform/movie/MovieClip.h"
#include "view/guide/GuideSystemData.h"

namespace {

constexpr std::string_view kTextLabel = "txt_";
constexpr std::string_view kSelfClosingLabel = "index_1";
constexpr Duration kSelfClosingDelay = 2s;
constexpr double kFontSize = 30;

}  // namespace

GuideClip::GuideClip(Ref<MovieClip> clip, int pointID, Action onClosed)
    : GuideOverlay(std::move(onClosed)), clip_(std::move(clip)), pointID_(pointID) {
  graphics().fillRect(StageArea::whole(), 0, 0);
  addChild(clip_, {GameManager::offsetX, GameManager::offsetY})->stop();
  // The callback starts only after the fade, so the first frame's text is replaced here.
  translate();
  fadeIn([this] {
    // Makes the clip halt at its end, the frame that watchForEnd looks for.
    clip_->stopAtFrame(clip_->totalFrames());
    clip_->play();
    // Held where it stood while the overlay stands aside, so that none of it plays unseen.
    frames_ = onFrame([this] {
      if (!visible()) return clip_->stop();
      if (!clip_->isPlaying() && clip_->currentFrame() < clip_->totalFrames()) clip_->play();
      translate();
      watchForEnd();
    });
  });
}

// A frame labelled "txt_N" brings a text field of that name, which stands in for the point's Nth text.
void GuideClip::translate() {
  const std::string label = clip_->currentFrameLabel();
  const size_t mark = label.find(kTextLabel);
  const auto field = mark == std::string::npos ? nullptr : clip_->childByName(label).as<TextField>();
  // The label stays on the same field, whose translation is already up.
  if (field && field == original_) return;
  // The old text goes when another field takes over or the clip has dropped its field. On a frame
  // without a text label, it stays as long as the field does.
  if (translation_ && (field || original_->parent() != clip_.get())) std::exchange(translation_, nullptr)->discard();
  if (!field) return;

  // The number is what follows the mark: "txt_3" asks for text 3.
  const uint32_t text = GuideSystemData::explanationText(pointID_, std::atoi(label.c_str() + mark + kTextLabel.size()));
  original_ = field;
  // Hidden, not removed, as its parent later tells whether the clip still shows it.
  original_->setVisible(false);
  translation_ =
      RTextField::label(field->position(), Lan::t(text),
                        {.color = field->format().color, .size = kFontSize, .width = field->width(), .wrap = true});
  // Takes the field's own place in the order, so what covered the field covers the translation.
  clip_->addChildAt(translation_, clip_->childIndex(field));
}

void GuideClip::watchForEnd() {
  if (clip_->currentFrame() < clip_->totalFrames()) return;
  // Without this, awaitTap would run again at every frame that the clip rests on its end.
  frames_.cancel();
  awaitTap();
  if (clip_->currentFrameLabel() == kSelfClosingLabel) after(kSelfClosingDelay, [this] { close(); });
}
