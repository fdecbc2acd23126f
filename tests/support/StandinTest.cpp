#include "support/StandinTest.h"

#include <cmath>

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "support/Paths.h"

Value json(std::string_view text) { return *Json::parseLenient(text); }

void runClockTo(int secondOfDay) {
  const int64_t now = static_cast<int64_t>(std::floor(Loop::wallClock() / 1000.0));
  const int64_t wait = ((secondOfDay - now % 86400) % 86400 + 86400) % 86400;
  Loop::advance(std::chrono::seconds(wait));
}

StandinTest::StandinTest()
    : server({.sampleFolder = sourceFolder() + "/sample", .contentFolder = buildFolder() + "/content/server"}) {
  Loop::setPeerProbe({[this] { return server.hangingCalls(); }, [this] { return server.hasBytesInFlight(); }});
  ConfigManager::settings() = Settings::parse(server.settings());
  ConfigManager::serverURL = split(ConfigManager::settings().centreUrl, "/")[2];
  PHPServer::getInstance().init();
}

StandinTest::~StandinTest() { Loop::setPeerProbe({}); }

Value::List StandinTest::sent(const std::string& name) const {
  Value::List found;
  for (const standin::Exchange& exchange : server.traffic()) {
    if (exchange.name == name) found.push_back(exchange.args);
  }
  return found;
}
