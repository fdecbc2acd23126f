#include "view/ui/forge/forging/ForgingMovieChuizi.h"

#include "platform/movie/MovieClip.h"
#include "ui/movie/PMovieTeXiao.h"
#include "view/ui/BasicUI.h"

namespace {

constexpr Point kHammer{(BasicUI::size.width - 550) / 2 + 25, (BasicUI::size.height - 560) / 2 + 75};
constexpr int kLandingFrame = 4;
constexpr Duration kLoadingPatience = 5s;
constexpr double kShadeAlpha = 0.3;  // The forge waits for the strikes: it shows as dimmed, not as ready for taps.

}  // namespace

ForgingMovieChuizi::ForgingMovieChuizi(int strikes, Action onStrike, Action onComplete) {
  graphics().fillRect({0, 0, BasicUI::size.width, BasicUI::size.height}, 0, kShadeAlpha);
  const Action finish = [=, this] {
    discard();
    onComplete();
  };
  const auto hammer = add<PMovieTeXiao>("chuiji", kHammer.x, kHammer.y, strikes, finish, true);
  onFrame([=, left = strikes]() mutable {
    if (hammer->getMC() && hammer->getMC()->currentFrame() == kLandingFrame && left-- > 0) onStrike();
  });
  // A clip that never arrives must not leave the window blocked.
  after(kLoadingPatience, [=] {
    if (!hammer->getMC()) finish();
  });
}
