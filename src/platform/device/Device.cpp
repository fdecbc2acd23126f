/*
 * Connects the client to the desktop through Qt and D-Bus. One shared State holds the observer,
 * the keep-awake wish and the test settings. Under the stepped clock the calls still update that
 * state and notify the observer, but neither a browser nor the screen saver is touched.
 */
#include "platform/device/Device.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

#include "platform/base/Loop.h"
#include "platform/base/Ref.h"
#include "platform/data/Digest.h"
#include "platform/data/QtBridge.h"

namespace {

struct State {
  std::function<void(const std::string&)> urlObserver;
  bool keepAwake = false;
  bool browserMissing = false;
  std::string description = "Linux " + QSysInfo::kernelVersion().toStdString();
};

State& state() { return singleton<State>(); }

// The screen saver stays off for as long as the connection that asked is open.
void inhibitScreenSaver(bool inhibit) {
  // Asking and releasing share this name, so closing the connection is enough and no cookie from
  // the reply has to be kept.
  const QString connection = "keep-awake";
  if (!inhibit) return QDBusConnection::disconnectFromBus(connection);
  const QString service = "org.freedesktop.ScreenSaver";
  QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
  call << "Velmora" << "A game is running";
  QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(call);
}

}  // namespace

namespace Device {

bool openUrl(const std::string& url) {
  const QStringList schemes = {"http", "https", "mailto", "itms-apps", "itms-services", "market"};
  const QUrl address(toQString(url).trimmed());
  if (!address.isValid() || !schemes.contains(address.scheme())) return false;
  // Reported before the launch, so the observer also sees an address that then fails to open.
  reportUrl(url);
  if (Loop::isStepped()) return !state().browserMissing;
  return QDesktopServices::openUrl(address);
}

void setBrowserMissing(bool missing) { state().browserMissing = missing; }

void observeUrls(std::function<void(const std::string&)> observer) { state().urlObserver = std::move(observer); }

void reportUrl(const std::string& url) {
  if (state().urlObserver) state().urlObserver(url);
}

void setKeepAwake(bool awake) {
  // The wish is stored first, so keepAwake() reports it even where nothing is sent. Repeating the
  // same value leaves the bus alone.
  if (std::exchange(state().keepAwake, awake) == awake || Loop::isStepped()) return;
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) inhibitScreenSaver(awake);
}

bool keepAwake() { return state().keepAwake; }

std::string systemDescription() { return state().description; }
void setSystemDescription(std::string description) { state().description = std::move(description); }

double screenDensity() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->physicalDotsPerInch() : 0;
}

// Computed afresh from the machine's id and host name, so renaming the host changes the result.
std::string identifier() {
  return md5Hex("Velmora " + (QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8()).toStdString());
}

}  // namespace Device
