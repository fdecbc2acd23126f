/*
 * Shows the alliance's silver, the player's contribution and three ways to donate, and carries a
 * donation through. The constructor reads the figures and one Level for each way from the answer.
 * A tap then runs donate, which checks the count and asks for consent, send, which makes the
 * request, and donated, which brings the totals, the count and the listeners up to date. levels_,
 * counts_ and the button tables share one index, the donation level from 1 to 3.
 */
#include "view/ui/alliance/allianceInfo/PanelBuildAlert.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/alliance/allianceInfo/PanelDonateRankAlert.h"

namespace {

constexpr int kNoneLeftText = 31062;
constexpr int kSilverQuestion = 31059;
constexpr int kSilverWord = 1067;
constexpr int kGoldQuestion = 31070;
constexpr int kPriceText = 31021;
constexpr int kContributeText = 31081;
constexpr int kSilverGainText = 31025;
constexpr char kSuperKey[] = "allianceDonate";

// Indexed by donation level, so slot 0 is only a filler, as is the null in pictures below.
constexpr double kButtonX[] = {0, 60, 340, 620};
constexpr double kButtonY = 200;
constexpr double kGainInset = 30;  // From a button's left edge to its gains, and the least margin on its right.

// An amount of 250 becomes a green +250. The result is markup and has to go to a text that reads
// HTML.
std::string gain(int amount) { return concat("<font color='#5db10a'>  +", amount, "</font>"); }

}  // namespace

PanelBuildAlert::PanelBuildAlert(const Value& content) : RSprite(true) {
  const Ref<CBigImages> sheet = AllianceInfoUI::getInstance().bigImages2();
  // Leaving here keeps the text and count Refs unset, but no button exists then either, so no tap
  // can reach donate.
  if (!content.isObject() || !sheet) return;
  const Value& alliance = content["alliance"];
  // Remembered apart from the amounts, so that showFigures can leave both labels blank when no
  // alliance was sent instead of printing figures for it.
  hasAlliance_ = alliance.isObject();
  silver_ = alliance["silver"].toInt64();
  contribute_ = alliance["my_contribute"].toInt64();
  const Value& build = content["build"];
  for (int level = 1; level <= 3; ++level) {
    const Value& row = build[level];
    levels_[level] = {row["limit"].toInt(), row["cost"].toInt(), row["award_contribute"].toInt(),
                      row["award_silver"].toInt()};
  }

  const auto now = addPicture({60, 70}, sheet, "build/tips_nowSilver");
  silverText_ = addLabel({now->bounds().right() + 10, 72}, "", {.color = 0x530E06, .bold = true});
  const auto mine = addPicture({480, 70}, sheet, "build/title_contribute");
  contributeText_ = addLabel({mine->bounds().right() + 10, 72}, "", {.color = 0x530E06, .bold = true});
  showFigures();
  addImage({60, 440}, "assets/images/ui/allianceInfo/list2/tips_donate");
  addAt<PBmpButton>({720, 440}, sheet, "build/btn_rank", [] {
    PHPServer::getInstance().sendData(SERVER_ALLIANCE_BUILDRANK, {playerId(), UserDataManager::getInstance().alliance},
                                      {.success = [](const Value& answer) { PanelDonateRankAlert::open(answer); }});
  });

  const char* pictures[] = {nullptr, "build/btn_donate_pt", "build/btn_donate_dx", "build/btn_donate_zz"};
  for (int level = 1; level <= 3; ++level) {
    const double x = kButtonX[level];
    const auto button = addAt<PBmpButton>({x, kButtonY}, sheet, pictures[level], [this, level] { donate(level); });
    addLabel({x + 190, kButtonY + 20}, "x", {.color = 0x530E06});
    counts_[level] = addAt<CBmpNumLoad>({x + 206, kButtonY + 16}, concat(levels_[level].limit), 0);
    // Without build data the buttons and counts still stand, but no price or gains are drawn.
    if (build.empty()) continue;
    const std::string token = level == 1 ? "{silver}" : "{gold}";
    add<CAssetsTFText>(concat(Lan::t(kPriceText), token, levels_[level].cost), x, kButtonY + 160, 0x530E06);
    // The gains are the button's caption, laid on its face as its own: a tap on them is a tap on the button.
    const double room = button->width() - 2 * kGainInset;
    const auto contribution =
        button->addAt<CBmpNumEasy>({kGainInset, 40}, levels_[level].award_contribute, 2, false, true);
    const auto silver = button->addAt<CBmpNumEasy>({kGainInset, 80}, levels_[level].award_silver, 2, false, true);
    // Both gains set smaller alike where the longer would pass the button's right edge, as +250000 did.
    const double widest = std::max(contribution->width(), silver->width());
    // On a button 260 wide the room is 200. If the longer gain is 250 wide, both are scaled by
    // 0.8; gains that fit keep their size.
    if (widest > room) {
      for (const auto& figures : {contribution, silver}) figures->setScale(room / widest);
    }
  }
}

void PanelBuildAlert::dispose() {
  RSprite::dispose();
  levels_ = {};
  counts_ = {};
}

void PanelBuildAlert::showFigures() {
  if (!hasAlliance_) return;
  silverText_->setHtml(concat(silver_));
  contributeText_->setHtml(concat(contribute_));
}

void PanelBuildAlert::donate(int level) {
  const Level& chosen = levels_[level];
  // A spent count ends here with a message, before any question is asked or request sent.
  if (chosen.limit <= 0) return RAlert::floatMsg(Lan::t(kNoneLeftText));
  const auto sendIt = guard([this, level] { send(level); });
  // Level 1 is paid in silver and the others in gold. The price token in the constructor and the
  // balance lowered in send make the same split, so the three must change together.
  if (level == 1) {
    RAlert::confirm(Lan::t(kSilverQuestion, "#B90000", chosen.cost, Lan::t(kSilverWord)), sendIt);
  } else {
    RAlert::showGold(Lan::t(kGoldQuestion), chosen.cost, sendIt, level == 3 ? kSuperKey : "");
  }
}

void PanelBuildAlert::send(int level) {
  // The request keeps the level it was sent for, whatever is tapped before the reply.
  const Level chosen = levels_[level];
  // Only the redraw needs the panel and is guarded. The reply captures no this of its own, so
  // lowering the player's balance and showing the message do not hang on the panel.
  const auto redraw = guard([this, level, chosen] { donated(level, chosen); });
  const auto reply = [level, chosen, redraw](const Value& content) {
    if (content.isNull()) return;
    UserDataManager::getInstance().updateSingleAdd(
        level == 1 ? UserDataManager::TYPE_SILVER : UserDataManager::TYPE_GOLD, -chosen.cost);
    SFloatTextEff::getInstance().addNormalFloat(concat(Lan::t(kContributeText), gain(chosen.award_contribute), "<br/>",
                                                       Lan::t(kSilverGainText), gain(chosen.award_silver)));
    redraw();
  };
  PHPServer::getInstance().sendData(SERVER_ALLIANCE_UPBUILD,
                                    {playerId(), UserDataManager::getInstance().alliance, level}, {.success = reply});
}

void PanelBuildAlert::donated(int level, const Level& chosen) {
  AllianceEvent silver;
  silver.addSilverNum = chosen.award_silver;
  dispatch(AllianceEvent::UPDATE_ALLIANCE_SILVER, silver);
  AllianceEvent contribution;
  contribution.addContribute = chosen.award_contribute;
  dispatch(AllianceEvent::UPDATE_ALLIANCE_CONTRIBUTE, contribution);
  contribute_ += chosen.award_contribute;
  silver_ += chosen.award_silver;
  showFigures();
  // Lowered only after a reply with content: 3 left becomes 2 and the display follows, and at 0
  // donate turns the next tap away.
  levels_[level].limit -= 1;
  counts_[level]->update(concat(levels_[level].limit));
}
