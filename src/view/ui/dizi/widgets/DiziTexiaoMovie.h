// A disciple's half-length figure, which fades in, with the effect clip that a few heroes have.
#pragma once

#include "ui/base/RSprite.h"

class CSpriteImageCache;
class PMovieClip;

class DiziTexiaoMovie : public RSprite {
 public:
  static constexpr Size kSize{360, 400};

  DiziTexiaoMovie();

  void update(int systemNpcID, const std::string& url);
  void clear();
  const std::string& butsURL() const { return url_; }

 private:
  void hideEffect();

  std::string url_;
  Ref<CSpriteImageCache> figure_;
  Ref<PMovieClip> effect_;
  UniqueHandle fade_;
};
