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

// `veteran` refers to a player inside `world`, which is declared first and so exists by then.
SampleVeteranTest::SampleVeteranTest()
    : world(sourceFolder() + "/sample", "veteran", {}), veteran(*world.findPlayer("veteran")) {}

Value SampleVeteranTest::ask(const std::string& name, const Value& args) {
  Value call = Value::list({veteran.id()});
  for (const Value& arg : args) call.push(arg);
  return world.answer(name, call, veteran).value();
}

int SampleVeteranTest::held(int itemId) const {
  const std::string stack = veteran.find("items", "sys_matter_id", itemId);
  return stack.empty() ? 0 : veteran.get(stack + ".own_num").toInt();
}

void runClockTo(int secondOfDay) {
  const int64_t now = static_cast<int64_t>(std::floor(Loop::wallClock() / 1000.0));
  // From 23:00 to 01:00 the difference is 3600 - 82800 = -79200, which wraps to a wait of 7200
  // seconds. If that second is now, the wait is 0.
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

// The probe's functions hold `this`, so they go before the server does.
StandinTest::~StandinTest() { Loop::setPeerProbe({}); }

Value::List StandinTest::sent(const std::string& name) const {
  Value::List found;
  for (const standin::Exchange& exchange : server.traffic()) {
    if (exchange.name == name) found.push_back(exchange.args);
  }
  return found;
}
