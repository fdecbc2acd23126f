/*
 * Draws the stage in a Qt window with an OpenGL context and hands the window's events to
 * `WindowInput`. Building the surface creates the native window and the context before the draw
 * step joins the loop. On each frame the surface first follows the text focus, then draws if the
 * renderer asks for a frame. `view()` places the picture, and its inverse takes pointer positions
 * back to the stage.
 */
#include "platform/window/Window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QOpenGLContext>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/QtBridge.h"
#include "platform/display/HandCursor.h"
#include "platform/display/Stage.h"
#include "platform/render/GlBackend.h"
#include "platform/render/StageRenderer.h"
#include "platform/window/WindowInput.h"

namespace {

constexpr uint32_t kLetterboxColor = 0x000000;

// The window that the static `setCursorVisible` reaches. It is cleared before `surface_` is
// destroyed, so it does not outlive the window.
QWindow* openWindow = nullptr;

QSurfaceFormat surfaceFormat() {
  QSurfaceFormat format;
  format.setVersion(2, 0);
  // Lets the driver report a lost context, so that `makeCurrent` fails in `draw()` and a new one
  // is made.
  format.setOption(QSurfaceFormat::ResetNotification);
  format.setSwapInterval(0);  // The loop paces the frames, and must not be held up.
  return format;
}

void tellStage(EventType<> type) {
  Loop::turn([type] { Stage::get().emit(type); });
}

}  // namespace

class Window::Surface : public QWindow {
 public:
  explicit Surface(const WindowOptions& options) {
    setSurfaceType(OpenGLSurface);
    setFormat(surfaceFormat());
    setTitle(toQString(options.title));
    // Options are in device pixels, but Qt sizes windows in its own units: at a ratio of 2,
    // 1024x768 becomes 512x384, while the stage still gets 1024x768.
    resize(QSize(options.width, options.height) / devicePixelRatio());
    // Creates the native window, so the surface type and format must be set by now.
    requireGl();
    Stage::get().resize(options.width, options.height);

    frames_ = Loop::eachFrame(Loop::FrameStep::Draw, [this] {
      input_.followFocus();
      draw();
    });
    connect(this, &QWindow::windowStateChanged, this, [this] { followBackground(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { followBackground(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [] {
      tellStage(QGuiApplication::inputMethod()->isVisible() ? Stage::kSoftKeyboardShown : Stage::kSoftKeyboardHidden);
    });
    options.fullScreen ? showFullScreen() : showNormal();
  }

  ~Surface() override {
    // The frame job and the window's own signals hold `this`, so they end before the members do.
    frames_->cancel();
    disconnect(this);
    context_->makeCurrent(this);
  }

  int framesDrawn() const { return framesDrawn_; }

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close:
        // Qt must not close the window by itself: the stage decides what a request to close leads
        // to.
        event->ignore();
        Stage::get().closeRequested();
        return true;
      case QEvent::Expose:
      case QEvent::Resize: renderer_.invalidate(); break;
      default: break;
    }
    // `view()` counts device pixels but events use Qt's units, hence the division. It is set again
    // before each event, as the size or the ratio may have changed.
    input_.setView(view().then(Matrix::scaling(1 / devicePixelRatio(), 1 / devicePixelRatio())));
    return input_.handle(*event) || QWindow::event(event);
  }

 private:
  QSize pixelSize() const { return size() * devicePixelRatio(); }

  // From the stage to the window's pixels: as large as fits, in the middle.
  Matrix view() const {
    const QSizeF stage(Stage::get().stageWidth(), Stage::get().stageHeight());
    const QSizeF room = pixelSize();
    // A 1024x768 stage in 1920x1080 gets min(1.875, 1.40625) = 1.40625, so the picture is
    // 1440x1080 with 240 pixels free on either side.
    const double scale = std::min(room.width() / stage.width(), room.height() / stage.height());
    const QSizeF margin = (room - stage * scale) / 2;
    return {scale, 0, 0, scale, std::floor(margin.width()), std::floor(margin.height())};
  }

  // The toolkit aborts on some machines without GL, and merely fails on others.
  void requireGl() {
    static constexpr auto fail = [] {
      Log::line("Velmora needs OpenGL 2 or OpenGL ES 2: install a graphics driver, such as libgl1-mesa-dri.");
      std::_Exit(EXIT_FAILURE);
    };
    // While the window and context are made, a fatal toolkit message ends in `fail` and other
    // messages are dropped. The former handler comes back once both exist.
    const QtMessageHandler former =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
          if (type == QtFatalMsg) fail();
        });
    create();
    if (!createContext()) fail();
    qInstallMessageHandler(former);
  }

  bool createContext() {
    // The backend goes before the context it was made in. After a failure it stays null, which
    // makes `draw()` try again on a later frame.
    backend_.reset();
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(requestedFormat());
    if (!context_->create() || !context_->makeCurrent(this)) return false;
    backend_ = std::make_unique<GlBackend>();
    return true;
  }

  // The hand over what asks for it; the arrow elsewhere. A hidden pointer stays hidden.
  void followCursor() {
    const bool hand = HandCursor::shown();
    if (hand == handShown_ || cursor().shape() == Qt::BlankCursor) return;
    handShown_ = hand;
    setCursor(QCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor));
  }

  void draw() {
    followCursor();
    if (!isExposed() || pixelSize().isEmpty() || !renderer_.needsFrame()) return;
    // A lost context is replaced, and the textures fill themselves again from their buffers.
    if (!(backend_ && context_->makeCurrent(this)) && !createContext()) return;
    const Stage& stage = Stage::get();
    const Rect picture = nearestPixels(view().map(Rect(0, 0, stage.stageWidth(), stage.stageHeight())));
    // When the picture leaves bars, the clear paints them and the stage's background is drawn as a
    // rectangle. Otherwise the clear itself is the background.
    const bool letterboxed = picture.size() != Size(pixelSize().width(), pixelSize().height());
    backend_->beginFrame(pixelSize(), letterboxed ? kLetterboxColor : stage.backgroundColor());
    if (letterboxed) {
      backend_->draw({.source = picture,
                      .transform = Matrix::translation(picture.x, picture.y),
                      .color = ColorTransform::tint(stage.backgroundColor())});
    }
    renderer_.drawFrame(*backend_, view());
    backend_->endFrame();
    context_->swapBuffers(this);
    ++framesDrawn_;
    // Some drivers give the buffer its new size only with a swap, so that frame was cut off.
    if (std::exchange(drawnSize_, pixelSize()) != pixelSize()) renderer_.invalidate();
  }

  // Merely losing the keyboard to another window does not count.
  void followBackground() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool hidden = windowStates().testFlag(Qt::WindowMinimized) || state == Qt::ApplicationSuspended ||
                        state == Qt::ApplicationHidden;
    // Both signals can report one change, so the stage is told only when the combined state flips.
    if (std::exchange(inBackground_, hidden) != hidden) tellStage(hidden ? Stage::kDeactivate : Stage::kActivate);
  }

  // Members are destroyed in reverse order, so the renderer and backend go while the context still
  // exists. The destructor makes it current for them.
  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<GlBackend> backend_;
  StageRenderer renderer_;
  WindowInput input_;
  std::shared_ptr<Job> frames_;
  // Starts as an invalid size, so the first frame counts as a change of size and asks for another.
  QSize drawnSize_;
  bool inBackground_ = false;
  bool handShown_ = false;
  int framesDrawn_ = 0;
};

Window::Window(const WindowOptions& options) : surface_(std::make_unique<Surface>(options)) {
  openWindow = surface_.get();
}

Window::~Window() { openWindow = nullptr; }

void Window::setCursorVisible(bool visible) {
  if (openWindow) openWindow->setCursor(QCursor(visible ? Qt::ArrowCursor : Qt::BlankCursor));
}

int Window::framesDrawn() const { return surface_->framesDrawn(); }
