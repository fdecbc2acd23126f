#include "support/StandinTest.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "platform/base/Loop.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "support/Paths.h"

Value json(std::string_view text) { return *Json::parseLenient(text); }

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
