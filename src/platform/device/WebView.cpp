/*
 * Runs the page in a helper process and turns the lines it prints into events. `load` lets go of
 * the earlier helper, then starts one with the window's id and the page's rectangle as arguments
 * and the address on its standard input. Each line comes back in a later turn to `handleReport`,
 * which hears of a helper that ends or fails to start as an error.
 */
#include "platform/device/WebView.h"

#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

#include "platform/base/Loop.h"
#include "platform/data/QtBridge.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace {

// The game's window and the viewport within it, where the stage is scaled to fit and centred.
QStringList placeOf(const Rect& viewport) {
  WId parent = 0;
  Rect area = viewport;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (!window->isVisible()) continue;
    const QSizeF room = QSizeF(window->size()) * window->devicePixelRatio();
    const Size stage(Stage::get().stageWidth(), Stage::get().stageHeight());
    // The smaller ratio fits the whole stage: a window of 1920 by 1200 and a stage of 960 by 640
    // give 1.875 and a margin of 60 by 0, so a viewport at x 100 lands at 247.5, sent as 248.
    const double scale = std::min(room.width() / stage.width, room.height() / stage.height);
    const Point margin((room.width() - stage.width * scale) / 2, (room.height() - stage.height * scale) / 2);
    parent = window->winId();
    area = Matrix::scaling(scale, scale).map(viewport).translated(margin);
  }
  QStringList place = {QString::number(parent)};
  for (const double number : {area.x, area.y, area.width, area.height}) place << QString::number(qRound(number));
  return place;
}

}  // namespace

void WebView::load(const std::string& url) {
  browser_.cancel();
  location_ = url;
  const QUrl address(toQString(url));
  if (address.scheme() != "http" && address.scheme() != "https") return Loop::post(guard([this] { emit(kError); }));
  Device::reportUrl(url);
  if (!Loop::isStepped()) startBrowser(address.toEncoded().toStdString());
}

void WebView::startBrowser(const std::string& url) {
  auto* process = new QProcess;
  const auto report = [this](const std::string& line) { Loop::post(guard([this, line] { handleReport(line); })); };
  QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process, report] {
    while (process->canReadLine()) report(process->readLine().trimmed().toStdString());
  });
  QObject::connect(process, &QProcess::finished, process, [report] { report("error"); });
  // Only a failed start is reported here, as `finished` never follows it; a crash raises both
  // signals and would count twice.
  QObject::connect(process, &QProcess::errorOccurred, process, [report](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) report("error");
  });
  browser_ = onDispose([process] {
    // Disconnected first, so that the kill is not reported as an error. The object outlives this
    // call until the process has ended, since deleting it while the process runs would block.
    QObject::disconnect(process, nullptr, process, nullptr);
    if (process->state() == QProcess::NotRunning) return process->deleteLater();
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
  });

  process->setStandardErrorFile(QProcess::nullDevice());
  process->start(QCoreApplication::applicationDirPath() + "/velmora-webview", placeOf(viewport_));
  // The address may carry a token, so it stays off the command line.
  process->write(toQByteArray(url + "\n"));
}

void WebView::handleReport(const std::string& line) {
  constexpr std::string_view kLocation = "location ";
  if (line.starts_with(kLocation)) {
    location_ = line.substr(kLocation.size());
    emit(kLocationChange, location_);
  } else if (line == "loaded") {
    emit(Events::kComplete);
  } else if (line == "error") {
    emit(kError);
  }
}
