/*
 * Chooses which of five views suits the disciple, and runs the refining from the view with the
 * controls. The tab there sets the price; its button asks the server for the largest count, and
 * the answer opens the count dialog. Gold needs a further confirmation before refine() sends the
 * order. The answer to that order pays from the wallet, updates the cached disciple and announces
 * the change.
 */
#include "view/ui/dizi/train/TrainStarPanel.h"

#include "core/Lan.h"
#include "model/Wallet.h"
#include "model/rtools/Lookups.h"
#include "platform/display/Bitmap.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/message/SFloatTextEff.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/train/DiziTrainRtPanel.h"
#include "view/ui/dizi/train/starRise/QixiaLevelUpAlert.h"

namespace {

enum Text {
  kStarGained = 21036,
  kProgressMade = 21037,
  kLeaderNotice = 21061,
  kGoldQuestion = 21062,
  kTopRateNotice = 21063
};

constexpr char kSoulTab[] = "xiahun";
constexpr char kGoldTab[] = "gold";

// The list of needs starts at rate 1, so a new rate of 3 takes growRateListArray[2] as the bar's
// next total. A rate past the end of the list leaves the former total in place.
void applyRefinement(InfoDiziNpc& disciple, const Value& answer) {
  const int rate = answer["grow_rate"].toInt();
  disciple.rate = rate;
  disciple.proRate = answer["pro_grow_rate"].toInt();
  if (auto& status = disciple.infoGrowRateStatus) {
    status->pro_cost = answer["pro_cost"].toInt();
    status->pro_cost_gold = answer["pro_cost_gold"].toInt();
    // The list has no entry for rate 0, whose need stays as the server last gave it.
    if (rate >= 1 && rate <= std::ssize(disciple.growRateListArray)) status->max = disciple.growRateListArray[rate - 1];
  }
  disciple.update(answer["user_info"]);
}

}  // namespace

TrainStarPanel::TrainStarPanel() {
  controls_ = add<TrainControls>(
      std::vector<std::string>{kSoulTab, kGoldTab}, "refine", [this] { showPrice(); }, [this] { askForQuote(); });
  leaderNotice_ = addNotice(Lan::t(kLeaderNotice), 300);
  topRateNotice_ = addNotice(Lan::t(kTopRateNotice), 300);

  topGoldHero_ = add<RSprite>();
  topGoldHero_->addPicture({45, 50}, diziSheet(), "gold_title");
  topGoldHero_->addPicture({25, 140}, diziSheet(), "gold_txt");

  starRise_ = add<RSprite>(true);
  starRise_->addPicture({25, 36}, diziSheet(), "train/img_star_rise");
  neededHeroes_ = starRise_->addAt<CBmpNumEasy>({174, 180}, 0);
  starRise_->addAt<PBmpButton>({110, 250}, diziSheet(), "train/btn_star_rise_", [] { QixiaLevelUpAlert::show(); });
}

// The order matters: the sect leader is sorted out before his rate or quality counts. A gold hero
// below the top rate gets the star rise only once the table of needed heroes is there; until then
// he gets the ordinary controls.
const DisplayObject& TrainStarPanel::viewToShow() const {
  const bool isGoldHero = disciple_->colors == InfoDiziNpc::kGoldQuality;
  if (showsSectLeader()) return *leaderNotice_;
  if (disciple_->rate >= InfoDiziNpc::kTopRate) {
    if (isGoldHero) return *topGoldHero_;
    return *topRateNotice_;
  }
  if (isGoldHero && !DiziDataManager::getInstance().gold_need_num.isNull()) return *starRise_;
  return *controls_;
}

void TrainStarPanel::infoChange() {
  const DisplayObject* const shown = &viewToShow();
  for (const auto& view : children()) view->setVisible(view == shown);
  neededHeroes_->update(QixiaListController::neededFor(*disciple_));
  showPrice();
}

void TrainStarPanel::showPrice() {
  const auto& status = disciple_->infoGrowRateStatus;
  // Without a growth status, or with a resource type below 1, there is no soul to name as the
  // currency, so the price is left blank.
  if (!status || status->res_type < 1) return controls_->setPrice({});
  controls_->setPrice(controls_->tab() == kGoldTab
                          ? TrainPrice{UserDataManager::TYPE_GOLD, status->pro_cost_gold}
                          : TrainPrice{RTools::getXiaHunArr(status->res_type).key, status->pro_cost});
}

void TrainStarPanel::askForQuote() {
  const int npcID = disciple_->npcID;
  TrainPrice price = controls_->price();
  // The price may be the blank one from showPrice(), so the tab settles the currency here;
  // otherwise a gold purchase could miss the confirmation below.
  if (controls_->tab() == kGoldTab) price.currency = UserDataManager::TYPE_GOLD;

  // The id and the price are copied, so the purchase stays with the disciple and price of the
  // moment of asking, even if the panel moves on to another disciple meanwhile.
  const auto offer = [=](const Value& quote) {
    price.askCount(1, quote["max_count"].toInt(), "title_zzts", [=](int count) {
      if (!price.isGold()) return refine(npcID, price, count);
      RAlert::showGold(
          Lan::t(kGoldQuestion), toInt(double(price.amount) * count), [=] { refine(npcID, price, count); },
          "dizi_grow_rate");
    });
  };
  PHPServer::getInstance().sendData(DiziTrainRtPanel::SERVICE_LIANGONG_GET_REFINE_MAX,
                                    {playerId(), npcID, price.costType()}, {.success = guard(offer)});
}

// Static, with an answer handler that holds just a copy of the price, so the result is booked
// without touching the panel, which may be gone by then.
void TrainStarPanel::refine(int npcID, const TrainPrice& price, int count) {
  const auto apply = [price](const Value& content) {
    // The server says what it really charged: cost type 1 stands for the currency of the price,
    // and other values are booked as gold.
    const std::string currency = content["cost_type"].toInt() == 1 ? price.currency : UserDataManager::TYPE_GOLD;
    Wallet::pay(currency, content["cost_type_value"]);
    // A filled "user_info" is the sign that a star was gained; an empty one means that only the
    // progress grew.
    const bool starGained = !content["user_info"].empty();
    SFloatTextEff::getInstance().addNormalFloat(starGained ? Lan::t(kStarGained, content["grow_rate"].toInt())
                                                           : Lan::t(kProgressMade));

    // The disciple is looked up by the id in the answer, not by the one shown. If he has left the
    // cache, the payment and the announcement still go through.
    const int refined = content["user_npc_id"].toInt();
    if (const auto disciple = DiziDataManager::getInstance().findDizi(refined)) applyRefinement(*disciple, content);
    announceChange(refined);
  };
  PHPServer::getInstance().sendData(DiziTrainRtPanel::SERVICE_LIANGONG_GROW_RATE,
                                    {playerId(), npcID, price.costType(), count}, {.success = apply});
}
