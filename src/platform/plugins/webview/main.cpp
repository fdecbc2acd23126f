// velmora-webview WINDOW X Y WIDTH HEIGHT: shows the address given on standard input inside that window, until
// standard input closes. Reports "location URL", "loaded" and "error" on standard output, one to a line.
#include <QApplication>
#include <QSocketNotifier>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>
#include <iostream>

namespace {

constexpr const char* kEngineFlags =
    " --disable-background-networking --disable-component-update --disable-domain-reliability --no-pings";

void report(const std::string& line) { std::cout << line << std::endl; }

void reportLoading(const QWebEngineLoadingInfo& info) {
  if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) report("loaded");
  if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus) report("error");
}

// Only X11 lets one process put a window inside another's; elsewhere the page gets a window of its own.
void place(QWidget& view, WId parent, const QRect& viewport) {
  const qreal ratio = view.devicePixelRatioF();
  view.winId();
  if (parent != 0 && QGuiApplication::platformName() == "xcb")
    view.windowHandle()->setParent(QWindow::fromWinId(parent));
  view.setGeometry({viewport.topLeft() / ratio, viewport.size() / ratio});
}

}  // namespace

int main(int argc, char** argv) {
  std::string url;
  if (argc != 6 || !std::getline(std::cin, url)) return 2;
  const WId parent = std::strtoull(argv[1], nullptr, 10);
  const QRect viewport(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));

  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + kEngineFlags);
  QApplication application(argc, argv);
  QSocketNotifier clientGone(0, QSocketNotifier::Read);
  QObject::connect(&clientGone, &QSocketNotifier::activated, &application, &QApplication::quit);

  QWebEngineView view;
  view.setContextMenuPolicy(Qt::NoContextMenu);
  QObject::connect(view.page(), &QWebEnginePage::loadingChanged, reportLoading);
  QObject::connect(&view, &QWebEngineView::urlChanged,
                   [](const QUrl& location) { report("location " + location.toEncoded().toStdString()); });
  view.load(QUrl::fromEncoded(QByteArray::fromStdString(url)));
  place(view, parent, viewport);
  view.show();
  view.windowHandle()->requestActivate();  // A window inside another gets no keys unless it asks.
  return QApplication::exec();
}
