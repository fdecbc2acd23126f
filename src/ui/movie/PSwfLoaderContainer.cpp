/*
 * Shows one movie file at a time; update discards the clip on display, then starts the next load,
 * whose result becomes the new child.
 */
#include "ui/movie/PSwfLoaderContainer.h"

#include "platform/movie/MovieClip.h"
#include "ui/movie/PSwfLoader.h"

PSwfLoaderContainer::PSwfLoaderContainer(const std::string& path, Action onLoaded, Action onError) {
  update(path, std::move(onLoaded), std::move(onError));
}

void PSwfLoaderContainer::dispose() {
  clip_.reset();
  RSprite::dispose();
}

void PSwfLoaderContainer::update(const std::string& path, Action onLoaded, Action onError, bool fromStore) {
  if (clip_) std::exchange(clip_, nullptr)->discard();
  const auto show = [this, onLoaded = std::move(onLoaded)](Ref<MovieClip> clip) {
    clip_ = addChild(clip);
    // Called after clip_ is set, so the handler can already use mc().
    if (onLoaded) onLoaded();
  };
  // load_ keeps the handle of the latest load only.
  load_ = PSwfLoader::load(*this, path, show, std::move(onError), {.store = fromStore, .languageFolder = true});
}
