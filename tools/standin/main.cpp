// velmora-standin: runs the stand-in services until it is stopped.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <fstream>

#include "platform/data/Json.h"
#include "standin/Standin.h"
#include "standin/World.h"

namespace {

// QSaveFile writes to a temporary file and puts it in place on commit, so a client reading the
// path never meets half a file. The conditions run in order: a failed open or write skips the
// commit, and an earlier settings file stays as it was.
void writeSettings(const QString& path, const Value& settings) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(Json::stringify(settings, 2).c_str()) < 0 || !file.commit()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Stand-ins for the game's servers, on loopback.");
  parser.addHelpOption();
  parser.addOptions({
      {"sample", "The sample folder.", "folder", "sample"},
      {"content", "What the content server serves.", "folder"},
      {"settings", "Where to write the client's settings file, once the services listen.", "file", "settings.json"},
      {"state", "Where to keep the players between runs.", "file"},
      {"player", "Whom a login becomes: new or veteran.", "name", "new"},
      {"log", "Where to list the remote calls as they come.", "file"},
      {"tournament", "Also open the second gateway and push socket."},
  });
  // Ends the process itself after printing help or on an unknown option, so neither case starts a
  // service.
  parser.process(application);

  try {
    standin::Standin services({.sampleFolder = parser.value("sample").toStdString(),
                               .contentFolder = parser.value("content").toStdString(),
                               .player = parser.value("player").toStdString(),
                               .stateFile = parser.value("state").toStdString(),
                               .tournament = parser.isSet("tournament"),
                               .keepTraffic = false});
    std::ofstream log(parser.value("log").toStdString());
    services.intercept([&log](const std::string& name, Value& envelope) {
      // std::endl flushes after each call, so the log can be followed while the services run. If
      // the file could not be opened, the stream drops the writes and the calls go on.
      log << name << ' ' << envelope["result"].toInt() << std::endl;
      return std::nullopt;
    });
    writeSettings(parser.value("settings"), services.settings());
    // Runs inside the try block so that services and log, which the hook uses by reference, stay
    // alive as long as the event loop.
    return QCoreApplication::exec();
  } catch (const std::exception& error) {
    // A failure to start the services or to write the settings ends here, as a log line and exit
    // status 1.
    standin::logLine(error.what());
    return 1;
  }
}
