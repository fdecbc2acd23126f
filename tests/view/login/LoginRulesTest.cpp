/*
 * Checks the login's text rules by direct calls, without driving a game: accepted names and
 * passwords, registration signatures, identifiers and key digits. The signature and digit tests
 * first write their key into the shared ConfigManager settings, where the called code finds it.
 */
#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "platform/data/Digest.h"
#include "platform/data/Pattern.h"
#include "view/login/CUtils.h"
#include "view/login/publisher/AccountRules.h"
#include "view/login/publisher/LoginBRENLOServer.h"
#include "view/login/publisher/UUID.h"

TEST(LoginRules, NamesAndPasswords) {
  for (const char* name : {"abc_12", "A.b-c@mail-1.example.vn", "a@b.museum"})
    EXPECT_TRUE(AccountRules::isValidName(name)) << name;
  for (const char* name :
       {"abcde", "abc def", "a@b", "a@b.c", "a@.vn", "@b.vn", "a@b@c.vn", "a@b.v-n", "侠侠侠侠侠侠"}) {
    EXPECT_FALSE(AccountRules::isValidName(name)) << name;
  }
  // A backtracking pattern would not return from this one.
  EXPECT_FALSE(AccountRules::isValidName("a@b." + std::string(5000, 'a') + "!"));

  EXPECT_TRUE(AccountRules::isValidPassword("a b*~`"));
  EXPECT_FALSE(AccountRules::isValidPassword("abcde"));
  // Six characters are long enough, as the first password shows, so the exclamation mark is what
  // fails.
  EXPECT_FALSE(AccountRules::isValidPassword("abcde!"));
}

TEST(LoginRules, TheRegistrationIsSignedOverItsSortedPlainFields) {
  ConfigManager::settings().accountSigningKey = "KEY";
  // Fields are joined in name order with unescaped values, and the key follows the last value
  // directly.
  EXPECT_EQ(
      LoginBRENLOServer::getSignature({{"uuid", "U"}, {"password", "a&b="}, {"game_id", "12"}, {"email", "e@x.vn"}}),
      md5Hex("email=e@x.vn&game_id=12&password=a&b=&uuid=UKEY"));

  UUID ids;
  const std::string id = ids.create();
  EXPECT_TRUE(Pattern("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$").find(id)) << id;
  EXPECT_NE(id, ids.create());
}

TEST(LoginRules, OnlyTheDigitsOfAKeyAreScrambled) {
  ConfigManager::settings().weiboKeyDigits = "7305918264";
  // A digit deciphers to its position in this string: 7, 3, 0 and 4 become 0, 1, 2 and 9.
  EXPECT_EQ(CUtils::numDecipher("a730-f4"), "a012-f9");
  EXPECT_EQ(CUtils::numEncrypt("a012-f9"), "a730-f4");
}
