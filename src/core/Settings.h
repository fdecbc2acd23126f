// The operator's settings file: which edition to be, and every host, port and key. See docs/operating.md.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

class Value;

// A settings file that cannot be used. The message names the key at fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Settings {
  // Both throw SettingsError. Keys that are left out keep the defaults below.
  static Settings read(const std::string& path);
  static Settings parse(const Value& object);

  int edition = 10;
  int area = 3;
  int device = 2;
  int subType = 2;
  int koreaPlatform = 0;
  int market = 0;
  std::string version = "3.1.0";
  std::string gameName = "Zelvan";
  bool developerStart = false;
  bool debugLog = false;
  bool guideShowsSettings = false;

  // Base addresses; each ends in "/".
  std::string contentUrl;
  std::string centreUrl;
  std::string accountUrl;
  std::string paymentUrl;
  std::string weiboUrl;
  std::string facebookUrl;
  int pushPort = 1863;

  std::string loginSalt;
  std::string storeAccount;  // For the editions that have no fixed one.
  std::string accountSigningKey;
  std::string accountGameId;
  std::string paymentSigningKey;

  std::string weiboAppKey;
  std::string weiboSecret;
  std::string weiboRedirect;
  std::string weiboKeyDigits = "0123456789";  // What the passport sends for each digit of the Weibo keys.
  std::string facebookAppId;
  std::string facebookLink;
  std::string facebookPicture;

  std::string publisherGameId;
  std::string publisherClientKey;
  std::string publisherChargePage;
  std::string publisherLoginPage;
  std::string attributionKey;
  int appIdQ7 = 0;
  std::string appKeyQ7;

  // Pages for the in-app browser.
  std::string agreementPage;
  std::string helpPage;
  std::string invitePage;
  std::string forumPage;

  // The links of the top bar.
  std::string communityPage;
  std::string servicePage;
  std::string serviceSalt;  // Signs the player's details for the service page of edition 7.

  // What the developer start offers, by the code of the picker's button.
  struct Endpoints {
    std::string contentUrl;
    std::string centreUrl;
  };
  std::map<int, Endpoints> testEndpoints;
};
