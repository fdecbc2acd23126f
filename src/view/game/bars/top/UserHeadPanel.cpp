/*
 * Lays out the player's plate in layers and keeps its parts in step with the player's data. The
 * constructor creates the parts empty and subscribes to the player's events, each of which
 * refreshes just the part it concerns. The texts and the portrait are first filled by update,
 * which the owner has to call after construction. The server's name has no event here and changes
 * only through update.
 */
#include "view/game/bars/top/UserHeadPanel.h"

#include "core/ColorManager.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/progress/BasicProgressBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ResultCodes.h"
#include "view/game/bars/levelUp/LevelUpBtn.h"
#include "view/game/bars/top/CitySlide.h"
#include "view/game/bars/top/ComTeamPower.h"
#include "view/game/bars/top/SmallBtnListPanel.h"
#include "view/game/bars/top/UserTopInfoPanel.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"

namespace {

constexpr Point kPortraitAt{23, 19};
constexpr double kPortraitScale = 1.14;
constexpr Point kPortraitFrameAt{4, 0};
constexpr Point kLevelCentre{201, 30};
constexpr double kLevelScale = 0.8;
constexpr int kLevelDigitStyle = 2;
constexpr Point kServerNameAt{240, 7};
constexpr Point kPlayerNameAt{240, 21};
constexpr Point kTopUpAt{380, 11};
// That is 380 - 240 - 4 = 136, and it holds for both names, as they start at the same x.
constexpr double kNameRoom = kTopUpAt.x - kPlayerNameAt.x - 4;  // The names end clear of "Top up".
constexpr Point kExperienceAt{155, 54};
constexpr double kExperienceEndX = 455;
constexpr Point kPowerAt{186, 81};
constexpr Point kSmallButtonsAt{310, 75};
constexpr double kAwayY = -155;

}  // namespace

UserHeadPanel::UserHeadPanel() : RSprite(true) {
  const Ref<CBigImages>& sheet = UserTopInfoPanel::bigImages;
  addPicture({}, sheet, "bg_role_up");
  // Lies over the closed look at full size and starts out transparent, so downStatus needs to fade
  // only this one picture to go from one look to the other.
  openLook_ = addPicture({}, sheet, "bg_role_down");
  openLook_->setAlpha(0);

  experience_ = add<BasicProgressBar>(Ref<BitmapData>(), Point(), sheet->getBitmapData("exp_bar"), kExperienceAt,
                                      kExperienceEndX);
  experience_->txtMsg()->setFontSize(17);
  experience_->setTexiaoName("user_exp");
  serverName_ =
      addLabel(kServerNameAt, "", {.color = ColorManager::TXT_COLOR_KHAKI_LIGHT, .size = 14, .width = kNameRoom});
  playerName_ = addLabel(kPlayerNameAt, "",
                         {.color = ColorManager::TXT_COLOR_WHITE, .size = 21, .bold = true, .width = kNameRoom});
  level_ = add<CBmpNumEasy>(0, kLevelDigitStyle);
  level_->setScale(kLevelScale);
  portrait_ = addAt<CSpriteImageCache>(kPortraitAt);
  portrait_->setScale(kPortraitScale);
  // Added after the portrait so that it is drawn over it.
  addPicture(kPortraitFrameAt, sheet, "mask_role");

  addAt<PBmpButton>(kTopUpAt, sheet, "btn_money_", [] { ResultCodes::openTopUp(); });
  levelUp_ = add<LevelUpBtn>();
  addAt<ComTeamPower>(kPowerAt, true, ColorManager::TXT_COLOR_ORANGE);
  addAt<SmallBtnListPanel>(kSmallButtonsAt);

  UserDataManager& player = UserDataManager::getInstance();
  listen(player, UserDataManager::USER_UPDATE_EVENT, [this] { showProgress(); });
  listen(player, UserDataManager::EVENT_CHANGE_NAME, [this] { showName(); });
  listen(player, UserDataManager::EVENT_CHANGE_PLAYER_ICON_ID, [this] { showPortrait(); });
  // The whole plate moves as one: at y = 0 it is in place, and at -155 it has gone up past the top
  // edge.
  slideWithCity(*this, {.y = 0}, [] { return TweenProps{.y = kAwayY}; });
}

void UserHeadPanel::update() {
  UserDataManager& player = UserDataManager::getInstance();
  // Copies the name from the user file into the player's data first, so the label and other
  // readers of server_name get the same value.
  player.server_name = UserFile::getUserData().name;
  serverName_->setText(player.server_name);
  showName();
  showPortrait();
  // The level-up button is registered for two guide points, with the same offset and direction for
  // both.
  GuideManager::getInstance().registerTargets(
      *this, {{nullptr, 2041, 204101, {}, GuideDirection::Up},
              {nullptr, 2060, 206001, {}, GuideDirection::Up},
              {nullptr, 2095, 209501, {}, GuideDirection::Up},
              {levelUp_, 1026, LevelUpBtn::kGuidePoint, {45, 45}, GuideDirection::Up},
              {levelUp_, 0, GuideSystemData::levelUpPoint, {45, 45}, GuideDirection::Up}});
  showProgress();
}

void UserHeadPanel::downStatus(bool open) { tween(openLook_, 0.3s, {.alpha = open ? 1 : 0}); }

void UserHeadPanel::showName() { playerName_->setText(UserDataManager::getInstance().name); }

void UserHeadPanel::showPortrait() { portrait_->update(UserDataManager::getInstance().icon_url()); }

void UserHeadPanel::showProgress() {
  const UserDataManager& player = UserDataManager::getInstance();
  level_->update(player.level);
  // Centred again after each update, because the number's width changes with its digits, as from
  // level 9 to level 10.
  level_->centerOn(kLevelCentre);
  experience_->update(player.exp, player.maxLeveExp());
}
