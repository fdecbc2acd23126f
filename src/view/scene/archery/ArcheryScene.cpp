/*
 * Runs the bird-shooting scene. Opening goes in steps, each started by the one before: the sheet
 * loads, build lays out the field, the bow's movie loads, and bowLoaded applies the opening record
 * and adds the hint. A shot is a chain too: a tap turns the bow, the arrow flies, a bird falls,
 * and only then is the server asked; its answer redraws the bow and shows the catch. bowReady_ is
 * false from the tap until the bow is drawn again, which keeps shots from overlapping.
 */
#include "view/scene/archery/ArcheryScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "platform/display/InputEvents.h"
#include "platform/movie/MovieClip.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/PMovieClip.h"
#include "ui/movie/PSwfLoader.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/archery/ArcheryAwardPanel.h"

using namespace archery;

namespace {

constexpr char kGetInfo[] = "ShediaoService.getInfo";
constexpr char kHunt[] = "ShediaoService.hunt";
constexpr char kSheet[] = "assets/images/ui/archery/1";
constexpr char kBowMovie[] = "assets/images/swf/texiao/archery";
constexpr char kBirdsMovie[] = "assets/images/swf/texiao/birds";

constexpr uint32_t kHintText = 41029;
constexpr uint32_t kNoArrowsText = 41030;
constexpr uint32_t kNotReadyText = 41034;
constexpr uint32_t kCyan = 0x0CFFF6;

// The bow's timeline: idle, nocking and drawing, the shot.
constexpr int kIdleFrame = 1;
constexpr int kDrawFrom = 2;
// The draw stops on this frame and the shot plays on from it.
constexpr int kDrawnFrame = 8;

constexpr double kStripHeight = 105;
constexpr double kBackFromRight = 100, kHelpFromRight = 200, kButtonsFromBottom = 85;
constexpr double kStoreX = 40, kStoreFromBottom = 205, kTotalRight = 10;
constexpr double kCounterX = 40, kCounterFromBottom = 59, kCounterTextRight = 120;
constexpr double kQuiverX = 220, kQuiverFromBottom = 70, kQuiverStep = 28;
constexpr double kBowWidth = 220, kBowFromBottom = 150;
constexpr Point kBirdsAt{-100, 50};
constexpr Duration kTurn = 0.5s;
constexpr Point kFallFrom{110, -420};  // In the bow's own frame, above its vertical position.
constexpr double kFallScale = 0.8, kFall = 300;
constexpr Duration kFallTime = 1s;
constexpr double kFlyScale = 0.5, kFlyAbove = 100, kFlyBelowTop = 10, kFlyRight = 10;
constexpr Duration kFlyTime = 1s;

}  // namespace

ArcheryScene::ArcheryScene() = default;

ArcheryScene::~ArcheryScene() = default;

void ArcheryScene::onShow(const Value& data) {
  data_ = data["data"];
  _bigImages = CBigImages::open(*this, kSheet, [this] { build(); });
}

void ArcheryScene::dispose() {
  BasicScene::dispose();
  _bigImages = nullptr;
  view_ = bowHolder_ = quiver_ = hint_ = nullptr;
  bow_ = nullptr;
  hintText_ = arrows_ = nullptr;
  birdTotal_ = nullptr;
  store_ = nullptr;
  birds_ = nullptr;
  data_ = Value();
  // The same scene object can be shown again, so the flags return to their starting values;
  // silentDraw_ makes the next opening's first draw silent as well.
  bowReady_ = hintShown_ = false;
  silentDraw_ = true;
}

void ArcheryScene::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  // Undoes the stage offset, so positions in view_ count from the corner of the screen.
  const Point corner{-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)};
  // The field, the bottom shade over it, and the controls over the shade, which would dim them.
  add<PSwfBitmap>("assets/images/ui/archery/bg", corner.x, corner.y, [](PSwfBitmap& picture) {
    // The larger ratio makes the picture cover the window: 500 by 400 in a window of 1000 by 600
    // gives 2 and 1.5, and 2 leaves no gap.
    picture.setScale(
        std::max(GameManager::windowsWidth / picture.width(), GameManager::windowsHeight / picture.height()));
  });
  initBg({}, {.top = false, .stripHeight = kStripHeight});
  view_ = addAt<RSprite>(corner, true);

  view_->addAt<PSwfLoaderButton>(
      {width - kBackFromRight, height - kButtonsFromBottom},
      StatePaths{"assets/images/button/button_back_up", "assets/images/button/button_back_down"}, [this] { leave(); });
  view_->addAt<PSwfLoaderButton>({width - kHelpFromRight, height - kButtonsFromBottom},
                                 StatePaths{"assets/images/button/btn_help_up", "assets/images/button/btn_help_down"},
                                 [] { make<HelpAlert>("assets/images/ui/archery/help.png", 610, 360, 0, 70); });

  store_ = view_->addAt<PBmpButton>({kStoreX, height - kStoreFromBottom}, _bigImages, "btn", [this] { openStore(); });
  birdTotal_ = view_->addAt<CBmpNumEasy>({kStoreX + kTotalRight, height - kStoreFromBottom}, 0, 1);
  birdTotal_->updateTxt("00");

  view_->addPicture({kCounterX, height - kCounterFromBottom}, _bigImages, "count");
  arrows_ = view_->addLabel({kCounterX + kCounterTextRight, height - kCounterFromBottom}, "0",
                            {.color = kCyan, .size = 24, .bold = true});
  quiver_ = view_->addAt<RSprite>({kQuiverX, height - kQuiverFromBottom});

  bowHolder_ = view_->addAt<RSprite>({(width - kBowWidth) / 2, height - kBowFromBottom}, true);
  birds_ = view_->addAt<PMovieClip>(kBirdsAt, kBirdsMovie, 0, 0, 0, nullptr, true);
  PSwfLoader::load(*this, kBowMovie, [this](Ref<MovieClip> bow) { bowLoaded(std::move(bow)); });
}

void ArcheryScene::bowLoaded(Ref<MovieClip> bow) {
  bow_ = bowHolder_->addChild(std::move(bow));
  bow_->gotoAndStop(kIdleFrame);
  // Turn about the bow's middle, leaving it where it stands.
  const Rect bounds = bow_->bounds();
  // The bow moves back by its middle and its holder forward by the same amount, so the bow stays
  // put while the holder's origin lands on its centre. With the middle at 110, 75 the bow shifts
  // by -110, -75 and the holder by 110, 75. tapSky aims from that origin.
  const Point middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  bow_->setPosition(bow_->x() - middle.x, bow_->y() - middle.y);
  bowHolder_->setPosition(bowHolder_->x() + middle.x, bowHolder_->y() + middle.y);
  bowReady_ = true;
  listen(bowHolder_, Mouse::kClick, [this] { showHint(true); });
  // The data the scene was opened with is handled as if getInfo had just answered. This must
  // follow the setting of bow_, without which updateBirdCount draws nothing.
  callBack(kGetInfo, data_);
  addHint();
}

// The bow brings the hint back, so while the hint shows it takes no tap: what it would bring shows already, as a chosen
// tab's page does.
void ArcheryScene::showHint(bool shown) {
  hintShown_ = shown;
  hintText_->setVisible(shown);
  // When hidden, the rectangle is still filled at zero alpha, because hint_ is also the area whose
  // taps aim the shots.
  hint_->graphics().clear().fillRect(
      {0, 0, static_cast<double>(GameManager::stageWidth), GameManager::stageHeight / 2.0}, 0x000000, shown ? 0.5 : 0);
  bowHolder_->setMouseEvent(!shown, InputOff::kChosen);
}

void ArcheryScene::addHint() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight / 2.0;
  hint_ = view_->add<RSprite>(true);
  hintText_ = hint_->addLabel({0, height / 2 - 14}, Lan::t(kHintText),
                              {.color = kCyan, .size = 24, .bold = true, .width = width, .align = TextAlign::Center});
  showHint(true);
  // One listener serves both uses; tapSky decides by hintShown_ whether the tap hides the hint or
  // shoots.
  listen(hint_, Mouse::kClick, [this](const MouseEvent& event) { tapSky(event.design); });
}

void ArcheryScene::callBack(const std::string& command, const Value& content) {
  RCircleLoading::close();
  if (command != kGetInfo && command != kHunt) return;
  // Each of the two answers carries the full record, so it is replaced and not adjusted; the
  // ladder is read from getInfo alone.
  user_shediao_info = ShediaoInfo(content["user_shediao_info"]);
  if (command == kGetInfo) {
    exp_upgrade_info = readLadder(content["exp_upgrade_info"]);
    updateBirdCount();
    return;
  }
  // A shot answered after the scene has closed, or opened anew but not yet built, has nothing to land on.
  if (!store_) return;
  updateBirdCount();
  showHunted(content["bird_hunt"].toInt());
}

void ArcheryScene::updateBirdCount() {
  // The bow is the last piece to load, so once it is there the labels and the quiver exist too.
  // Before that the record is merely kept.
  if (!bow_) return;
  const int arrows = user_shediao_info.life_count;
  arrows_->setText(std::to_string(arrows));
  quiver_->discardChildren();
  for (int i = 0; i < quiverArrows(arrows); ++i) quiver_->addPicture({i * kQuiverStep, 0}, _bigImages, "arrow");
  const int total = birdTotal(user_shediao_info);
  // A total of zero is shown as no digits at all.
  birdTotal_->updateTxt(total == 0 ? std::string() : std::to_string(total));
  if (arrows <= 0) {
    bow_->gotoAndStop(kIdleFrame);
    // Ready even with nothing to shoot: openStore refuses while this is false, and tapSky has
    // already turned the tap away by the arrow count.
    bowReady_ = true;
    return;
  }
  drawBow();
}

void ArcheryScene::drawBow() {
  // The first draw after opening makes no sound; later ones, which follow a shot, do.
  if (!silentDraw_) SoundManager::getInstance().playTexiaoSound("bow");
  silentDraw_ = false;
  // The bow counts as ready only when the draw has reached its last frame, not when it starts.
  bow_->atFrame(kDrawnFrame, [this] {
    bow_->stop();
    bowReady_ = true;
  });
  bow_->gotoAndPlay(kDrawFrom);
}

void ArcheryScene::tapSky(Point design) {
  // The tests run in order: a tap on the hint only hides it, an empty quiver is named before an
  // unready bow, and what is left is a shot.
  if (hintShown_) return showHint(false);
  if (user_shediao_info.life_count <= 0) return RAlert::floatMsg(Lan::t(kNoArrowsText));
  if (!bowReady_) return RAlert::floatMsg(Lan::t(kNotReadyText));
  bowReady_ = false;
  const Point origin = bowHolder_->localToDesign();
  // The bow points up at rotation 0, while atan2 gives -90 for straight up, hence the 90 added
  // below. A tap 100 right of and 100 above the origin gives -45 and turns the bow to 45.
  const double degrees = std::atan2(design.y - origin.y, design.x - origin.x) * 180 / std::numbers::pi;
  tween(bowHolder_, kTurn, {.rotation = degrees + 90}, {.onComplete = [this] { shoot(); }});
}

void ArcheryScene::shoot() {
  SoundManager::getInstance().playTexiaoSound("arrow");
  const int last = bow_->totalFrames();
  // drawBow left a stop on this frame, and the shot starts from it, so the stop has to go before
  // playing.
  bow_->atFrame(kDrawnFrame, {});
  bow_->atFrame(last, [this] {
    bow_->stop();
    bow_->atFrame(bow_->totalFrames(), {});
    // As a child of the holder the bird shares its turn, so it appears ahead of the bow whichever
    // way that points. It moves from 420 above the bow's position to 120 above, fading out.
    const auto fall = bowHolder_->addChild(_bigImages->getNewBitmap("birdDown"));
    fall->setScale(kFallScale);
    fall->setPosition(bow_->x() + kFallFrom.x, bow_->y() + kFallFrom.y);
    tween(fall, kFallTime, {.y = fall->y() + kFall, .alpha = 0}, {.onComplete = [this, fall] {
            fall->discard();
            // The request waits for the end of the fall, so the award can't appear while the bird
            // is still dropping.
            hunt();
          }});
  });
  bow_->gotoAndPlay(kDrawnFrame);
}

void ArcheryScene::hunt() {
  RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      kHunt, {playerId()},
      {.success = [](const std::string& command, const Value& content) { getInstance().callBack(command, content); },
       // A refused shot leaves the arrow on the bow: draw it again from the record held.
       .noticeError =
           [redraw = guard([this] { updateBirdCount(); })] {
             RCircleLoading::close();
             // Besides redrawing, this makes the bow ready again by way of drawBow; otherwise
             // later taps would still be refused.
             redraw();
           }});
}

void ArcheryScene::showHunted(int kind) {
  ArcheryAwardPanel::open(_bigImages, kind);
  const auto bird = view_->addChild(_bigImages->getNewBitmap(birdImage(kind)));
  bird->setScale(kFlyScale);
  // The bird sinks from 100 above the store button to 10 below its top, 110 in all, as if dropping
  // into it.
  bird->setPosition(store_->x() + kFlyRight, store_->y() - kFlyAbove);
  tween(bird, kFlyTime, {.y = store_->y() + kFlyBelowTop, .alpha = 0}, {.onComplete = [bird] { bird->discard(); }});
}

void ArcheryScene::openStore() {
  // The store stays shut while a shot is under way, until the bow is ready again.
  if (!bowReady_) return RAlert::floatMsg(Lan::t(kNotReadyText));
  Screens::open(GameManager::ARCHERY_UI, Value::object({{"bigImages", true}}));
}

void ArcheryScene::leave() {
  close();
  Screens::goHome();
}
