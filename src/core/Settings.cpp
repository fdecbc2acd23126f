/*
 * Turns a JSON settings file into a Settings object, or throws a SettingsError that says what is
 * wrong. read() loads and decodes the file, then parse() hands each key's value to the reader that
 * readers() lists for it. A reader checks and stores one setting, and parse() puts the key's name
 * before its message. A new setting needs a row in that table as well as its field, because an
 * unlisted key is refused.
 */
#include "core/Settings.h"

#include <algorithm>
#include <functional>
#include <map>

#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/io/Files.h"

namespace {

// Reads one key's value into its field, or throws.
using Reader = std::function<void(Settings&, const Value&)>;

// The text must read on from the key's name, as in: "pushPort" must be a whole number from 1 to
// 65535.
void require(bool holds, const std::string& wanted) {
  if (!holds) throw SettingsError("must be " + wanted);
}

// The pointer to member lets one function serve all int settings. The lambda copies it and the
// limits, since it runs after this call has returned. Both limits are themselves allowed.
Reader number(int Settings::* field, int lowest, int highest) {
  return [=](Settings& settings, const Value& value) {
    // Comparing with the value's own integer form refuses fractions: 1.5 becomes 1, which is not
    // equal.
    require(value == Value(value.toInt()) && value.toInt() >= lowest && value.toInt() <= highest,
            concat("a whole number from ", lowest, " to ", highest));
    settings.*field = value.toInt();
  };
}

Reader flag(bool Settings::* field) {
  return [=](Settings& settings, const Value& value) {
    require(value.isBool(), "true or false");
    settings.*field = value.toBool();
  };
}

Reader text(std::string Settings::* field) {
  return [=](Settings& settings, const Value& value) {
    require(value.isString(), "a text");
    settings.*field = value.toString();
  };
}

Reader address(std::string Settings::* field) {
  return [=](Settings& settings, const Value& value) {
    const std::string url = value.toString();
    require(url.starts_with("http://") || url.starts_with("https://"), "an http:// or https:// address");
    settings.*field = url;
  };
}

Reader baseAddress(std::string Settings::* field) {
  return [=](Settings& settings, const Value& value) {
    // Checks the scheme and stores the field first; then a missing closing slash is added, so an
    // address ending in /game ends in /game/ and file names can be appended directly.
    address(field)(settings, value);
    if (!(settings.*field).ends_with('/')) settings.*field += '/';
  };
}

void readDevice(Settings& settings, const Value& value) {
  // The numbers match DeviceFamily in ConfigManager.h; keep them in step.
  static const std::map<std::string, int> kDevices = {{"desktop", 0}, {"ios", 1}, {"android", 2}};
  // Must come before at(), whose own exception is not a SettingsError and would pass through
  // parse() without the key's name.
  require(kDevices.contains(value.toString()), "\"desktop\", \"ios\" or \"android\"");
  settings.device = kDevices.at(value.toString());
}

void readVersion(Settings& settings, const Value& value) {
  const std::vector<int> parts = splitInts(value.toString(), ".");
  // The parsed numbers must join to the same text again: "1.02.3" is refused because it comes back
  // as "1.2.3", and "1.2" because it has two parts.
  require(parts.size() == 3 && join(parts, ".") == value.toString(), "three numbers joined by points");
  settings.version = value.toString();
}

void readKeyDigits(Settings& settings, const Value& value) {
  // Stored before the check. When that throws, parse() gives up the whole object, so a wrong value
  // does not reach the caller.
  settings.weiboKeyDigits = value.toString();
  require(std::ranges::is_permutation(settings.weiboKeyDigits, std::string_view("0123456789")),
          "each of the ten digits once");
}

void readTestEndpoints(Settings& settings, const Value& value) {
  require(value.isObject(), "an object");
  for (const auto& [code, addresses] : value.entries()) {
    // Each entry goes through the full parser, so both addresses are required, checked and given
    // their closing slash. Other settings in it are checked too, then dropped. An error names both
    // levels: "testEndpoints" "centreUrl" is missing.
    const Settings set = Settings::parse(addresses);
    settings.testEndpoints[toInt(code)] = {set.contentUrl, set.centreUrl};
  }
}

const std::map<std::string, Reader>& readers() {
  static const std::map<std::string, Reader> kReaders = {
      {"edition", number(&Settings::edition, 0, 999)},
      {"area", number(&Settings::area, 0, 3)},
      {"device", readDevice},
      {"subType", number(&Settings::subType, 0, 9999)},
      {"koreaPlatform", number(&Settings::koreaPlatform, 0, 9999)},
      {"market", number(&Settings::market, 0, 9999)},
      {"version", readVersion},
      {"gameName", text(&Settings::gameName)},
      {"developerStart", flag(&Settings::developerStart)},
      {"debugLog", flag(&Settings::debugLog)},
      {"guideShowsSettings", flag(&Settings::guideShowsSettings)},
      {"contentUrl", baseAddress(&Settings::contentUrl)},
      {"centreUrl", baseAddress(&Settings::centreUrl)},
      {"accountUrl", baseAddress(&Settings::accountUrl)},
      {"paymentUrl", baseAddress(&Settings::paymentUrl)},
      {"weiboUrl", baseAddress(&Settings::weiboUrl)},
      {"facebookUrl", baseAddress(&Settings::facebookUrl)},
      {"pushPort", number(&Settings::pushPort, 1, 65535)},
      {"loginSalt", text(&Settings::loginSalt)},
      {"storeAccount", text(&Settings::storeAccount)},
      {"accountSigningKey", text(&Settings::accountSigningKey)},
      {"accountGameId", text(&Settings::accountGameId)},
      {"paymentSigningKey", text(&Settings::paymentSigningKey)},
      {"weiboAppKey", text(&Settings::weiboAppKey)},
      {"weiboSecret", text(&Settings::weiboSecret)},
      {"weiboRedirect", address(&Settings::weiboRedirect)},
      {"weiboKeyDigits", readKeyDigits},
      {"testEndpoints", readTestEndpoints},
      {"facebookAppId", text(&Settings::facebookAppId)},
      {"facebookLink", address(&Settings::facebookLink)},
      {"facebookPicture", address(&Settings::facebookPicture)},
      {"publisherGameId", text(&Settings::publisherGameId)},
      {"publisherClientKey", text(&Settings::publisherClientKey)},
      {"publisherChargePage", address(&Settings::publisherChargePage)},
      {"publisherLoginPage", address(&Settings::publisherLoginPage)},
      {"attributionKey", text(&Settings::attributionKey)},
      {"appIdQ7", number(&Settings::appIdQ7, 0, std::numeric_limits<int>::max())},
      {"appKeyQ7", text(&Settings::appKeyQ7)},
      {"agreementPage", address(&Settings::agreementPage)},
      {"helpPage", address(&Settings::helpPage)},
      {"forumPage", address(&Settings::forumPage)},
      {"communityPage", address(&Settings::communityPage)},
      {"servicePage", address(&Settings::servicePage)},
      {"serviceSalt", text(&Settings::serviceSalt)},
      {"invitePage", address(&Settings::invitePage)},
  };
  return kReaders;
}

}  // namespace

Settings Settings::read(const std::string& path) {
  const auto file = Files::readText(path);
  if (!file) throw SettingsError("cannot be read");
  const Result<Value> parsed = Json::parse(*file);
  if (!parsed) throw SettingsError(parsed.error());
  return parse(*parsed);
}

Settings Settings::parse(const Value& object) {
  require(object.isObject(), "a JSON object");
  Settings settings;
  // Readers run in the order of the object's entries, so none should rely on a field that another
  // one sets. A key that is absent leaves its field as Settings initialises it.
  for (const auto& [key, value] : object.entries()) {
    try {
      // Thrown inside the try so that this message, too, gets the key's name in front.
      if (!readers().contains(key)) throw SettingsError("is not a setting");
      readers().at(key)(settings, value);
    } catch (const SettingsError& error) {
      throw SettingsError(concat('"', key, "\" ", error.what()));
    }
  }
  // Presence is all that is left to test, as baseAddress() has already refused a value without a
  // scheme. Coming after the loop, it reports a missing key only when the given ones are valid.
  for (const char* key : {"contentUrl", "centreUrl"}) {
    if (!object.has(key)) throw SettingsError(concat('"', key, "\" is missing"));
  }
  return settings;
}
