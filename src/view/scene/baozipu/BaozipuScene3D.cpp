/*
 * Runs rounds of a serving game, from loading the pictures to claiming the reward. SSStart lays
 * the layers and opens the atlas; build then makes the widgets, which read their textures through
 * the static txtureAtals, and asks the server for the plays left and the reward steps. The cover's
 * button calls start, and from then on serve ties the emitter, the wishes, the tally, the bar and
 * the clock together. The clock's end or a confirmed leave goes to endGame, then to claim, whose
 * reply puts the cover back for another round. The started_, over_, claimed_ and paused_ flags
 * decide which of these calls take effect.
 */
#include "view/scene/baozipu/BaozipuScene3D.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/base/Compose.h"
#include "gpu/button/CButton3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImage3DCacheUpdate.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/PCountdown.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/baozipu/ComboEffect.h"
#include "view/scene/baozipu/Emitter.h"
#include "view/scene/baozipu/SprogressBar3D.h"
#include "view/scene/baozipu/TimeoutEffect.h"

namespace baozipu {
namespace {

constexpr char kGetInfo[] = "BaoziService.getInfo";
constexpr char kGetAward[] = "BaoziService.getAward";
constexpr char kAtlas[] = "assets/images/ui/baozipu/1";
constexpr uint32_t kPlaysText = 80016;
constexpr uint32_t kWrongText = 80002;
constexpr uint32_t kScoreText = 80001;
constexpr uint32_t kLeaveText = 80003;
constexpr uint32_t kClockText = 80005;
constexpr uint32_t kNoPlaysText = 80017;
// The score's colour in the reward text, #E60000 written as a decimal number.
constexpr char kScoreColour[] = "15073280";

// Men stand for wine and ladies for buns. flipWishes binds one of the two arrays to a reference
// and asks for its size, which compiles only while both lists have the same length. They also
// share no id, so a flip always brings a new bust.
constexpr int kMen[] = {4020001, 4020002, 4020004, 4020005, 4020007, 4020008, 4020016, 4020027, 4020045, 4050089};
constexpr int kLadies[] = {4020024, 4020026, 4020031, 4020046, 4020061, 4020084, 4030002, 4030014, 4040004, 66000005};
// Each is a member of its own list and fits the first wishes: wine on the left, buns on the right.
constexpr int kFirstMan = 4050089, kFirstLady = 4020026;

constexpr uint32_t kCyan = 0x10FEC4;
constexpr double kCloseFromRight = 90, kHelpFromRight = 180;
constexpr Point kPlaysAt{10, 15};
constexpr double kRoleWidth = 340, kRoleAbove = 340, kRoleBust = 179;
// These match the y of the front slot in the emitter's two tables, 440 and 380, so the front
// item's foot lands on the stage's bottom edge. Change a table and its offset together.
constexpr double kColumnAboveLarge = 440, kColumnAbove = 380;
constexpr double kArrowSide = 50;
constexpr double kBarFrameWidth = 925, kBarFrameY = 70, kBarBelow = 15;
constexpr double kWishRight = 290, kWishDown = 100;
// Below the served count, which rides along the bar as it fills.
constexpr double kClockWidth = 230, kClockBelowBar = 100;
constexpr Point kClockTextAt{20, 10};
constexpr double kClockSize = 24;

std::string bust(int id) { return concat("assets/images/npc/busts/", id, ".png"); }
// Needs the atlas, so it can be called only between the atlas opening and dispose, which clears
// the pointer.
Ref<Texture> picture(const std::string& name) { return BaozipuScene3D::txtureAtals->texture(name); }

}  // namespace

// A customer: a bust that slides in when it changes, and a tick or a cross that pops over it.
class RolePanel : public CSprite3D {
 public:
  static constexpr double kSlide = 100;

  explicit RolePanel(bool isLeft) : CSprite3D(false), isLeft_(isLeft) {
    bust_ = add<CImage3DCacheUpdate>();
    result_ = addAt<CSprite3D>({170, 190}, false);
    tick_ = result_->add<CImageTextture3D>(picture("正确"));
    cross_ = result_->add<CImageTextture3D>(picture("错误"));
    tick_->centerPivot();
    cross_->centerPivot();
    result_->setVisible(false);
  }

  void changeRole(int id) {
    // The same customer neither reloads nor slides again. shown_ begins at 0, which no list
    // contains, so the first id gets through.
    if (id == shown_) return;
    shown_ = id;
    bust_->update(bust(id));
    // The bust starts 100 towards its own edge of the screen, -100 on the left and 100 on the
    // right, and moves inwards to 0.
    bust_->setX(isLeft_ ? -kSlide : kSlide);
    tween(bust_, 0.25s, {.x = 0}, {.ease = Ease::QuadOut});
  }

  void showResult(bool right) {
    // Both marks are set each time, because the one from the previous serve keeps its own visible
    // flag when result_ is hidden.
    tick_->setVisible(right);
    cross_->setVisible(!right);
    result_->setVisible(true);
    result_->setScale(0.25);
    tween(result_, 0.25s, {.scale = 1}, {.ease = Ease::BackOut, .onComplete = [this] { result_->setVisible(false); }});
  }

 private:
  bool isLeft_;
  int shown_ = 0;
  Ref<CImage3DCacheUpdate> bust_;
  Ref<CSprite3D> result_;
  Ref<CImageTextture3D> tick_;
  Ref<CImageTextture3D> cross_;
};

// What a customer wants, bobbing over them.
class FoodTips : public CSprite3D {
 public:
  FoodTips() : CSprite3D(false) {
    image_ = add<CImageTextture3D>();
    onFrame([this] {
      // A full bob takes 2π / 0.2, about 31 frames, and moves the picture between -10 and 10. The
      // speed follows the frame rate.
      phase_ += 0.2;
      image_->setY(std::cos(phase_) * 10);
    });
  }

  // Sets the picture and the type together: serve compares the type with the served item, so the
  // player must see the same kind. The image has no texture until the first call.
  void setWine(bool isWine) {
    type = isWine ? kWine : kBun;
    image_->showTexture(picture(isWine ? "酒提示" : "包子提示"));
  }
  bool isWine() const { return type == kWine; }

  int type = kWine;

 private:
  Ref<CImageTextture3D> image_;
  double phase_ = 0;
};

// The game's clock, which counts whole seconds and ends the game once at zero.
class TimePanel : public CSprite3D {
 public:
  TimePanel(int seconds, Action onEnd) : CSprite3D(false), seconds_(seconds), onEnd_(std::move(onEnd)) {
    const auto plate = add<CImageTextture3D>(picture("倒计时BG"));
    const auto line = addAt<CSprite3D>(kClockTextAt, false);
    const auto label = line->add<CText3D>(Lan::t(kClockText), kCyan, kClockSize, true);
    time_ = line->addAt<CText3D>({label->textWidth(), 0}, clockText(seconds), kCyan, kClockSize, true);
    // A line longer than the plate allows is set smaller to stay on it.
    const double room = plate->width() - 2 * kClockTextAt.x;
    const double width = label->textWidth() + time_->textWidth();
    if (width > room) {
      // With 190 of room and 237.5 of text the scale is 0.8, and y becomes 10 + 24 * 0.2 / 2 =
      // 12.4, which keeps the smaller line centred on its old height.
      const double scale = room / width;
      line->setScale(scale);
      line->setY(kClockTextAt.y + kClockSize * (1 - scale) / 2);
    }
    countdown_ = make<PCountdown>(
        *this, seconds, nullptr, [this] { end(); },
        [this](int left) {
          // Keeping seconds_ in step with the countdown lets start resume from here after a pause
          // and lets subSec take its cost from the time really left.
          seconds_ = left;
          time_->setHtmlText(clockText(left));
        });
  }

  void reset(int seconds) {
    seconds_ = seconds;
    // Without this the end of a second round would be swallowed by the check in end.
    ended_ = false;
    start();
  }
  void start() { countdown_->setTime(seconds_); }
  void pause() { countdown_->stop(); }
  // With 10 seconds left, a cost of 2 restarts the countdown at 8. With 2 or 1 left the result is
  // 0 or -1, so the clock stops, shows zero and ends the game at once.
  void subSec(int seconds) {
    seconds_ -= seconds;
    if (seconds_ > 0) return start();
    pause();
    time_->setHtmlText(clockText(0));
    end();
  }
  int seconds() const { return seconds_; }

 private:
  void end() {
    if (ended_) return;
    // Set before the callback, since both the countdown and subSec can arrive here and the owner
    // must hear of the end once per reset.
    ended_ = true;
    onEnd_();
  }

  int seconds_;
  Action onEnd_;
  bool ended_ = false;
  Ref<CText3D> time_;
  Ref<PCountdown> countdown_;
};

// The dark cover with the start button; the close and help buttons stay above it.
class ReadyPanel : public CSprite3D {
 public:
  // Hands itself to onStart, so the owner decides whether the cover goes away or stays up.
  explicit ReadyPanel(std::function<void(ReadyPanel&)> onStart) {
    const auto shade = add<CImageTextture3D>(picture("遮罩"), true);
    shade->setSize(GameManager::stageWidth, GameManager::stageHeight);
    shade->setAlpha(0.7);
    const auto group = add<CSprite3D>();
    const auto button = group->add<CButton3D>(picture("点击开始1"), picture("点击开始2"), picture("点击开始3"),
                                              [this, onStart = std::move(onStart)] { onStart(*this); });
    button->centerPivot();
    const auto title = group->addAt<CImageTextture3D>({0, button->height() / 2 + 10}, picture("包子铺开始"));
    title->setPivot(title->width() / 2, 0);
    const Rect bounds = group->bounds();
    // The button's pivot is its middle, so half its height is added to bring the group's top edge
    // to the computed place. On a 640 stage with a group 200 high, that edge is at 250, 30 below
    // exact centring.
    group->setPosition(GameManager::stageWidth / 2.0,
                       (GameManager::stageHeight - bounds.height + 60) / 2 + button->height() / 2);
    setAlpha(0);
    tween(*this, 1s, {.alpha = 1});
  }
};

}  // namespace baozipu

using namespace baozipu;

Ref<BaozipuScene3D> BaozipuScene3D::current() { return GpuStageStart::getChild<BaozipuScene3D>(); }

BaozipuScene3D::BaozipuScene3D() = default;

BaozipuScene3D::~BaozipuScene3D() = default;

// Closes the leave question first, since it is held only weakly and is no child of this scene. The
// static layers and atlas are dropped after the base class has disposed of the children; leaveNum
// keeps its value.
void BaozipuScene3D::dispose() {
  SoundManager::getInstance().clearTexiaoList({"entertain_button", "combo_button"});
  if (const auto dialog = asking_.lock()) dialog->forceClose();
  CSprite3D::dispose();
  topLayer = midLayer = nullptr;
  txtureAtals = nullptr;
  bottomLayer_ = nullptr;
  plays_ = nullptr;
  roles_ = {};
  wishes_ = {};
  emitter_ = nullptr;
  bar_ = nullptr;
  clock_ = nullptr;
  tally_ = {};
  started_ = over_ = claimed_ = paused_ = false;
}

void BaozipuScene3D::SSStart() {
  // The layers are added from back to front. The cover later goes into midLayer, which is why the
  // close and help buttons are put in topLayer.
  bottomLayer_ = add<CSprite3D>(false);
  bottomLayer_
      ->add<CImage3D>(
          "assets/images/ui/baozipu/bg.png", 0, 0,
          [](CImage3D& image) { image.setSize(GameManager::windowsWidth, GameManager::windowsHeight); },
          BlendMode::None)
      ->setMouseEnabled(false);
  midLayer = add<CSprite3D>();
  topLayer = add<CSprite3D>();
  // Nothing that needs a texture is made here; it all waits for build.
  txtureAtals = CTextureAtlas::open(*this, kAtlas, [this] { build(); });
}

void BaozipuScene3D::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  const double windowHeight = GameManager::windowsHeight;
  topLayer->addAt<CButton3D>({width - kCloseFromRight, 0}, picture("tips_close_1"), picture("tips_close_2"),
                             picture("tips_close_3"), [this] { back(); });
  topLayer->addAt<CButton3D>({width - kHelpFromRight, 0}, picture("btn_help_1"), picture("btn_help_2"),
                             picture("btn_help_3"),
                             [] { make<HelpAlert>("assets/images/ui/baozipu/help.png", 710, 380); });
  const auto label = addText(*topLayer, kPlaysAt, Lan::t(kPlaysText), {.color = 0x9B825B, .size = 24});
  plays_ = addText(*topLayer, {kPlaysAt.x + label->textWidth(), kPlaysAt.y}, "0", {.color = kCyan, .size = 24});

  const auto title = bottomLayer_->add<CImageTextture3D>(picture("标题哦"));
  title->setX(std::floor((GameManager::windowsWidth - title->width()) / 2));

  const double scale = windowHeight / 640;
  // Only the bust part scales with the window: 640 high gives 640 - 340 - 179 = 121, and 800 high
  // gives 800 - 340 - 223.75 = 236.25.
  const Point left{0, windowHeight - kRoleAbove - kRoleBust * scale};
  const Point right{width - kRoleWidth, left.y + 2};
  roles_[0] = midLayer->addAt<RolePanel>(left, true);
  roles_[1] = midLayer->addAt<RolePanel>(right, false);
  roles_[0]->changeRole(kFirstMan);
  roles_[1]->changeRole(kFirstLady);

  const bool large = windowHeight > 640;
  emitter_ = midLayer->addAt<Emitter>({width / 2, height - (large ? kColumnAboveLarge : kColumnAbove)}, large);

  for (const bool isLeft : {true, false}) {
    const auto arrow = midLayer->add<CButton3D>(picture("btn_arrow1"), picture("btn_arrow2"), picture("btn_arrow3"),
                                                [this, isLeft] { serve(isLeft); });
    // serve plays its own sound for arrows and keys alike, so a button sound would double it.
    arrow->sound = false;
    arrow->delayed = 0s;
    if (isLeft) {
      // Mirroring turns the picture about its left edge, so it extends leftwards from x. An arrow
      // 100 wide is put at 150 and covers 50 to 150, the same margin as on the right.
      arrow->setScaleX(-1);
      arrow->setPosition(arrow->width() + kArrowSide, height - arrow->height());
    } else {
      arrow->setPosition(width - arrow->width() - kArrowSide, height - arrow->height());
    }
  }

  const Point barFrame{std::floor((GameManager::windowsWidth - kBarFrameWidth) / 2), kBarFrameY};
  const auto frame = midLayer->addAt<CImageTextture3D>(barFrame, picture("长进度条招待人数"));
  bar_ = midLayer->addAt<SprogressBar3D>({barFrame.x + frame->width(), barFrame.y + kBarBelow});

  wishes_[0] = midLayer->addAt<FoodTips>({left.x + kWishRight, left.y + kWishDown});
  // The sides start opposite and flipWishes turns both, so one customer always wants wine while
  // the other wants buns.
  wishes_[0]->setWine(true);
  wishes_[1] = midLayer->addAt<FoodTips>({right.x, right.y + kWishDown});
  wishes_[1]->setWine(false);

  clock_ = midLayer->addAt<TimePanel>({(width - kClockWidth) / 2, barFrame.y + kClockBelowBar}, kSeconds,
                                      [this] { endGame(); });
  addCover();
  PHPServer::getInstance().sendData(kGetInfo, {playerId()},
                                    {.success = guard([this](const Value& content) { info(content); }),
                                     .noticeError = [] { RCircleLoading::close(); }});
  SoundManager::getInstance().addTexiaoList({"entertain_button", "combo_button"});
}

// Fills in the plays left and the reward steps. Without "physical" in the reply the bar keeps its
// built-in steps of 100, 280 and 500.
void BaozipuScene3D::info(const Value& content) {
  RCircleLoading::close();
  leaveNum = content["game_num"].toInt();
  plays_->setHtmlText(std::to_string(leaveNum));
  const Value& physical = content["physical"];
  if (physical.isUndefined()) return;
  bar_->stepScore1 = physical[0].toInt();
  bar_->stepScore2 = physical[1].toInt();
  // The last step is also the full length of the bar, so the third chest stands at its end. The
  // chests and the label read these fields only when the next two calls are made.
  bar_->stepScore3 = bar_->maxScore = physical[2].toInt();
  bar_->updateAwardPos();
  bar_->update(0);
}

void BaozipuScene3D::addCover() {
  midLayer->add<ReadyPanel>([this](ReadyPanel& cover) {
    // With no plays left only a message floats up, and the cover stays.
    if (leaveNum < 1) return RAlert::floatMsg(Lan::t(kNoPlaysText));
    start();
    // Comes last because this callback is itself held by the cover's button.
    cover.discard();
  });
}

// Begins a round from the cover. The play is taken off the local count here, and nothing is sent
// to the server until claim. started_ stays true in later rounds, so over_ is what separates one
// round from the next.
void BaozipuScene3D::start() {
  over_ = claimed_ = false;
  tally_ = {};
  bar_->update(0);
  plays_->setHtmlText(std::to_string(--leaveNum));
  clock_->reset(kSeconds);
  started_ = true;
  // The listener is made once and kept between rounds; serve ignores keys outside a game.
  // Listening for the release gives one serve per press, however long the key is held.
  if (!keys_.active()) {
    keys_ = listen(Stage::get(), Keyboard::kUp, [this](const KeyEvent& event) {
      if (event.key == Key::Left) serve(true);
      if (event.key == Key::Right) serve(false);
    });
  }
}

void BaozipuScene3D::serve(bool isLeft) {
  // Nothing counts once the game is over, nor while the clock waits for the leave question.
  if (!isPlaying() || paused_) return;
  const int side = isLeft ? 0 : 1;
  // The front item leaves the column whether or not the customer wanted it.
  const int kind = emitter_->run(isLeft);
  SoundManager::getInstance().playTexiaoSound("entertain_button");
  const bool right = kind == wishes_[side]->type;
  roles_[side]->showResult(right);
  // Stops the pending end of the run: a wrong serve ends the run itself, and a right one starts a
  // new wait of 400 ms. Right serves 300 ms apart therefore stay in one run, while a gap of 500 ms
  // breaks it.
  runTimer_.cancel();
  if (!right) {
    RAlert::floatMsg(Lan::t(kWrongText, kWrongCost));
    tally_.endRun();
    // This may use up the clock and call endGame before it returns, so nothing is done after it.
    clock_->subSec(kWrongCost);
    return;
  }
  if (const int combo = tally_.right(); combo > 0) {
    ComboEffect::getInstance().show(combo);
    SoundManager::getInstance().playTexiaoSound("combo_button");
  }
  runTimer_ = after(kRunGap, [this] { tally_.endRun(); });
  if (onStep(tally_.correct, {{bar_->stepScore1, bar_->stepScore2, bar_->stepScore3}, bar_->maxScore})) flipWishes();
  bar_->update(tally_.correct);
}

void BaozipuScene3D::flipWishes() {
  for (int side = 0; side < 2; ++side) {
    wishes_[side]->setWine(!wishes_[side]->isWine());
    // The list is chosen by the new wish, so setWine has to come first.
    const auto& list = wishes_[side]->isWine() ? kMen : kLadies;
    roles_[side]->changeRole(list[Random::below(static_cast<int>(std::size(list)))]);
  }
}

void BaozipuScene3D::endGame() {
  if (over_) return;
  over_ = true;
  clock_->pause();
  // With over_ set serve does nothing, and with this timer gone the tally stays fixed until it is
  // claimed.
  runTimer_.cancel();
  TimeoutEffect::play(picture("游戏结束"), *topLayer, GameManager::stageWidth / 2.0, GameManager::stageHeight / 2.0,
                      [this] { claim(); });
}

void BaozipuScene3D::claim() {
  // Each finished game is claimed once: after its picture, or at once when the player leaves during it.
  if (claimed_ || !over_ || !started_) return;
  // Set before sending, so the picture's callback finds it and sends nothing if leave has already
  // claimed.
  claimed_ = true;
  const int correct = tally_.correct, combo = tally_.combo;
  // The counts are copied because start clears the tally. Only the cover needs the scene and goes
  // through guard; the award window uses nothing of it. As the cover returns with the reply, the
  // next round cannot begin before then.
  RCircleLoading::send(kGetAward, {playerId(), tally_.total()},
                       {.success = [correct, combo, cover = guard([this] { addCover(); })](const Value& content) {
                         cover();
                         // The drops are the player's even when the game has closed before the answer.
                         CAwardShow::show(DropList(content["drop"]),
                                          {.txt = Lan::t(kScoreText, kScoreColour, correct, kScoreColour, combo)});
                       }});
}

// Agreeing ends the round instead of leaving: the picture and the claim follow, and the scene
// stays open. Refusing lets the clock go on from the seconds it had left.
void BaozipuScene3D::back() {
  if (!isPlaying()) return leave();
  clock_->pause();
  paused_ = true;
  asking_ = RAlert::confirm(Lan::t(kLeaveText), guard([this] {
                              paused_ = false;
                              endGame();
                            }),
                            guard([this] {
                              paused_ = false;
                              clock_->start();
                            }));
}

void BaozipuScene3D::leave() {
  // Does nothing unless a finished round is still unclaimed, as when the player leaves while the
  // game-over picture shows.
  claim();
  Screens::goHome();
}
