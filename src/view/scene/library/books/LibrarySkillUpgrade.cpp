/*
 * Plays two effects from one atlas, which is opened on first use. Each movie is made when first
 * shown and afterwards only stopped and hidden, until dispose drops them all.
 */
#include "view/scene/library/books/LibrarySkillUpgrade.h"

#include <array>
#include "gpu/movie/Movie3D.h"

#include "gpu/texture/CTextureAtlas.h"

namespace {

constexpr char kEffects[] = "assets/images/effects/library/skillUpgrade";
constexpr int kBallFps = 24;
constexpr int kRingFps = 10;
// From the ring's centre: one ball above it, two below on either side.
constexpr std::array<Point, 3> kBallsAt{{{0, -120}, {-105, 70}, {105, 70}}};

}  // namespace

void LibrarySkillUpgrade::withAtlas(Action then) {
  // Opened once; later calls queue on the same atlas.
  if (!atlas_) atlas_ = CTextureAtlas::open(*this, kEffects);
  atlas_->isOkFun(*this, std::move(then));
}

void LibrarySkillUpgrade::showQiuMovie(bool on) {
  wantBalls_ = on;
  if (!on) {
    for (const auto& ball : balls_) {
      ball->stop();
      ball->setVisible(false);
    }
    return;
  }
  withAtlas([this] {
    // The atlas may become ready after the balls were switched off again, so the latest wish is
    // checked here and not when the call was made.
    if (!wantBalls_) return;
    if (balls_.empty()) {
      for (const Point at : kBallsAt) {
        balls_.push_back(add<Movie3D>(atlas_, kBallFps, at.x, at.y, BlendMode::Add, true, true));
      }
    }
    for (const auto& ball : balls_) {
      ball->setVisible(true);
      ball->play("1/qiu");
    }
  });
}

void LibrarySkillUpgrade::showQuanMovie(bool on) {
  if (!on) {
    if (ring_) {
      ring_->stop();
      ring_->setVisible(false);
    }
    return;
  }
  withAtlas([this] {
    if (!ring_) {
      ring_ = add<Movie3D>(atlas_, kRingFps, 0, 0, BlendMode::Add, true, true);
      // The ring hides itself when its movie ends, so callers need not switch it off. The listener
      // is added once, with the movie.
      listen(ring_, Movie3D::kOver, [this] {
        ring_->stop();
        ring_->setVisible(false);
      });
    }
    ring_->setVisible(true);
    ring_->play("2/quan");
  });
}

bool LibrarySkillUpgrade::ballsShown() const { return !balls_.empty() && balls_.front()->visible(); }

void LibrarySkillUpgrade::dispose() {
  balls_.clear();
  ring_.reset();
  atlas_.reset();
  wantBalls_ = false;
  CSprite3D::dispose();
}
