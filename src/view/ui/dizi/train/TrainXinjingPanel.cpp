/*
 * Sells mind-state training for martial spirit or gold. The price comes from cached tables, while
 * the largest count is asked of the server when the button is pressed. The count dialog then leads
 * to upgrade(), by way of a confirmation if gold is spent. The answer pays from the wallet, writes
 * the new mind-state into the cached disciple and announces the change.
 */
#include "view/ui/dizi/train/TrainXinjingPanel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/Wallet.h"
#include "model/tb/skill/XinjinTb.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/message/SFloatTextEff.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/train/DiziTrainRtPanel.h"
#include "view/ui/dizi/train/TrainProgress.h"

namespace {

enum Text {
  kProgressMade = 21067,
  kMindLevel = 21068,
  kGoldQuestion = 21070,
  kTopLevelNotice = 21072,
  kLevelGained = 21086
};

// The tabs' keys are also those of the price tables.
constexpr char kSpiritTab[] = "wuhun";
constexpr char kGoldTab[] = "gold";

// Gives the message to float.
std::string applyUpgrade(InfoDiziNpc& disciple, const Value& mind) {
  // Read before xinjinUpdate() brings in the new level, since the comparison below decides between
  // the two messages.
  const int formerLevel = disciple.xinjing_level;
  disciple.xinfa_max = mind["max_xinfa"].toInt();
  disciple.xinfa_valid = mind["valid_xinfa"].toInt();
  disciple.xinjinUpdate(mind["xinjing_level"].toInt(), mind["xinjing_exp"].toInt());

  // Taken after the update, so the name and colour in the message are those of the new state.
  // Without a table row there is no name to show, and the plain progress message serves even if
  // the level rose.
  const auto& state = disciple.xinjinTb;
  if (disciple.xinjing_level == formerLevel || !state) return Lan::t(kProgressMade);
  return Lan::t(kLevelGained, RTools::textAddColor(state->name + Lan::t(kMindLevel, disciple.xinjing_level),
                                                   RTools::getHTMLColor(state->need_color)));
}

}  // namespace

TrainXinjingPanel::TrainXinjingPanel() {
  controls_ = add<TrainControls>(
      std::vector<std::string>{kSpiritTab, kGoldTab}, "upgrade", [this] { showPrice(); }, [this] { askForQuote(); });
  using RTools::getHTMLColor;
  topLevelNotice_ = addNotice(Lan::t(kTopLevelNotice, getHTMLColor(2), getHTMLColor(3), getHTMLColor(4),
                                     getHTMLColor(5), getHTMLColor(6), getHTMLColor(7)),
                              330);
}

void TrainXinjingPanel::infoChange() {
  showPrice();
  // The same test decides whether the progress bar counts, so the controls and the bar's numbers
  // appear and vanish together. The notice takes the place of the controls.
  controls_->setVisible(canRaiseMindState(*disciple_));
  topLevelNotice_->setVisible(!controls_->visible());
}

void TrainXinjingPanel::showPrice() {
  const DiziDataManager& cache = DiziDataManager::getInstance();
  // Disciples of gold quality and above have a price table of their own. Either table is indexed
  // first by the tab's key, then by "cost", which is why the tab keys must match those of the
  // tables.
  const Value& prices = disciple_->colors < InfoDiziNpc::kGoldQuality ? cache.xinjing : cache.xinjing_gold;
  const std::string& tab = controls_->tab();
  controls_->setPrice(
      {tab == kGoldTab ? UserDataManager::TYPE_GOLD : UserDataManager::TYPE_WUHUN, prices[tab]["cost"].toInt()});
}

void TrainXinjingPanel::askForQuote() {
  // Copied now, because the disciple or the tab may change before the quote and the player's
  // choice arrive.
  const int npcID = disciple_->npcID;
  const TrainPrice price = controls_->price();
  const auto offer = [=](const Value& quote) {
    price.askCount(0, quote["max_count"].toInt(), "title_dzxl", [=](int count) {
      // One closure serves both ways: martial spirit sends at once, gold hands it to the
      // confirmation, so nothing is sent before the player agrees.
      const auto send = [=] { upgrade(npcID, price.costType(), count); };
      if (!price.isGold()) return send();
      RAlert::showGold(Lan::t(kGoldQuestion), toInt(double(price.amount) * count), send, "dizi_grow_xinjing");
    });
  };
  PHPServer::getInstance().sendData(DiziTrainRtPanel::XINFASERVICE_GETMAXCOUNT, {playerId(), npcID, price.costType()},
                                    {.success = guard(offer)});
}

void TrainXinjingPanel::upgrade(int npcID, int costType, int count) {
  const auto apply = [](const Value& content) {
    // Here type 1 is martial spirit and other values count as gold, whatever tab is open when the
    // answer comes.
    const char* currency = content["type"].toInt() == 1 ? UserDataManager::TYPE_WUHUN : UserDataManager::TYPE_GOLD;
    Wallet::pay(currency, content["cost"]);
    const auto disciple = DiziDataManager::getInstance().findDizi(content["user_npc_id"].toInt());
    // The payment is already booked at this point; a disciple no longer cached only loses the
    // message and the announcement.
    if (!disciple) return;
    SFloatTextEff::getInstance().addNormalFloat(applyUpgrade(*disciple, content["xinfa"]));
    announceChange(disciple->npcID);
  };
  PHPServer::getInstance().sendData(DiziTrainRtPanel::XINFASERVICE_UPGRADEXINJING, {playerId(), npcID, costType, count},
                                    {.success = apply});
}
