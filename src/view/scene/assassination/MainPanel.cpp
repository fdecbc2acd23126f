/*
 * Runs one round of the slash game: it builds its parts once, takes the totals from a record, and
 * turns the thrower's hit and combo events into points, lost lives and item awards. show() resets
 * the round and calls startGame(true) if the help has been passed; startGame() needs the built
 * parts and the stage, and switches countdown, emitter, blade, cursor and observers together.
 * Running out of time or of lives ends in gameOver(), which stops play, shows the closing picture
 * and then emits KILL_GAME_OVER. The small effect classes are sprites that discard themselves.
 */
#include "view/scene/assassination/MainPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/sound/SoundManager.h"
#include "core/storage/UserFile.h"
#include "gpu/base/Compose.h"
#include "gpu/digits/CBmpNumLoad3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/texture/AtlasMovie.h"
#include "platform/texture/TextureAtlas.h"
#include "platform/tween/Tween.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "view/game/overlays/SMouseCursor.h"
#include "view/scene/assassination/AssassinationScene.h"
#include "view/scene/assassination/AssassinationScene3D.h"
#include "view/scene/assassination/Blade.h"
#include "view/scene/assassination/ComLife.h"
#include "view/scene/assassination/ComOwnMatter.h"
#include "view/scene/assassination/HelpPanel3D.h"
#include "view/scene/assassination/SEmitter.h"

namespace assassination {
namespace {

constexpr uint32_t kLifeLostText = 80012;
constexpr Point kLifeAt{10, 75};
constexpr double kMatterFromRight = 270, kMatterY = 75, kPouchRight = 133;
constexpr Point kScoreLabelAt{20, 15};
constexpr double kClockWidth = 100, kClockY = 90;
constexpr int kPoisonSeconds = 3;
constexpr Duration kShakeStep = 30ms;
constexpr double kShake = 5;
constexpr int kShakeSteps = 10;
constexpr Duration kEffectShown = 550ms;
constexpr Duration kGameOverShown = 1500ms;

Weak<MainPanel> instance;
Ref<Texture> picture(const std::string& name) { return AssassinationScene3D::txtureAtals->texture(name); }

// A text drawn in the sheet's character pictures, side by side.
Ref<CSprite3D> characters(const std::string& text) {
  auto row = make<CSprite3D>(false);
  double x = 0;
  // Each byte becomes one picture, so the text must be made of single-byte characters that the
  // sheet holds, such as "+1" or digits; the width of each picture moves the next one along.
  for (const char c : text) x += row->addAt<CImageTextture3D>({x, 0}, picture(std::string(1, c)))->width();
  return row;
}

// Shared by the score and combo effects: pops in, then goes after a moment.
void popIn(CSprite3D& effect, double scale) {
  effect.setScale(0.2);
  effect.setAlpha(0);
  effect.tween(effect, 0.25s, {.scale = scale, .alpha = 1}, {.ease = Ease::BackOut});
  effect.after(kEffectShown, [&effect] { effect.discard(); });
}

class ScoreEffect : public CSprite3D {
 public:
  ScoreEffect(const std::string& text, double x, double y) : CSprite3D(false) {
    addChild(characters(text));
    centerPivot();
    setPosition(x, y);
    popIn(*this, 0.6);
  }
};

class KillComboEffect : public CSprite3D {
 public:
  KillComboEffect(int count, double x, double y) : CSprite3D(false) {
    const auto label = add<CImageTextture3D>(picture("连击字"));
    addChild(characters(std::to_string(count)), {label->width(), -3});
    centerPivot();
    setPosition(x, y);
    popIn(*this, 1);
  }
};

class AwardEffect : public CImageTextture3D {
 public:
  AwardEffect(Ref<Texture> image, Point from, Point to) : CImageTextture3D(std::move(image)) {
    setPosition(from);
    tween(*this, 1s, {.x = to.x, .y = to.y}, {.ease = Ease::CubicOut, .onComplete = [this] { discard(); }});
  }
};

class LifeOverEffect : public CSprite3D {
 public:
  LifeOverEffect() : CSprite3D(false) {
    const auto& sheet = AssassinationScene3D::effectAtalas;
    const auto movie = add<AtlasMovie>(sheet->textureAtls()->textures(""), 24);
    movie->setLoop(false);
    // Hooked up before play(), so that the end of the single, unlooped run cannot slip by and
    // leave the effect on the panel.
    listen(movie, Events::kComplete, [this] { discard(); });
    movie->play();
  }
};

class KillGameOverEffect : public CImageTextture3D {
 public:
  KillGameOverEffect(Ref<Texture> image, double x, double y, Action action) : CImageTextture3D(std::move(image)) {
    centerPivot();
    setPosition(x, y);
    setScale(3);
    tween(*this, 0.75s, {.scale = 1}, {.ease = Ease::BackOut});
    after(kGameOverShown, [this, action = std::move(action)] {
      // The action is copied to the stack first because this closure, and the action captured in
      // it, belong to the effect that discard() takes away. The call comes last, so the picture is
      // gone when listeners react.
      const Action over = action;
      discard();
      over();
    });
  }
};

}  // namespace

MainPanel& MainPanel::getInstance() {
  if (const auto made = instance.lock()) return *made;
  const auto made = AssassinationScene3D::midLayer->add<MainPanel>();
  instance = made;
  return *made;
}

std::string MainPanel::helpFile() { return concat("jhas_yindao", UserDataManager::getInstance().uid, ".tmp"); }

MainPanel::MainPanel() { setVisible(false); }

MainPanel::~MainPanel() = default;

void MainPanel::dispose() {
  AssassinationScene3D::removeObserver(emitter_.get());
  AssassinationScene3D::removeObserver(blade_.get());
  SMouseCursor::getInstance().pause(false);
  // The blade was added to the scene, not to this panel, so disposing of the panel's children
  // would leave it behind.
  if (blade_) blade_->discard();
  CSprite3D::dispose();
  instance = nullptr;
  emitter_ = nullptr;
  blade_ = nullptr;
  life_ = nullptr;
  matter_ = nullptr;
  score_ = nullptr;
  clock_ = nullptr;
  countdown_ = nullptr;
  built_ = running_ = false;
  SoundManager::getInstance().setDefaultBackSound();
}

void MainPanel::build() {
  built_ = true;
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  add<CImage3D>(
      "assets/images/ui/assassination/bg2.png", 0, 0,
      [width, height](CImage3D& image) { image.setSize(width, height); }, BlendMode::None)
      ->setMouseEnabled(false);
  emitter_ = add<SEmitter>();
  blade_ = make<Blade>();
  life_ = addAt<ComLife>(kLifeAt, kLives);
  matter_ = addAt<ComOwnMatter>({width - kMatterFromRight, kMatterY});
  const auto label = addAt<CImageTextture3D>(kScoreLabelAt, picture("积分字"));
  score_ =
      addText(*this, {kScoreLabelAt.x + label->width() + 5, kScoreLabelAt.y}, "0", {.color = 0x10FEC4, .size = 30});
  clock_ = addAt<CBmpNumLoad3D>({std::floor((width - kClockWidth) / 2), kClockY}, "0", 1);
  AssassinationScene::getInstance().addChild(blade_);
  // The help appears only while no marker is stored, and the marker is saved as soon as the help
  // opens, not when it is closed. Until the callback runs, _isPassYinDao stays false and show()
  // leaves the game waiting.
  if (!UserFile::getFile(helpFile()).isObject()) {
    AssassinationScene3D::topLayer->add<HelpPanel3D>(guard([this] {
      _isPassYinDao = true;
      startGame(true);
    }));
    UserFile::saveFile(Value::object({{"active", true}}), helpFile());
  } else {
    _isPassYinDao = true;
  }
  on(SEmitter::ITEM_HIT, [this](const ItemHit& hit) { onItemHit(hit); });
  on(SEmitter::COMBO_EVNET, [this](int count) {
    // A run of 3 is worth 6 points on top of the single hits.
    addPoints(2 * count);
    addAt<KillComboEffect>({}, count, std::floor(GameManager::stageWidth / 2.0),
                           std::floor(GameManager::stageHeight / 2.0));
  });
}

void MainPanel::show(const Value& record) {
  _num_scoreAdd = 0;
  _time_left = kSeconds;
  _hasOver = false;
  pouches_ = scrolls_ = ItemShare();
  if (!built_) build();
  if (!record.isUndefined() && !record.isNull()) {
    scrolls_ = ItemShare(record["get_gujuan"].toInt());
    pouches_ = ItemShare(record["get_jingnangdai"].toInt());
    _num_life = kLives;
    _num_score = record["score"].toInt();
    score_->setHtmlText(std::to_string(_num_score));
    life_->updateLife(kLives);
    _init_jinnang = record["jingnangdai"].toInt();
    _init_gujuan = record["gujuan"].toInt();
    matter_->update(_init_jinnang, _init_gujuan);
  }
  clock_->update(clockText(_time_left));
  setVisible(true);
  if (_isPassYinDao) startGame(true);
}

void MainPanel::hide() {
  setVisible(false);
  startGame(false);
}

void MainPanel::startGame(bool running) {
  if (!built_ || !onStage()) return;
  if (!countdown_) {
    countdown_ =
        make<PCountdown>(*this, kSeconds, nullptr, [this] { gameOver(); }, [this](int left) { tickClock(left); });
  }
  running_ = running;
  if (running) {
    // Starts from _time_left rather than kSeconds, so a stopped game picks up the seconds it had;
    // show() sets the full time again for a new one.
    countdown_->setTime(_time_left);
    emitter_->start();
    blade_->start();
    SMouseCursor::getInstance().pause(true);
    AssassinationScene3D::addObserver(blade_.get());
    AssassinationScene3D::addObserver(emitter_.get());
    SoundManager::getInstance().playBackSound("kill_backsong", 100);
    return;
  }
  countdown_->stop();
  emitter_->stop();
  blade_->stop();
  // Unregistering halts the targets in the air too, since the emitter moves them in updateTick(),
  // which its stop() does not switch off.
  AssassinationScene3D::removeObserver(blade_.get());
  AssassinationScene3D::removeObserver(emitter_.get());
  SMouseCursor::getInstance().pause(false);
}

void MainPanel::tickClock(int left) {
  _time_left = left;
  clock_->update(clockText(left));
}

void MainPanel::addPoints(int points) {
  _num_scoreAdd += points;
  _num_score += points;
  score_->setHtmlText(std::to_string(_num_score));
}

void MainPanel::onItemHit(const ItemHit& hit) {
  // One tick can report further hits after the one that took the last life; they must not count.
  if (_hasOver) return;
  if (hit.type == kPoison) {
    --_num_life;
    addAt<LifeOverEffect>({life_->x() + _num_life * ComLife::kStep, life_->y() - 20});
    life_->updateLife(_num_life);
    RAlert::floatMsg(Lan::t(kLifeLostText));
    shake();
    if (_num_life <= 0) return gameOver();
    // Poison also costs three seconds: 20 left become 17, and 2 left become 0 rather than a
    // negative time.
    countdown_->setTime(std::max(0, _time_left - kPoisonSeconds));
    return;
  }
  addAt<ScoreEffect>({}, "+1", hit.xpos, hit.ypos);
  addPoints(1);
  // The point is already added, so in a new game the first hit gives 1 and feeds the pouches, the
  // second gives 2 and feeds the scrolls, and so on in turn. Combo points are always even and keep
  // that order.
  const bool scrolls = _num_scoreAdd % 2 == 0;
  ItemShare& share = scrolls ? scrolls_ : pouches_;
  if (share.feed() > 0) {
    const Point to = matter_->position() + Point{scrolls ? 0 : kPouchRight, 0};
    addAt<AwardEffect>({}, picture(scrolls ? "图标1" : "图标2"), Point{hit.xpos, hit.ypos}, to);
    matter_->update(_init_jinnang + pouches_.gained, _init_gujuan + scrolls_.gained);
  }
}

void MainPanel::gameOver() {
  if (_hasOver) return;
  // Set before anything else, so that a second end, by time or by lives, returns above and the
  // closing effect and its event come once.
  _hasOver = true;
  startGame(false);
  addAt<KillGameOverEffect>({}, picture("游戏结束"), std::floor(GameManager::stageWidth / 2.0),
                            std::floor(GameManager::stageHeight / 2.0),
                            [this] { Object::emit(AssassinationScene3D::KILL_GAME_OVER); });
}

void MainPanel::shake() {
  // A shake in progress is left to finish: starting over would take a displaced position as home.
  if (shaking_.active()) return;
  home_ = position();
  shaking_ = every(
      kShakeStep,
      [this, step = 0]() mutable {
        const int j = step++;
        // Even steps set x and odd steps set y, each keeping the other axis: steps 0 and 1 put
        // both at 0, steps 2 and 3 move them to 5, and the pattern repeats every 4. The tenth step
        // ends at home, after about 300 ms.
        const double offset = j % 4 < 2 ? 0 : kShake;
        Point at = position() - home_;
        if (j % 2 == 0) {
          at.x = offset;
        } else {
          at.y = offset;
        }
        setPosition(home_ + at);
        if (j == kShakeSteps - 1) setPosition(home_);
      },
      kShakeSteps);
}

}  // namespace assassination
