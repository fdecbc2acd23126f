#include "view/scene/story/stage/MainLineScene.h"

#include <cmath>

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/assets/AssetReader.h"
#include "core/rtools/Colors.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/figure/CPetMove3D.h"
#include "model/Wallet.h"
#include "model/rtools/Lookups.h"
#include "model/story/InfoStory.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/pet/PetTb.h"
#include "model/tb/story/NPCTaskTb.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PStateButton.h"
#include "ui/button/RBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/LoadingManager.h"
#include "view/game/FramePorts.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/story/MainLineStory.h"
#include "view/scene/story/StoryBackdrop.h"
#include "view/scene/story/StoryButton.h"
#include "view/scene/story/gonglue/MainLineBossGonglue.h"
#include "view/scene/story/stage/GpuStageBG.h"
#include "view/scene/story/stage/MainLine3D.h"
#include "view/scene/story/stage/MainLineCDBar.h"
#include "view/scene/story/stage/MainLineNpcIconBox.h"
#include "view/scene/story/stage/MainLineUserBox3D.h"
#include "view/scene/story/stage/PanelBossAward.h"
#include "view/scene/story/title/ChapterItem.h"

namespace {

constexpr uint32_t kTextClearCoolDown = 6000;
constexpr uint32_t kTextCoolingDown = 6001;
constexpr char kClearQuestionKey[] = "mainLine_cd";
constexpr char kClips[] = "assets/images/ui/mainLine/clips.swf";
constexpr char kGoClip[] = "MainLine_go_mc";
constexpr auto kLatestStart = 500ms;
constexpr auto kNoticePeriod = 1s;
constexpr uint32_t kGold = ColorManager::TXT_COLOR_YELLOW;
constexpr uint32_t kHostile = ColorManager::TXT_COLOR_RED;

// The controls. A negative x counts from the right edge.
constexpr Point kTitleAt{156, 50};
constexpr Point kCoolDownAt{10, 88};
constexpr Point kStaminaAt{14, 158};
constexpr Point kGoldAt{256, 158};
constexpr Rect kBalancesPlate{10, 160, 476, 50};
constexpr Point kBackAt{-92, 8};
constexpr Point kBackArrowTip{0, 44};
constexpr Point kBossButtonAt{-88, 100};
constexpr int kBossButtonPitch = 86;
constexpr Point kLastStageAt{-175, 26};
constexpr int kStagePitch = 75;

// The figures.
constexpr int kPlayerX = 100;
// On the ground before him, where the player walks to: a tap on him shows his card.
constexpr Point kBeforeEnemy{-90, -40};  // From his x and the ground's line.
constexpr int kEnemyX = 960;             // On a narrow screen at its edge, until the walk scrolls it in.
constexpr int kPetDistance = 200;
// The player starts near the screen's left edge, with no room behind him: his pet waits one follow distance ahead,
// where the two names stand apart, until he passes it.
constexpr int kPetX = kPlayerX + kPetDistance;
constexpr int kScrollDistance = 400;
constexpr int kWaitingDistance = 330;
constexpr int kMeetingDistance = 300;
constexpr int kPlayerShiftWhenDone = 300;
constexpr int kEnemyShiftWhenDone = -210;
constexpr Point kPackageFromFeet{130, -40};

std::string levelLabel(int level, const std::string& name) { return concat("Lv.", level, " ", name); }

std::string petLabel(const InfoGetStoryData::Pet& pet, const PetTb& kind) {
  const std::string title =
      ConfigManager::areaLan == kAreaVietnam ? "" : RTools::getPetChenghao(pet.color, kind.pet_type);
  return escapeHtml(pet.name) + "\n" + (title.empty() ? "" : "(" + title + ")");
}

}  // namespace

void MainLineScene::onShow(const Value&) {
  const Point corner{-GameManager::offsetX, -GameManager::offsetY};
  now_.ground = addAt<RSprite>(corner, true);
  now_.ground->graphics().fillRect({0, 0, GameManager::windowsWidth, GameManager::windowsHeight}, 0, 0);
  now_.menu = addAt<RSprite>(corner, true);
  listen(now_.menu, Mouse::kDown, [](MouseEvent& press) { press.stopPropagation(); });

  MainLineStory& story = MainLineStory::getInstance();
  story.openBtn(false);
  listen(story, MainLineStory::kInterrupted, [this] { onInterrupted(); });
  // The scene has no way out until it is built.
  const auto leaveUnlessLoading = [this] {
    if (!now_.sheet) Screens::goHome();
  };
  PHPServer::getInstance().sendData("StoryService.getStoryStatus", {playerId()},
                                    {.success = guard([this](const Value& content) { load(content); }),
                                     .ended = guard([=, this] { after(0ms, leaveUnlessLoading); })});
}

void MainLineScene::dispose() {
  PAlertObject::manager().clearAll();
  BasicScene::dispose();
  now_ = {};
  GpuStageStart::stop();
  SoundManager::getInstance().setDefaultBackSound();
}

void MainLineScene::load(const Value& content) {
  now_.status = InfoGetStoryData(content);
  now_.row = InfoStory::getStory(now_.status.storyID, now_.status.chapterID);
  SoundManager::getInstance().playBackSound("main_line");
  // The sheet and the figures' movie are read and decoded side by side, off the loop; the screen is built once both
  // are in. Without the movie the figures are left out.
  const auto awaited = std::make_shared<int>(2);
  const Action oneIn = [this, awaited] {
    if (--*awaited == 0) build();
  };
  now_.sheet = CBigImages::open(*this, "assets/images/ui/mainLine/1", oneIn);
  // Of the figures' clips, the opening shows only the sign to walk on; the others wait for a tap or an award.
  const auto decodeMovie = [](Object& steps, Bytes bytes, std::function<void(Ref<MovieFile>)> decoded) {
    MovieFile::decodeAsync(steps, std::move(bytes), kClips, std::move(decoded), {kGoClip});
  };
  AssetReader::readAndDecode<MovieFile>(*this, kClips, AssetReader::kLocalized, decodeMovie,
                                        [this, oneIn](Ref<MovieFile> clips) {
                                          now_.clips = std::move(clips);
                                          oneIn();
                                        });
}

void MainLineScene::build() {
  // Without a row there is no stage to show, but the controls still work.
  if (now_.row) {
    const auto onReady = [this] {
      now_.stage = GpuStageStart::getChild<MainLine3D>();
      playMovie();
    };
    GpuStageStart::start<MainLine3D>(guard(onReady), now_.row->bgID);
  }

  initBg();
  RSprite& menu = *now_.menu;
  menu.bringToFront();
  addBossButtons();
  menu.addAt<ChapterItem>(kTitleAt, UserDataManager::getInstance().chapterID);
  addStageStrip();
  now_.ground->graphics().fillRect(kBalancesPlate, 0, 0.6);
  menu.addAt<RUserAssetsTF>(kStaminaAt, UserDataManager::TYPE_PHYSICAL, kGold);
  menu.addAt<RUserAssetsTF>(kGoldAt, UserDataManager::TYPE_GOLD, kGold);
  now_.coolDownBar =
      menu.addAt<MainLineCDBar>(kCoolDownAt, *now_.sheet, [this] { askToClearCD(); }, [this] { getCDStatus(); });
  const auto back =
      menu.addAt<PStateButton>(StageArea::fromTopRight(kBackAt), now_.sheet, "button_back", Screens::goHome);
  // The way to the city, where the next step waits, and where the story goes on once this chapter's stages are all
  // passed: an enemy still to fight offers the story's way on. The back arrow says so, and never "Go on with the
  // story", which it read where the tutorial waited for a level.
  GuideManager::getInstance().registerTargets(
      *back, {{back, 0, GuideSystemData::wayBackPoint, kBackArrowTip, GuideDirection::Right}});
  menu.addAt<BottomButtonList>(StageArea::bottomRight(), std::vector{1, 0, 1, 1, 1, 1, 0, 1});

  armStageStart();
  getCDStatus();
}

void MainLineScene::addBossButtons() {
  Point at = StageArea::fromTopRight(kBossButtonAt);
  const auto addBossButton = [&](const char* region, Action onTap) {
    const auto picture = now_.sheet->getBitmapData(region);
    now_.menu->add<RBmpButton>(picture, picture, nullptr, at.x, at.y, std::move(onTap));
    at.y += kBossButtonPitch;
  };
  if (now_.status.bossAward) {
    addBossButton("btn_award", [this] {
      const auto boss = getTb<NPCTb>(now_.status.boss.npcID);
      if (boss) PanelBossAward::show(*now_.sheet, *boss, *now_.status.bossAward);
    });
  }
  if (now_.status.hasFirstKill) {
    addBossButton("btn_zhanbao", [this] { MainLineBossGonglue::open(*this, now_.status.boss.sysQuanqiaID); });
  }
}

void MainLineScene::addStageStrip() {
  const auto& stages = now_.status.npcList;
  const int targetID = now_.status.target().sysQuanqiaID;
  Point at = StageArea::fromTopRight(kLastStageAt);
  for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage, at.x -= kStagePitch) {
    now_.menu->add<MainLineNpcIconBox>(now_.sheet, *stage, at, stage->sysQuanqiaID == targetID);
  }
}

Ref<Sprite> MainLineScene::addClip(const std::string& name, Point position) {
  const auto holder = now_.ground->addAt<RSprite>(position);
  if (const auto clip = now_.clips ? now_.clips->createSymbol(name) : nullptr) holder->addChild(clip);
  return holder;
}

// The cover's one completion action is left alone: it may be the award of the battle just fought.
void MainLineScene::armStageStart() {
  const auto start = [this] {
    coverEnd_.cancel();
    startDelay_.cancel();
    now_.startDue = true;
    playMovie();
  };
  LoadingManager& cover = LoadingManager::getInstance();
  if (!cover.isShown()) return start();
  coverEnd_ = listen(cover, LoadingManager::LOADING_COMPLETE, start);
  startDelay_ = after(kLatestStart, start);
}

void MainLineScene::playMovie() {
  if (!now_.stage || !std::exchange(now_.startDue, false)) return;
  MainLineStory& story = MainLineStory::getInstance();
  if (now_.row->type == StoryTb::kCurtain || now_.row->type == StoryTb::kPlace) {
    const auto onMarker = [this](Ref<StoryTb> marker) {
      now_.row = std::move(marker);
      armStageStart();
    };
    return story.playStory(now_.row->id, now_.status.chapterID, MainLineStory::SceneType::MainLine, guard(onMarker));
  }

  story.setVisible(false);
  addFigures();
  if (!now_.status.allPassed()) {
    now_.goHint = addClip(kGoClip, {GameManager::stageWidth / 2, GameManager::stageHeight / 2 - 60});
    return;
  }
  now_.enemy->moveBy(kEnemyShiftWhenDone, 0);
  now_.player->moveBy(kPlayerShiftWhenDone, 0);
  playFrom(now_.row->id);
}

void MainLineScene::addFigures() {
  const UserDataManager& player = UserDataManager::getInstance();
  Ref<CPetMove3D> pet;
  if (const auto& shown = now_.status.petShow) {
    if (const auto kind = getTb<PetTb>(shown->id)) {
      pet = now_.stage->addPet(kind->pet_action, petLabel(*shown, *kind), RTools::getTipsTFColor(shown->color), kPetX);
    }
  }
  now_.player =
      now_.stage->addUserPlayer(toInt(player.iconID), levelLabel(player.level, escapeHtml(player.name)), kPlayerX);
  if (pet) pet->follow(now_.player, kPetDistance);

  // An enemy without a row gets the figure that stands in for all missing ones.
  const InfoGuanqiaNpcData target = now_.status.target();
  const auto enemy = getTb<NPCTb>(target.npcID);
  now_.enemy = now_.stage->addNpcPlayer(enemy ? toInt(enemy->action_name) : 0, kEnemyX);
  if (const auto stage = getTb<NPCTaskTb>(target.sysQuanqiaID)) {
    now_.enemy->setNameLabel(levelLabel(stage->level, stage->name()), now_.status.allPassed() ? kGold : kHostile);
  }
  // On the stage the story goes on at the enemy, whom the player walks up to; so does the way to the next level.
  if (!now_.status.allPassed()) {
    const Point tip{kBeforeEnemy.x, MainLineUserBox3D::groundY() + kBeforeEnemy.y - now_.enemy->y()};
    auto targets = StoryButton::guideTargets(now_.enemy, tip, GuideDirection::Right);
    targets.push_back({now_.enemy, 0, GuideSystemData::levelWayPoint, tip, GuideDirection::Right});
    GuideManager::getInstance().registerTargets(*now_.enemy, targets);
  }
}

void MainLineScene::move(int speed) {
  if (now_.status.allPassed()) return;
  const double distance = std::abs(now_.enemy->x() - now_.player->x());
  // The world scrolls on each step that starts or ends within the scroll distance, so that a step away from the
  // enemy gives back what the step towards him took: a player turned back during the rest, again and again, must not
  // push the enemy onto his own name and the backdrop past its end. It never scrolls past either end of the stage.
  const double before = std::abs(now_.enemy->x() - (now_.player->x() - speed));
  GpuStageBG& background = now_.stage->bg();
  const bool room =
      speed > 0 ? background.x() + StoryBackdrop::kNearWidth > GameManager::windowsWidth : background.x() < 0;
  if (std::min(distance, before) < kScrollDistance && room) {
    now_.player->moveBy(-speed, 0);
    now_.enemy->moveBy(-speed, 0);
    background.moveBy(-speed, 0);
    background.setBG(background.getBG() - (speed >> 1));
  }
  if (distance < kMeetingDistance) meetEnemy();
}

void MainLineScene::meetEnemy() {
  if (!now_.coolingDown) {
    StoryButton::completeGuidePoints(false);
    coolDownNotice_.cancel();
    SoundManager::getInstance().clearTexiao("", 0, true);
    return playFrom(now_.row->nextStoryID);
  }
  sendPlayerBack();
  if (coolDownNotice_.active()) return;
  coolDownNotice_ = after(kNoticePeriod, [] {});
  RAlert::forceShow(Lan::t(kTextCoolingDown));
}

void MainLineScene::sendPlayerBack() {
  const double enemyX = now_.enemy->x();
  now_.player->stopMove(enemyX + (enemyX < now_.player->x() ? kWaitingDistance : -kWaitingDistance));
}

void MainLineScene::playFrom(int storyID) {
  now_.player->setMove(false);
  if (now_.goHint) std::exchange(now_.goHint, nullptr)->discard();
  MainLineStory::getInstance().playStory(storyID, now_.status.chapterID, MainLineStory::SceneType::MainLine, nullptr,
                                         guard([this](const Value& award, bool paused) { awardFun(award, paused); }));
}

// Lets the player try again: by walking up to the enemy or, where there is no more walking, by a tap.
void MainLineScene::onInterrupted() {
  if (!now_.player) return;
  if (now_.status.allPassed()) {
    listen(now_.ground, Mouse::kDown, [this] { playFrom(now_.row->id); }, {.once = true});
    return;
  }
  now_.player->stopMove(now_.player->x());
  now_.player->setMove(true);
}

void MainLineScene::awardFun(const Value& award, bool paused) {
  addClip("MainLine_package_mc", Point(now_.player->x(), MainLineUserBox3D::groundY()) + kPackageFromFeet);
  FramePorts::showAwardPopUp(award, guard([paused] {
                               if (!paused) Screens::goHome();
                             }));
}

void MainLineScene::getCDStatus() {
  const auto show = [this](const Value& content) {
    const Value& coolDown = content["cd_physical"];
    now_.coolingDown = coolDown["is_cd"].toInt() != 0;
    if (!coolDown.empty()) now_.coolDownBar->updateBar(coolDown["cd_left"].toInt(), coolDown["cd_max"].toInt());
  };
  PHPServer::getInstance().sendData("UserService.getCDStatus", {playerId()}, {.success = guard(show)});
}

void MainLineScene::askToClearCD() {
  const auto ask = [this](const Value& content) {
    RAlert::showGold(Lan::t(kTextClearCoolDown), content["need_gold"].toInt(), guard([this] { okClearCD(); }),
                     kClearQuestionKey);
  };
  PHPServer::getInstance().sendData("GoldService.physicalGetGoldNum4CleanCD", {playerId()}, {.success = guard(ask)});
}

void MainLineScene::okClearCD() {
  // The scene is never destroyed, and a bar of a later opening is to be cleared as well.
  const auto cleared = [this](const Value& content) {
    Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
    now_.coolingDown = false;
    if (now_.coolDownBar) now_.coolDownBar->updateBar(0, 0);
  };
  PHPServer::getInstance().sendData("GoldService.physicalCleanCD", {playerId()}, {.success = cleared});
}

void MainLineScene::errorFun(int code) {
  if (code != kCoolingDown) return;
  RAlert::clearGoldKey(kClearQuestionKey);
  okClearCD();
}
