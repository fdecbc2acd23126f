/*
 * Carries out the taps of the detail panel: each operation asks the server, and the piece changes
 * only with the answer. Refining once and refining many times meet in refine, which sets the
 * balance and then moves the piece at once or lets the hammer raise it grade by grade. Steps
 * change through moveToStep, whose event makes the cells and the detail redraw. Answers that
 * change the piece hold the forge data themselves, so they can be applied after the tab has
 * closed.
 */
#include "view/ui/forge/forging/ForgingPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/Wallet.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/message/SFloatTextEff.h"
#include "view/game/FramePorts.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/forge/InfoForgeManager.h"
#include "view/ui/forge/forging/ForgingAutoPanel.h"
#include "view/ui/forge/forging/ForgingEquipListPanel.h"
#include "view/ui/forge/forging/ForgingEquipMsg.h"
#include "view/ui/forge/forging/ForgingMovieChuizi.h"
#include "view/ui/forge/forging/ForgingSuccess.h"

namespace {

using Item = ForgingPanel::Item;

constexpr int kSilverGiftOffer = 3;
constexpr const char* kGainColor = ColorManager::HTML_COLOR_GREEN;

constexpr uint32_t kTextAskReturn = 22005;
constexpr uint32_t kTextReturned = 22006;
constexpr uint32_t kTextFailed = 22007;
constexpr uint32_t kTextSold = 22008;
constexpr uint32_t kTextAskSell = 22017;
constexpr uint32_t kTextSaved = 2001010;

RefineGains moveToStep(InfoForgeManager& data, const Item& item, int refineId) {
  // The old step is copied first, because updateRefine changes the piece in place. The event goes
  // out last, so that listeners draw the new step.
  const MatterRefineTb before = item->step();
  item->updateRefine(refineId);
  data.emit(InfoForgeManager::EVENT_UPDATE_EQUIP, item);
  return {before, item->step()};
}

// The stats' gains float unless the success pop-up that follows tells them; a sale's saving floats with each strike.
void floatGains(const RefineGains& gains, const Value& answer, bool withStats = true) {
  const int saved = forgeData().onSale ? answer["earn_silver"].toInt() : 0;
  std::vector<std::string> texts;
  for (const auto& [text, gain] : {std::pair(22009u, withStats ? gains.attack : 0),
                                   {22010, withStats ? gains.hp : 0},
                                   {22011, withStats ? gains.defense : 0},
                                   {kTextSaved, saved}}) {
    // A stat that did not rise and a saving of 0 give no text.
    if (gain > 0) texts.push_back(Lan::t(text, kGainColor, gain));
  }
  RAlert::floatMsgArray(texts);
}

// The callback keeps its own reference to the data, so the answer can still be applied once the
// window has gone.
void rollBack(const Ref<InfoForgeManager>& data, const Item& item) {
  const auto onAnswer = [=](const Value& answer) {
    RAlert::floatMsg(Lan::t(kTextReturned, answer["award"]["silver"].toNumber()));
    // The server's new balance replaces the old one; adding the award as well would count it
    // twice.
    Wallet::setBalance(UserDataManager::TYPE_SILVER, answer["user_basic"]["silver"]);
    moveToStep(*data, item, answer["matter"]["refine_id"].toInt());
  };
  PHPServer::getInstance().sendData("DuanzaoService.rollback", {playerId(), item->id, item->positionID},
                                    {.success = onAnswer});
}

}  // namespace

ForgingPanel::ForgingPanel() {
  const auto build = [this] {
    add<ForgingEquipListPanel>();
    addAt<ForgingEquipMsg>({560, 0}, *this);
  };
  // Set before startInit, so that a completion raised during that call is not missed. It runs
  // once, or a later completion would add both panels again.
  listen(forgeData(), InfoForgeManager::EVENT_INIT_COMPLETE, build, {.once = true});
  forgeData().startInit();
}

void ForgingPanel::forging(const Item& item) {
  refine("DuanzaoService.refine", {playerId(), item->id, item->positionID}, item, true);
}

void ForgingPanel::forgingAgian(const Item& item) {
  // Two requests are needed: the first brings the outcomes for the dialog, and the second refines
  // with the count confirmed there. Both callbacks go through guard, since they belong to this
  // tab.
  const auto onConfirm = guard([=, this](int count) {
    refine("DuanzaoService.refineAuto", {playerId(), item->id, item->positionID, count}, item, false);
  });
  PHPServer::getInstance().sendData(
      "DuanzaoService.getMaxTimes4AutoRefine", {playerId(), item->id, item->positionID},
      {.success = guard([=](const Value& quote) { make<ForgingAutoPanel>(quote, *item, onConfirm); })});
}

// `canFail` says whether refine_result is looked at: a single refine passes true, while the answer
// to a continuous one is taken as a success.
void ForgingPanel::refine(const std::string& request, const Value::List& arguments, const Item& item, bool canFail) {
  // The balance and the piece must follow the answer even if the tab has closed meanwhile. `tab`
  // tells whether `this` may still be used, and `data` serves the branch where it may not.
  const auto onAnswer = [=, this, tab = lifetime(), data = ForgeUI::getInstance().infoManager()](const Value& answer) {
    Wallet::setBalance(UserDataManager::TYPE_SILVER, answer["balance_silver"]);
    if (canFail && !answer["refine_result"].toBool()) {
      RAlert::floatMsg(Lan::t(kTextFailed));
    } else if (tab.alive()) {
      showRefined(item, answer);
    } else {
      // With no tab to show it on, the piece goes straight to its new step, without strikes or a
      // pop-up.
      moveToStep(*data, item, answer["refine_id"].toInt());
    }
    FramePorts::offerLowResourceGift(kSilverGiftOffer);
  };
  PHPServer::getInstance().sendData(request, arguments, {.success = onAnswer});
}

void ForgingPanel::showRefined(const Item& item, const Value& answer) {
  const int finalStep = answer["refine_id"].toInt();
  const int finalGrade = MatterRefineTb::getDuanByRefineID(finalStep);
  // With no grade gained, the piece moves in one go and its stats float, as no pop-up will tell
  // them.
  if (finalGrade <= item->duan) return floatGains(moveToStep(forgeData(), item, finalStep), answer);

  // Each strike climbs one grade, and the last lands on the exact step. The pop-up tells what the whole refine gave, as
  // the panel's bonus shows it moved, and so the strikes float no stats of their own: a strike's "Attack +18" beside
  // the pop-up's "attack +60" read as more than the figure gained, and telling the last grade's alone disagreed with
  // the panel. A sale's saving still floats with each strike.
  const MatterRefineTb before = item->step();
  // The grade is read from the piece at each strike, since the strike before has moved it. From 3
  // to 6, the strikes go to the steps of grades 4 and 5, then to finalStep, which may lie partway
  // through grade 6.
  const auto strike = [=] {
    const int grade = item->duan + 1;
    const bool last = grade >= finalGrade;
    const int step = last ? finalStep : MatterRefineTb::getRefineIDByDuan(item->matterTb->refine_id_init, grade);
    // If no step is found for a grade, this strike leaves the piece alone, and finish still brings
    // it to the end.
    if (step != 0) floatGains(moveToStep(forgeData(), item, step), answer, false);
  };
  const auto finish = [=] {
    // The hammer also finishes when its clip never loads, with no strike made, so the end sets the
    // final step itself.
    if (item->refineID != finalStep) moveToStep(forgeData(), item, finalStep);
    make<ForgingSuccess>(*item, RefineGains(before, item->step()));
  };
  // The hammer belongs to the forge window and not to this tab, so both callbacks hold copies and
  // use nothing of `this`.
  ForgeUI::getInstance().add<ForgingMovieChuizi>(finalGrade - item->duan, strike, finish);
}

void ForgingPanel::returnAgain(const Item& item) {
  const auto ask = [=, data = ForgeUI::getInstance().infoManager()](const Value& quote) {
    RAlert::confirm(Lan::t(kTextAskReturn, item->matterTb->name(), quote["back_silver"].toNumber()),
                    [=] { rollBack(data, item); });
  };
  PHPServer::getInstance().sendData("DuanzaoService.getRollbackSilver", {playerId(), item->id, item->positionID},
                                    {.success = guard(ask)});
}

void ForgingPanel::sell(const Item& item) {
  const auto onAnswer = [=, data = ForgeUI::getInstance().infoManager()](const Value& answer) {
    const int silver = answer["silver"].toInt();
    RAlert::floatMsg(Lan::t(kTextSold, silver));
    // This answer gives the silver earned and not a balance, so it is added here, unlike after a
    // refine or a take-back.
    Wallet::earn(UserDataManager::TYPE_SILVER, silver);
    data->delEquip(item);
  };
  // The question shows the table's price, while the message afterwards shows what the server paid.
  // The piece leaves the forge data only with that answer.
  RAlert::confirm(Lan::t(kTextAskSell, item->matterTb->name(), item->matterTb->price), [=] {
    PHPServer::getInstance().sendData("PackageService.sell", {playerId(), item->systemID, item->id, 1},
                                      {.success = onAnswer});
  });
}
