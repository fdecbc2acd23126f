/*
 * Carries a level training from the server's list of plans to the applied result. For a new
 * disciple infoChange drops the old plans and requests his own, and takePlans fits the tabs to
 * them. The button starts askForQuote, which fetches the largest count and the gold price, lets
 * the player choose and confirm, and ends in train. The answer to train updates the wallet and the
 * cached disciple, after which announceChange redraws the tab; infoChange then keeps the plans, as
 * the disciple is the same.
 */
#include "view/ui/dizi/train/TrainLevelPanel.h"

#include <array>
#include <cmath>

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/Wallet.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/RButton.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/tab/RTabListPanel.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/train/DiziTrainRtPanel.h"

namespace {

enum Text { kGoldQuestion = 21021, kLeaderNotice = 21060, kLevelReached = 21107, kNoLevelYet = 21108 };

// The stats' names, in the order in which `attributes` lists them: life, attack, defence, agility, bone, inner force.
constexpr int kStatNames[InfoDiziNpc::kAttributes] = {1226, 1227, 1228, 1229, 1230, 1231};

constexpr int kGuide = 2024;
constexpr int kTrainPoint = 202404;
// Above the train button the box would hide the price and what is held: it points at the button's left end, from over
// the figure.
constexpr Point kArrowIntoButton{4, 26};

// Each tab offers the plan at one place of the server's list.
constexpr std::pair<const char*, size_t> kPlanTabs[] = {{"100", 0}, {"300", 2}, {"600", 5}};

// The name of each balance in the answer's "consume" part, beside the wallet key that it sets.
constexpr std::pair<const char*, const char*> kBalances[] = {{"silver", UserDataManager::TYPE_SILVER},
                                                             {"social", UserDataManager::TYPE_SOCIAL},
                                                             {"wuhun", UserDataManager::TYPE_WUHUN},
                                                             {"gold", UserDataManager::TYPE_GOLD}};

// What a training brought: the level reached and each stat that it raised, or that it reached none.
std::string trainingNews(const InfoDiziNpc& disciple, int formerLevel,
                         const std::array<double, InfoDiziNpc::kAttributes>& former) {
  // Without a new level the stats are not compared at all.
  if (disciple.level <= formerLevel) return Lan::t(kNoLevelYet);
  std::string lines = Lan::t(kLevelReached, disciple.npcName, disciple.level);
  const auto now = disciple.attributes();
  for (size_t stat = 0; stat < now.size(); ++stat) {
    // The difference is rounded, not the two values: 120 to 133.6 is shown as +14, while a rise of
    // 0.4 becomes 0 and is left out.
    const long long change = std::llround(now[stat] - former[stat]);
    if (change > 0)
      lines += concat("<br/>", Lan::t(kStatNames[stat]),
                      RTools::textAddColor(concat(" +", change), ColorManager::HTML_COLOR_GREEN));
  }
  return lines;
}

}  // namespace

InfoTrainLevel::InfoTrainLevel(const Value& entry) : id(entry["id"].toInt()) {
  // Social points come first: gold is read only when they are absent or 0. With neither, the price
  // keeps its initial value.
  if (const int social = entry["resource"]["social"].toInt()) {
    price = {UserDataManager::TYPE_SOCIAL, social};
  } else if (const int gold = entry["resource"]["gold"].toInt()) {
    price = {UserDataManager::TYPE_GOLD, gold};
  }
}

TrainLevelPanel::TrainLevelPanel() {
  std::vector<std::string> keys;
  for (const auto& [key, place] : kPlanTabs) keys.push_back(key);
  controls_ = add<TrainControls>(keys, "train", [this] { showPrice(); }, [this] { askForQuote(); });
  using RTools::getHTMLColor;
  leaderNotice_ =
      addNotice(Lan::t(kLeaderNotice, getHTMLColor(3), getHTMLColor(4), getHTMLColor(5), getHTMLColor(6)), 350);
  GuideManager::getInstance().registerTargets(
      *this, {{controls_->button(), kGuide, kTrainPoint, kArrowIntoButton, GuideDirection::Right}});
}

void TrainLevelPanel::infoChange() {
  const int npcID = disciple_->npcID;
  // Stores the new owner and compares the former one in a single step. A redraw of the same
  // disciple, such as the one after a training, stops here and keeps his plans and the chosen tab.
  if (std::exchange(plansOwner_, npcID) == npcID) return;
  plans_.clear();
  // With the plans just cleared this sets an empty price, so the former disciple's is not on view
  // while the request runs.
  showPrice();
  controls_->setVisible(!showsSectLeader());
  leaderNotice_->setVisible(showsSectLeader());
  GuideManager::getInstance().check();
  if (showsSectLeader()) return;

  const auto onAnswer = guard([=, this](const Value& content) {
    // If the player has moved on to another disciple meanwhile, plansOwner_ differs and the late
    // answer is dropped.
    if (npcID == plansOwner_) takePlans(content[1]);
  });
  PHPServer::getInstance().sendData(DiziTrainRtPanel::SERVICE_LIANGONG_GET_SCHEDULE, {playerId(), npcID},
                                    {.success = onAnswer});
}

void TrainLevelPanel::takePlans(const Value& entries) {
  plans_ = std::vector<InfoTrainLevel>(entries.begin(), entries.end());
  if (plans_.empty()) return;

  RTabListPanel& tabs = controls_->tabs();
  std::string lastOffered;
  // A tab is visible only if the list reaches its place. With four plans, places 0 and 2 are
  // offered and 5 is not, so lastOffered ends as "300".
  for (const auto& [key, place] : kPlanTabs) {
    tabs.getTab(key)->setVisible(place < plans_.size());
    if (place < plans_.size()) lastOffered = key;
  }
  // The chosen tab may just have been hidden. In the example above, a player on "600" is moved to
  // "300".
  if (!planInUse()) tabs.selectTabType(lastOffered);
  showPrice();
}

// Null while the plans are not there or the chosen tab has none. The pointer leads into plans_ and
// holds only until that list changes.
const InfoTrainLevel* TrainLevelPanel::planInUse() const {
  for (const auto& [key, place] : kPlanTabs) {
    if (controls_->tab() == key && place < plans_.size()) return &plans_[place];
  }
  return nullptr;
}

void TrainLevelPanel::showPrice() { controls_->setPrice(planInUse() ? planInUse()->price : TrainPrice()); }

void TrainLevelPanel::askForQuote() {
  if (!planInUse()) return;
  // Plan and id are copied, because the quote and the player's choices come later, when plans_ and
  // disciple_ may already belong to someone else.
  const InfoTrainLevel plan = *planInUse();
  const int npcID = disciple_->npcID;
  const auto offer = [=](const Value& quote) {
    plan.price.askCount(1, quote["max_count"].toInt(), "title_dzxl", [=, gold = quote["gold"].toNumber()](int count) {
      // The quoted gold is for one use. At 0 the training starts without a question; at 20 with a
      // count of 3 the player is first asked to confirm 60.
      if (gold == 0) return train(npcID, plan.id, count);
      RAlert::showGold(Lan::t(kGoldQuestion), toInt(gold * count), [=] { train(npcID, plan.id, count); }, "dizi_train");
    });
  };
  PHPServer::getInstance().sendData(DiziTrainRtPanel::SERVICE_LIANGONG_GET_GOLD, {playerId(), npcID, plan.id},
                                    {.success = guard(offer)});
}

void TrainLevelPanel::train(int npcID, int planID, int count) {
  // The guide's step is the training itself: a count declined, or a training refused for want of experience, leaves its
  // bubble on the button.
  const auto apply = [](const Value& content) {
    // The handler captures nothing of the panel: it works through the shared managers and the
    // static announceChange, so it does not depend on which disciple the page shows by then.
    GuideManager::getInstance().done({kTrainPoint});
    for (const auto& [name, key] : kBalances) {
      Wallet::setBalance(key, content["consume"][name]["rest"]);
    }
    const int trained = content["user_npc_id"].toInt();
    if (const auto disciple = DiziDataManager::getInstance().findDizi(trained)) {
      // Level and stats are taken before update overwrites them in the same object; otherwise
      // trainingNews would find no difference.
      const int formerLevel = disciple->level;
      const auto former = disciple->attributes();
      disciple->update(content["user_info"]);
      SFloatTextEff::getInstance().addNormalFloat(trainingNews(*disciple, formerLevel, former));
    }
    // Comes after the update, so that the redraw reads the new level and stats.
    announceChange(trained);
  };
  PHPServer::getInstance().sendData(DiziTrainRtPanel::SERVICE_LIANGONG_INSERT_SCHEDULE,
                                    {playerId(), npcID, planID, 0, count}, {.success = apply});
}
