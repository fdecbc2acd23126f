/*
 * Keeps one shared overlay up while openings are outstanding. show() raises a count and builds the
 * overlay on the first; close() lowers it and leaves the clearing of count, timer and overlay to
 * forceClose(). send() pairs one opening with the end of a server call.
 */
#include "ui/message/RCircleLoading.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/display/Graphics.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"
#include "server/PHPServer.h"
#include "ui/base/RSprite.h"

namespace {

constexpr char kSpinnerFile[] = "circle_loading_mc.swf";
constexpr auto kSafetyDelay = 5s;

// From the application package, and at once: the indicator also shows before the assets are there.
Ref<MovieFile> readSpinner() {
  const Bytes bytes = Files::read(Folders::package() + "/" + kSpinnerFile).value_or(Bytes());
  if (const auto file = MovieFile::decode(bytes, kSpinnerFile)) return *file;
  Log::problem(Problem::MissingAsset, kSpinnerFile);
  return nullptr;
}

struct Indicator {
  // Read once, with the singleton; where it is null, the overlay goes without a spinner.
  Ref<MovieFile> spinner = readSpinner();
  Weak<RSprite> overlay;
  int openings = 0;
  UniqueHandle safetyClose;
};

Indicator& indicator() { return singleton<Indicator>(); }

Ref<RSprite> makeOverlay(const std::string& message, double alpha, bool showSpinner) {
  const Rect screen = StageArea::whole();
  const auto overlay = make<RSprite>(true);
  overlay->setMouseChildren(false, InputOff::kShowOnly);
  overlay->graphics().fillRect(screen, 0, alpha);
  // The spinner's height is added even when it is hidden.
  Point below = screen.center() + Point(0, 10);
  if (indicator().spinner) {
    const auto spinner = overlay->addChild(indicator().spinner->createClip(), screen.center());
    spinner->setVisible(showSpinner);
    below.y += spinner->height();
  }
  if (!message.empty()) overlay->addLabel(below, message, {.color = 0xFFF1D4, .align = TextAlign::Center});
  return overlay;
}

}  // namespace

namespace RCircleLoading {

void send(const std::string& command, const Value::List& params, CallHandlers handlers) {
  showAlpha();
  // The caller's handler is moved into the new one before being replaced, and runs after the
  // close, so it may open the indicator again.
  handlers.ended = [ended = std::move(handlers.ended)] {
    close();
    if (ended) ended();
  };
  PHPServer::getInstance().sendData(command, params, std::move(handlers));
}

void show(const std::string& message, double alpha, bool isShowMovie) {
  Indicator& state = indicator();
  // Restarted by each opening: with openings at 0 s and 3 s, the forced close comes at 8 s, though
  // both still count.
  state.safetyClose = Loop::forever().after(kSafetyDelay, forceClose);
  if (state.openings++ == 0) state.overlay = GameManager::lodingBox->addChild(makeOverlay(message, alpha, isShowMovie));
}

void showAlpha() { show({}, 0); }

void close() {
  // Two openings need two closes. One too many gives -1, which forceClose() resets to 0, so the
  // next show() still builds an overlay.
  if (--indicator().openings <= 0) forceClose();
}

void forceClose() {
  Indicator& state = indicator();
  state.openings = 0;
  state.safetyClose.cancel();
  if (state.overlay) state.overlay->discard();
  state.overlay.reset();
}

bool isShown() { return indicator().openings > 0; }

}  // namespace RCircleLoading
