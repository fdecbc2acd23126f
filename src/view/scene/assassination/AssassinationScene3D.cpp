/*
 * Runs the game from loading to settlement: SSStart builds the layers and opens two atlases, and
 * the second one to load brings up the back button, the frame ticks, the intro and the info
 * request. Starting from the intro emits PANEL_CHANGE, which shows MainPanel with the current
 * record. Either KILL_GAME_OVER or a confirmed leave reaches settle, whose answer replaces the
 * record before the result panel leads back to the intro. The observer list, two layers and both
 * atlases are static, so dispose has to empty them by hand.
 */
#include "view/scene/assassination/AssassinationScene3D.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/button/CButton3D.h"
#include "gpu/digits/CBmpNumEasy3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/assassination/AssassinationScene.h"
#include "view/scene/assassination/ComOwnMatter.h"
#include "view/scene/assassination/IKillObserver.h"
#include "view/scene/assassination/MainPanel.h"
#include "view/scene/assassination/ResultPanel.h"

namespace assassination {
namespace {

constexpr char kGetInfo[] = "KillService.getInfo";
constexpr char kGetAward[] = "KillService.getAward";
constexpr uint32_t kNoChallengesText = 80007;
constexpr uint32_t kLeaveText = 80006;
const std::vector<std::string> kSounds{"throw", "shred", "poisoning", "cut"};

// The pointers are raw and not owned: an observer has to be removed before it is destroyed, or the
// next tick calls through a dangling pointer.
std::vector<IKillObserver*>& observers() {
  static std::vector<IKillObserver*> list;
  return list;
}

// The challenges left, beside their label.
class ComChallenge : public CSprite3D {
 public:
  ComChallenge() : CSprite3D(false) {
    const auto label = add<CImageTextture3D>(AssassinationScene3D::txtureAtals->texture("剩余挑战次数"));
    count_ = addAt<CBmpNumEasy3D>({label->width() + 10, 0}, 3, 1);
  }
  void update(int count) { count_->update(count); }

 private:
  Ref<CBmpNumEasy3D> count_;
};

// The first panel: the figure, the title, the counters and the start button.
class IntroPanel : public CSprite3D {
 public:
  IntroPanel() {
    const double width = GameManager::stageWidth, height = GameManager::stageHeight;
    add<CImage3D>(
        "assets/images/ui/assassination/bg1.png", 0, 0,
        [width, height](CImage3D& image) { image.setSize(width, height); }, BlendMode::None)
        ->setMouseEnabled(false);
    figure_ = add<CImage3D>("assets/images/ui/assassination/killer.png");
    figure_->setMouseEnabled(false);
    const auto& atlas = AssassinationScene3D::txtureAtals;
    title_ = add<CImageTextture3D>(atlas->texture("字"));
    // With the pivot at the centre, the title grows around its own middle when show scales it from
    // 0.5 to 1.
    title_->centerPivot();
    title_->setPosition(std::floor(width / 2) + 120, std::floor(height / 2));
    const auto start =
        add<CButton3D>(atlas->texture("开始1"), atlas->texture("开始2"), atlas->texture("开始3"), [this] { start_(); });
    start->setPosition(width - start->width() - 10, height - start->height() - 20);
    matter_ = addAt<ComOwnMatter>({20, 70});
    challenges_ = addAt<ComChallenge>({width - 220, 95});
  }

  // The button calls whatever start_ holds at the press, so each show can replace the action
  // without rebuilding the panel. With no record yet, the counters are left alone and a press does
  // nothing; a later show with the info answer fills both in. A game_num of 0 gives the message
  // and stays on the intro.
  void show(const Value& record, Action onStart) {
    record_ = record;
    start_ = [this, onStart = std::move(onStart)] {
      if (record_.isUndefined() || record_.isNull()) return;
      if (record_["game_num"].toInt() < 1) return RAlert::floatMsg(Lan::t(kNoChallengesText));
      onStart();
    };
    if (!record.isUndefined() && !record.isNull()) {
      matter_->update(record["jingnangdai"].toInt(), record["gujuan"].toInt());
      challenges_->update(record["game_num"].toInt());
    }
    setVisible(true);
    // Both start poses are set again so that the entrance replays at each show. With a stage
    // height of 640, the figure moves from (-150, 440) to (0, 94).
    const double height = GameManager::stageHeight;
    figure_->setPosition(-150, height - 200);
    tween(figure_, 0.75s, {.x = 0, .y = height - 546}, {.ease = Ease::ExpoOut});
    title_->setScale(0.5);
    tween(title_, 0.75s, {.scale = 1}, {.ease = Ease::ExpoOut});
  }
  void hide() { setVisible(false); }

 private:
  Value record_;
  Action start_;
  Ref<CImage3D> figure_;
  Ref<CImageTextture3D> title_;
  Ref<ComOwnMatter> matter_;
  Ref<ComChallenge> challenges_;
};

// Held weakly because midLayer owns the panel; showPanel builds a new one when this is empty.
Weak<IntroPanel> intro;

}  // namespace
}  // namespace assassination

using namespace assassination;

Ref<AssassinationScene3D> AssassinationScene3D::current() { return GpuStageStart::getChild<AssassinationScene3D>(); }

AssassinationScene3D::AssassinationScene3D() = default;

AssassinationScene3D::~AssassinationScene3D() = default;

void AssassinationScene3D::addObserver(IKillObserver* observer) {
  auto& list = observers();
  // A repeated registration is ignored, as a second entry would tick the observer twice a frame.
  if (std::ranges::find(list, observer) == list.end()) list.push_back(observer);
}

void AssassinationScene3D::removeObserver(IKillObserver* observer) { std::erase(observers(), observer); }

// IntroPanel reads its counters at the top level of the record, but the settlement answer nests
// them under user_info. Copying them up lets one record format serve both answers.
Value AssassinationScene3D::normalised(const Value& answer) {
  Value record = answer;
  for (const char* key : {"game_num", "score", "jingnangdai", "gujuan"}) record.set(key, answer["user_info"][key]);
  return record;
}

void AssassinationScene3D::dispose() {
  SoundManager::getInstance().clearTexiaoList(kSounds);
  observers().clear();
  CSprite3D::dispose();
  txtureAtals = effectAtalas = nullptr;
  midLayer = topLayer = nullptr;
  bottomLayer_ = nullptr;
  // The remaining fields return to their initial values; a leftover sheets_ count would let a new
  // start pass sheetReady before both atlases are in.
  record_ = Value();
  panel_ = "intro";
  sheets_ = 0;
  settling_ = false;
}

void AssassinationScene3D::SSStart() {
  observers().clear();
  // The layers come before the atlases because sheetReady puts the back button on topLayer and the
  // panels on midLayer.
  bottomLayer_ = add<CSprite3D>(false);
  midLayer = add<CSprite3D>();
  topLayer = add<CSprite3D>();
  txtureAtals = CTextureAtlas::open(*this, "assets/images/ui/assassination/1", [this] { sheetReady(); });
  effectAtalas = CTextureAtlas::open(*this, "assets/images/effects/kill/1", [this] { sheetReady(); });
  on(PANEL_CHANGE, [this](const std::string& word) { showPanel(word); });
  on(KILL_GAME_OVER, [this] { settle(); });
}

void AssassinationScene3D::sheetReady() {
  if (++sheets_ < 2) return;
  topLayer->addAt<CButton3D>({GameManager::stageWidth - 90.0, 0}, txtureAtals->texture("tips_close_1"),
                             txtureAtals->texture("tips_close_2"), txtureAtals->texture("tips_close_3"),
                             [this] { back(); });
  // Taken just before the ticks begin, so that the first step does not count from lastFrame_'s
  // initial 0.
  lastFrame_ = Loop::now();
  onFrame([this] { tick(); });
  showPanel("intro");
  PHPServer::getInstance().sendData(kGetInfo, {playerId()},
                                    {.success = guard([this](const Value& content) {
                                       RCircleLoading::close();
                                       record_ = content;
                                       // Shows the intro again to fill in its counters; if another
                                       // panel is up, the record is just kept.
                                       if (panel_ == "intro") showPanel("intro");
                                     }),
                                     .noticeError = [] { RCircleLoading::close(); }});
  SoundManager::getInstance().addTexiaoList(kSounds);
}

void AssassinationScene3D::tick() {
  const int64_t now = Loop::now();
  // Loop::now() is in milliseconds here: a gap of 16 gives observers a step of 0.016.
  const double seconds = (now - lastFrame_) / 1000.0;
  lastFrame_ = now;
  // An observer removed during the pass is not called again; one added waits for the next frame.
  const std::vector<IKillObserver*> listed = observers();
  for (IKillObserver* observer : listed) {
    if (std::ranges::find(observers(), observer) != observers().end()) observer->updateTick(seconds);
  }
}

void AssassinationScene3D::showPanel(const std::string& word) {
  panel_ = word;
  if (!intro.lock()) intro = midLayer->add<IntroPanel>();
  MainPanel& main = MainPanel::getInstance();
  if (word == "intro") {
    main.hide();
    intro.lock()->show(record_, [this] {
      settling_ = false;
      emit(PANEL_CHANGE, std::string("main"));
    });
    return;
  }
  intro.lock()->hide();
  main.show(record_);
}

// Outside the play panel this goes straight home. During play, startGame(false) precedes the
// question, and a refusal calls startGame(true) unless the game has ended in the meantime.
void AssassinationScene3D::back() {
  if (panel_ != "main") return Screens::goHome();
  MainPanel& main = MainPanel::getInstance();
  if (main.hasOver()) return;  // Its settlement is on its way.
  main.startGame(false);
  RAlert::confirm(Lan::t(kLeaveText), guard([this] { settle(); }), guard([] {
                    if (!MainPanel::getInstance().hasOver()) MainPanel::getInstance().startGame(true);
                  }));
}

void AssassinationScene3D::settle() {
  if (settling_) return;
  // Stays set after the answer and is cleared by the next start, so a late game over or a second
  // confirmed leave cannot request the award again.
  settling_ = true;
  const MainPanel& main = MainPanel::getInstance();
  // Read once, so the result panel shows the same points that were sent to the server.
  const int points = main.num_scoreAdd();
  RCircleLoading::send(kGetAward, {playerId(), points, main.num_jinnangAdd(), main.num_gujuanAdd()},
                       {.success = guard([this, points](const Value& content) {
                          // dispose empties bottomLayer_, so an answer arriving after it is
                          // dropped here.
                          if (!bottomLayer_) return;
                          record_ = normalised(content);
                          MainPanel::getInstance().startGame(false);
                          AssassinationScene::getInstance().addChild(
                              make<ResultPanel>(content["drop"], points, guard([this] { showPanel("intro"); })));
                        }),
                        .noticeError = guard([this] { showPanel("intro"); })});
}
