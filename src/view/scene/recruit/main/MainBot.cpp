/*
 * Switches one grade's recruit bar between cooling, free and paid, and sends the recruits to the
 * server. update() sets the grade and the prices and starts the countdown, whose end calls
 * showCooling() again. Both single buttons and the confirmed continuous one meet in request(),
 * which checks the conditions, sends, and on success settles the costs before it switches the
 * panel. What is paid is read from the answer, not from the prices on show.
 */
#include "view/scene/recruit/main/MainBot.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/Wallet.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/MovieBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"
#include "view/scene/recruit/items/ItemTypeXiahun.h"
#include "view/scene/recruit/result/ContinueRecruitPanel.h"
#include "view/scene/recruit/result/NowRecruitLoadingPanel.h"

namespace {

// The tutorial's recruit: the second fighter's at 16, the third's at 28.
constexpr int kRecruitPoint = 202302, kThirdRecruitPoint = 204005;
constexpr double kTextsX = 195;
constexpr double kContinuousX = 450;

constexpr int kNeedsPrivilegeText = 9051;
constexpr int kRedOpensText = 9052;
constexpr int kContinuousQuestion = 9056;
constexpr int kUntilFreeText = 9059;

void settleSingle(NowRecruitBasicInfo& state, int grade, const Value& content) {
  state.setCooldown(grade, content["cd_time"].toInt());
  Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
  Wallet::pay(UserDataManager::TYPE_SILVER, content["cost_silver"]);
}

void settleSouls(NowRecruitBasicInfo& state, int grade, const Value& content) {
  // The cost is added with its sign turned: 3 souls spent are added as -3.
  Soul::add(grade, -1.0 * Soul::countIn(content["cost_resource"], grade));
  // An answer without these counts leaves the old ones standing.
  state.leave_count = content["leave_count"].toInt(state.leave_count);
  state.leave_count_red = content["leave_count_red"].toInt(state.leave_count_red);
}

// A single recruit's answer is itself the hero's record; a continuous one holds a list of such
// records.
void showSingle(const Value& content) {
  NowRecruitScene::getInstance().switchPanel<NowRecruitLoadingPanel>(RecruitedHero::read(content),
                                                                     content["type"].toInt());
}

void showContinuous(const Value& content) {
  std::vector<RecruitedHero> heroes;
  for (const Value& hero : content["npc_lists"]) heroes.push_back(RecruitedHero::read(hero));
  NowRecruitScene::getInstance().switchPanel<ContinueRecruitPanel>(std::move(heroes));
}

void offerPrivilege() {
  RAlert::confirm(Lan::t(kNeedsPrivilegeText), [] {
    Screens::open(GameManager::DADIAN, Value::object({{"openTequanID", NowRecruitScene::kContinuousPrivilege}}));
  });
}

}  // namespace

// A price in souls.
class SoulCost : public RSprite {
 public:
  SoulCost() {
    // The icon and the price are placed from the caption's measured width, so a longer translation
    // moves them right instead of running under them.
    const double x = addLabel({}, Lan::t(HallStyle::kCostText), HallStyle::kOnScenery)->width();
    icon_ = addAt<ItemTypeXiahun>({x + 2, -3});
    price_ = addLabel({x + 40, 0}, "", HallStyle::kOnScenery);
  }

  void update(int grade, int price) {
    icon_->updateType(grade);
    price_->setText(concat(price));
  }

 private:
  Ref<ItemTypeXiahun> icon_;
  Ref<TextField> price_;
};

MainBot::MainBot(Ref<NowRecruitBasicInfo> state) : RSprite(true), state_(std::move(state)) {
  const auto recruitOne = [this] { request(Kind::Single); };
  // This button is never hidden. paid_ is added later at the same spot and covers it while
  // visible, so showCooling() has only paid_ to switch.
  const auto free = add<PBmpButton>(hallSheet(), "main/btn_free", recruitOne);
  glow_ = make<MovieBigImages>(NowRecruitScene::getInstance().effectBigImages, "100", 0, 0, 0, nullptr, false, false);
  const auto glowHolder = add<RSprite>();
  glowHolder->setScale(185.0 / 199, 35.0 / 39);
  glowHolder->addChild(glow_->getRender());

  cooling_ = addAt<RSprite>({kTextsX, -4});
  clock_ = cooling_->addLabel({}, "", HallStyle::kOnScenery);
  clock_->setColor(ColorManager::TXT_COLOR_CYAN);
  cooling_->addLabel({104, 0}, Lan::t(kUntilFreeText), HallStyle::kOnScenery);
  // The end of the countdown is what turns the bar from cooling to free, or to paid for red.
  countdown_ = make<PCountdown>(*this, 0, clock_, [this] { showCooling(false); });

  paid_ = add<RSprite>(true);
  paid_->add<PBmpButton>(hallSheet(), "main/btn_zm", recruitOne);
  singleCost_ = paid_->addAt<SoulCost>({kTextsX, 32});

  addAt<PBmpButton>({kContinuousX, 0}, hallSheet(), "main/btn_continue", [this] { askContinuous(); });
  continuousCost_ = addAt<SoulCost>({kContinuousX + kTextsX, 16});

  GuideManager::getInstance().registerTargets(
      *this, {{free, NowRecruitScene::kGuide, kRecruitPoint, {95, 0}, GuideDirection::Down},
              {free, NowRecruitScene::kThirdGuide, kThirdRecruitPoint, {95, 0}, GuideDirection::Down}});
}

void MainBot::update(int grade) {
  // Stored first, because showCooling() reads it to tell red from the other grades.
  grade_ = grade;
  singleCost_->update(grade, state_->recruit_all_type.at(grade).single);
  continuousCost_->update(grade, state_->recruit_all_type.at(grade).continuous);
  // Must come before setTime: with no time left, the countdown's callback runs showCooling(false)
  // within that call, and this line after it would put the bar back to cooling for good.
  showCooling(true);
  countdown_->setTime(state_->cooldown(grade));  // Ends at once when there is no time left.
}

void MainBot::showCooling(bool cooling) {
  // Red is never free: once its cooldown is over the clock goes, but the paid button stays and the
  // glow stays off.
  const bool isFree = !cooling && grade_ != Soul::kRed;
  cooling_->setVisible(cooling);
  paid_->setVisible(!isFree);
  glow_->getRender()->setVisible(isFree);
  isFree ? glow_->play() : glow_->stop();
}

void MainBot::askContinuous() {
  RAlert::show(Lan::t(kContinuousQuestion),
               {.onOk = guard([this] { request(Kind::Continuous); }), .cancel = true, .key = "nowrecruit_continuezm"});
}

void MainBot::request(Kind kind) {
  // Tested before the privilege, so a player below the level for red is told of the level,
  // whichever recruit was asked for.
  if (grade_ == Soul::kRed && UserDataManager::getInstance().level < state_->recruit_5_open_lv)
    return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kRedOpensText, state_->recruit_5_open_lv));
  if (kind == Kind::Continuous && !state_->tequan1) return offerPrivilege();

  const auto show = NowRecruitScene::getInstance().guard(kind == Kind::Single ? showSingle : showContinuous);
  // Captures the state and the grade instead of the bar. The answer is thus settled for the grade
  // that was sent, even if the player has turned to another one meanwhile.
  const auto onAnswer = [state = state_, grade = grade_, kind, show](const Value& content) {
    // The guide's recruit is done once a hero came: a refusal (no souls while the free one cools) leaves its bubble.
    if (kind == Kind::Single) {
      GuideManager::getInstance().done({kRecruitPoint, kThirdRecruitPoint});
      settleSingle(*state, grade, content);
    }
    // Both kinds may cost souls and move the counts. This comes before show, so the next panel
    // opens on settled numbers.
    settleSouls(*state, grade, content);
    show(content);
  };
  RCircleLoading::send(NowRecruitAction::SERVICE_SHUAJIANG_SHUA, {playerId(), grade_, kind}, {.success = onAnswer});
}
