/*
 * Shows a disciple's figure, which fades in when loaded, with an endless effect for the few ids in
 * the table.
 */
#include "view/ui/dizi/widgets/DiziTexiaoMovie.h"

#include "platform/data/Strings.h"
#include "ui/icon/FadeIn.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/movie/PMovieClip.h"

namespace {

struct Effect {
  int systemNpcID;
  bool inFront;
};

constexpr Effect kEffects[] = {{5005001, false}, {5005013, false}, {5005008, true}};
constexpr int kEndless = 0;

}  // namespace

DiziTexiaoMovie::DiziTexiaoMovie() {
  figure_ = add<CSpriteImageCache>("", [this] { fade_ = fadeIn(*figure_); });
}

void DiziTexiaoMovie::update(int systemNpcID, const std::string& url) {
  figure_->setVisible(true);
  // The same address neither reloads nor fades again; the figure just becomes visible, as after
  // clear().
  if (url != url_) {
    url_ = url;
    fade_.cancel();
    figure_->setAlpha(0);
    figure_->update(url);
  }

  // Hidden first, since a disciple without an entry in the table would otherwise keep the last
  // one's effect.
  hideEffect();
  for (const Effect& effect : kEffects) {
    if (effect.systemNpcID != systemNpcID) continue;
    if (!effect_) effect_ = add<PMovieClip>("");
    effect_->update(concat("assets/images/swf/texiao/dizi/", systemNpcID, ".swf"), 0, 0, kEndless, {}, true);
    effect_->setVisible(true);
    // With two children, index 1 puts the effect in front of the figure and 0 behind it.
    setChildIndex(effect_, effect.inFront ? 1 : 0);
  }
}

void DiziTexiaoMovie::clear() {
  hideEffect();
  figure_->setVisible(false);
}

void DiziTexiaoMovie::hideEffect() {
  if (!effect_) return;
  effect_->stop();
  effect_->setVisible(false);
}
