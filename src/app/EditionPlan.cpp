/*
 * Turns the numbers that identify an edition into the plan that GameStart follows. EditionPlan::of
 * picks a helper by edition number, and the helper refines the plan by device, sub-type, market or
 * platform. Each helper names just the fields that differ, so all others keep the defaults of the
 * struct: the marker rule for assets, a plain adapter init, the row check and the standard login.
 * Nothing is written to ConfigManager here; GameStart does that when it applies the plan.
 */
#include "app/EditionPlan.h"

#include <map>

#include "core/ConfigManager.h"

namespace {

using Assets = EditionPlan::Assets;
using Adapter = EditionPlan::Adapter;
using VersionCheck = EditionPlan::VersionCheck;
using Logo = EditionPlan::Logo;
using Login = EditionPlan::Login;

// A device that is neither iOS nor Android gets no operator id and no user name, and both empty
// strings leave the configured values standing. On iOS, sub-type 1 gives "362" and any other
// sub-type "363".
EditionPlan vietnam(const Edition& edition) {
  EditionPlan plan{.hasApiFolder = true};
  if (edition.device == kDeviceIos) {
    plan.opid = edition.subType == 1 ? "362" : "363";
    plan.appUser = "iosYuenan";
  } else if (edition.device == kDeviceAndroid) {
    plan.opid = "314";
    plan.appUser = "adYuenan";
  }
  return plan;
}

EditionPlan taiwan(const Edition& edition) {
  const bool ios = edition.device == kDeviceIos;
  // The empty user name on iOS is deliberate input for GameStart: it keeps the store account that
  // came from the settings.
  return {.opid = ios ? "67" : "64",
          .appUser = ios ? "" : "taiwan_android",
          .adapter = Adapter::None,
          .hasExtraFigures = true,
          .showsWaitingMessage = true};
}

// Looks the market up in a table and derives the rest of the plan from its row and number. Market
// 2064, for example, gets operator "433", packaged assets, a plain adapter init, a version check
// by the adapter and palMo off. Market 2 has an empty code, so readsPalMoCode is set and the code
// comes from the package.
EditionPlan publisher(const Edition& edition) {
  struct Market {
    const char* opid;
    std::string code;
    Assets assets;
    Login login;
  };
  static const std::map<int, Market> kMarkets = {
      {0, {"45", "810000201", Assets::PackagedCopy, Login::PublisherScreens}},
      {1, {"80", "810000301", Assets::ServerFiles, Login::PublisherScreens}},
      {2, {"80", "", Assets::MarkerRule, Login::PublisherScreens}},
      {3, {"80", "810000307", Assets::ServerFiles, Login::PublisherScreens}},
      {4, {"424", "810000310", Assets::MarkerRule, Login::Standard}},
      {5, {"423", "810000311", Assets::ServerFiles, Login::Standard}},
      {2033, {"87", "810000305", Assets::PackagedCopy, Login::Standard}},
      {2064, {"433", "810000313", Assets::PackagedCopy, Login::Standard}},
  };
  // Stands in for any market that the table lacks. Its code is empty too, so such a market also
  // reads its code from the package.
  static const Market kOtherMarket = {"80", "", Assets::PackagedCopy, Login::PublisherScreens};

  const Market& market = kMarkets.contains(edition.market) ? kMarkets.at(edition.market) : kOtherMarket;
  // For these two markets the version check does not begin until the adapter reports that its init
  // is done. They also go without palMo, as 2064 does.
  const bool waitsForKit = edition.market == 4 || edition.market == 5;
  const bool kitChecksVersion = edition.market == 2064;
  return {.opid = market.opid,
          .appUser = edition.market == 0 ? "" : "velmora_palmo",
          .assets = market.assets,
          .adapter = waitsForKit ? Adapter::InitAndWait : Adapter::Init,
          .versionCheck = kitChecksVersion ? VersionCheck::Adapter : VersionCheck::Rows,
          .login = market.login,
          .dataEndpoint = "api_palmo.php",
          .palMo = !waitsForKit && !kitChecksVersion,
          .palMoCode = market.code,
          .readsPalMoCode = market.code.empty()};
}

EditionPlan korea(const Edition& edition) {
  static const std::map<int, std::string> kOperators = {{1, "70"}, {2, "68"}, {3, "69"}, {4, "71"}, {5, "135"}};
  // A platform outside 1 to 5 gives an empty operator id, which keeps the one already configured.
  return {.opid = kOperators.contains(edition.platform) ? kOperators.at(edition.platform) : "",
          .appUser = edition.platform == 2 ? "korea_ios" : "",
          .assets = Assets::ServerFiles,
          .logo = Logo::Korea,
          .login = Login::AfterKoreaStart,
          .dataEndpoint = "api_korea.php"};
}

// Edition 11 takes the first line as it stands, whatever its sub-type. Edition 8 replaces the
// operator id: "406" for sub-types 24 and 26, "14" for the rest, with the channel logo for
// sub-type 22 alone.
EditionPlan channel(const Edition& edition) {
  EditionPlan plan{.opid = "318", .adapter = Adapter::InitBeforeLogos, .versionCheck = VersionCheck::None};
  if (edition.number == 8) {
    plan.opid = edition.subType == 24 || edition.subType == 26 ? "406" : "14";
    if (edition.subType == 22) plan.logo = Logo::Channel;
  }
  return plan;
}

// Edition 7, and any that has no plan of its own.
EditionPlan maker(const Edition& edition) {
  static const std::map<int, std::string> kOperators = {{0, "12"}, {1, "6"},   {2, "18"},
                                                        {3, "26"}, {4, "139"}, {6, "51"}};
  // Decides both the operator id and the assets. Sub-type 5 has no entry, so it gets "0" and
  // server files; sub-type 3 has one, "26", but is sent to the server files by name.
  const bool known = kOperators.contains(edition.subType);
  EditionPlan plan{.opid = known ? kOperators.at(edition.subType) : "0",
                   .appUser = "BRENLOAndroid",
                   .assets = known && edition.subType != 3 ? Assets::MarkerRule : Assets::ServerFiles,
                   .adapter = edition.subType == 3 ? Adapter::InitAndWait : Adapter::Init};
  // An edition that came here through the default case stops at this point, without review prompts
  // and with the row check and the standard login.
  if (edition.number != 7) return plan;
  plan.hasReviewPrompts = true;
  if (edition.subType == 1) plan.login = Login::AfterMakerLogo;
  if (edition.subType == 3) plan.versionCheck = VersionCheck::None;
  if (edition.subType == 4) plan.versionCheck = VersionCheck::Adapter;
  return plan;
}

}  // namespace

Edition Edition::current() {
  // The values are matched to the fields by position, so their order must stay that of the Edition
  // struct: number, device, sub-type, market, platform.
  return {ConfigManager::APP_type, ConfigManager::deviceType, ConfigManager::brenlo_small_type,
          ConfigManager::PalMo_Market, ConfigManager::koear_terrace};
}

EditionPlan EditionPlan::of(const Edition& edition) {
  switch (edition.number) {
    case 2:
      return {.opid = "37",
              .assets = Assets::ServerFiles,
              .adapter = Adapter::InitAndWait,
              .versionCheck = VersionCheck::None,
              .dataEndpoint = "api_palmo.php"};
    case 4: return publisher(edition);
    case 5: return taiwan(edition);
    case 6: return korea(edition);
    case 8:
    case 11: return channel(edition);
    case 9: return {.opid = "32", .appUser = "brenlo_ios", .login = Login::PublisherScreens};
    case 10: return vietnam(edition);
    case 13: return {.opid = "447", .adapter = Adapter::InitAndWait, .hasExtraFigures = true};
    // Takes edition 7 as well as every number without a case above, so an unknown edition still
    // gets a usable plan.
    default: return maker(edition);
  }
}
