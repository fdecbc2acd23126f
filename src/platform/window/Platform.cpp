/*
 * Starts the Qt application, without a display if the caller allows that, and measures the screen.
 */
#include "platform/window/Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/device/Memory.h"

namespace {

// The toolkit's own way of reporting a display that it cannot open is a page of text and an abort.
void failWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  // While this handler is in place, messages short of fatal are dropped.
  if (type != QtFatalMsg) return;
  Log::line("Velmora cannot open a display: start it from a graphical desktop, or set DISPLAY.");
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

Platform::Platform(int& argc, char** argv, Display display) {
  Memory::shareOneHeap();
  // Set before the application is made, since Qt picks its platform plugin then.
  if (display == Display::Optional && qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QtMessageHandler former = qInstallMessageHandler(failWithoutDisplay);
  application_ = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(former);
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

Platform::~Platform() = default;

Size Platform::screenSize() {
  const QScreen* const screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // Qt measures in device-independent pixels: 1280 by 720 at a ratio of 2 gives 2560 by 1440.
  const QSize size = screen->availableSize() * screen->devicePixelRatio();
  return {size.width(), size.height()};
}
