/*
 * Parses a good settings object, then sets one faulty entry at a time and expects an error that
 * opens with the quoted key.
 */
#include "core/Settings.h"

#include "support/StandinTest.h"

TEST(Settings, ABadFileIsRefusedWithTheKeyAtFault) {
  const Value good = json("{contentUrl: 'http://a/b', centreUrl: 'https://c/', device: 'ios'}");
  // parse() adds the closing slash that the address lacks.
  EXPECT_EQ(Settings::parse(good).contentUrl, "http://a/b/");
  EXPECT_EQ(Settings::parse(good).device, 1);

  const Value faults = json(
      "{area: 4, edition: '10', pushPort: 1.5, device: 'toaster', version: '3.x.1', debugLog: 1, loginSalt: 5,"
      " centreUrl: 'file:///etc', centerUrl: 'http://c/'}");
  // The last entry, centerUrl, holds a valid address under an unknown key, and that is refused
  // too.
  for (const auto& [key, value] : faults.entries()) {
    try {
      Settings::parse(Value(good).set(key, value));
      ADD_FAILURE() << key << " was accepted";
    } catch (const SettingsError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with('"' + key + '"')) << error.what();
    }
  }
  // centreUrl is required.
  EXPECT_THROW(Settings::parse(json("{contentUrl: 'http://a/'}")), SettingsError);
}
