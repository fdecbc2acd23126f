// All that start-up does differently from one edition to the next.
#pragma once

#include <string>

struct Edition {
  // The one that ConfigManager names.
  static Edition current();

  int number = 0;
  int device = 0;
  int subType = 0;
  int market = 0;    // Edition 4 only.
  int platform = 0;  // Edition 6 only.
};

struct EditionPlan {
  enum class Assets {
    ServerFiles,   // Fetch the file list at once.
    PackagedCopy,  // First copy the assets that the package carries.
    MarkerRule,    // The second when the package holds "big.txt", else the first.
  };
  enum class Adapter { None, Init, InitAndWait, InitBeforeLogos };
  enum class VersionCheck { None, Rows, Adapter };
  enum class Logo { None, Korea, Channel };
  enum class Login { Standard, PublisherScreens, AfterKoreaStart, AfterMakerLogo };

  static EditionPlan of(const Edition& edition);

  std::string opid;     // Empty leaves the operator id as it is.
  std::string appUser;  // Empty takes the store account of the settings.
  Assets assets = Assets::MarkerRule;
  Adapter adapter = Adapter::Init;
  VersionCheck versionCheck = VersionCheck::Rows;
  Logo logo = Logo::None;
  Login login = Login::Standard;
  std::string dataEndpoint;  // The publisher data script in the centre's API folder.
  bool hasApiFolder = false;
  bool hasExtraFigures = false;
  bool showsWaitingMessage = false;
  bool hasReviewPrompts = false;

  // Edition 4.
  bool palMo = false;
  std::string palMoCode;
  bool readsPalMoCode = false;  // From the package, for the markets that have no fixed code.
};
