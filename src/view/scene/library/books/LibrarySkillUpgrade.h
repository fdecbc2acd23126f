// The library's break-through effects on the GPU layer: three light balls while the chosen skill waits for its
// break-through, and a golden ring when it breaks through. One layer for the whole run; its dispose frees the effects,
// and the next one loads them again.
#pragma once

#include "gpu/base/CSprite3D.h"

class CTextureAtlas;
class Movie3D;

class LibrarySkillUpgrade : public CSprite3D {
 public:
  static LibrarySkillUpgrade& getInstance() { return singleton<LibrarySkillUpgrade>(); }

  void showQiuMovie(bool on);
  void showQuanMovie(bool on);
  void dispose() override;

  bool ballsShown() const;

 private:
  void withAtlas(Action then);

  Ref<CTextureAtlas> atlas_;
  std::vector<Ref<Movie3D>> balls_;
  Ref<Movie3D> ring_;
  bool wantBalls_ = false;
};
