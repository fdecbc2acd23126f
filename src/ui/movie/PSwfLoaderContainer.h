// A container that loads one movie file and shows it, playing for as long as it is there.
#pragma once

#include "ui/base/RSprite.h"

class MovieClip;

class PSwfLoaderContainer : public RSprite {
 public:
  explicit PSwfLoaderContainer(const std::string& path, Action onLoaded = {}, Action onError = {});

  void dispose() override;

  // Takes the old movie away at once.
  void update(const std::string& path, Action onLoaded = {}, Action onError = {}, bool fromStore = true);
  // Empty until the movie has arrived.
  const Ref<MovieClip>& mc() const { return clip_; }

 private:
  Ref<MovieClip> clip_;
  UniqueHandle load_;
};
