/*
 * Fills the bidding panel with one of four views, chosen by the player's standing and by the
 * events of InfoABBManager. onShow() builds the frame and loads the picture sheet; build() adds
 * the title and buttons, then either shows the rewards view or creates the manager, whose events
 * call switchPanel(). The feed and the work view redraw from the manager's infoPanel on
 * EVENT_REFRESH, and the bid buttons go back through the manager. The views reach the sheet and
 * the manager through the singleton, so bigImages, and infoManager where bids are shown, must be
 * set before a view is made.
 */
#include "view/ui/AllianceBattleBiddingUI.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/alliance/AllianceLevelInfoTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/amounts/PAssetsTF.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/allianceBattleBidding/BiddingNpcRank.h"
#include "view/ui/allianceBattleBidding/BiddingPrevRank.h"
#include "view/ui/allianceBattleBidding/InfoABBManager.h"

namespace {

// Left of the frame's close button, which covered the end of its caption at 800.
constexpr Point kHelpAt{750, 40};
constexpr char kSheet[] = "assets/images/ui/allianceBattle/bidding";
constexpr char kHelpTitle[] = "assets/images/img/img_help_title.png";
constexpr char kHelpPicture[] = "assets/images/ui/allianceBattle/help_bidding.png";
constexpr Size kHelp{860, 545};
constexpr char kSilver[] = "type_silver";
constexpr uint32_t kInk = 0x530E06, kRed = 0xB90000, kGreen = 0x5DB10A, kOrange = 0xFF6204;
constexpr uint32_t kOutOfPlaces = 34006, kUnranked = 34007, kInPlaces = 34008, kTimeUp = 34009;
constexpr uint32_t kFeedLine = 34005, kSpanNotice = 34004;
constexpr Point kLeftAt{40, 100}, kRightAt{470, 100}, kSilverAt{60, 48};
// The feed starts at y 60 with 10 between lines, and a line that would end below 500 is left out.
constexpr double kFeedWidth = 365, kFeedTop = 60, kFeedGap = 10, kFeedBottom = 500;
// The number of blank bars drawn for an empty list; a list with rows sets its own number of bars.
constexpr int kPlaces = 3;
constexpr double kAwardPitch = 125, kDropPitch = 95;
constexpr int kDropsShown = 5;
constexpr Duration kRefreshAfterTimeUp = 2000ms;

// Both helpers dereference references held by the panel, so sheet() may be called only between
// build() and dispose(), and manager() only while a player who may bid has the panel open.
CBigImages& sheet() { return *AllianceBattleBiddingUI::getInstance().bigImages; }
InfoABBManager& manager() { return *AllianceBattleBiddingUI::getInstance().infoManager; }

}  // namespace

// The last battle's places and their rewards.
class BiddingAwardPanel : public RSprite {
 public:
  static constexpr char kLastRank[] = "AllianceBattleService.getLastRankInfo";

  // The background, title and tips appear at once, while the bars wait for the server's reply.
  BiddingAwardPanel() : RSprite(true) {
    addPicture({}, sheet(), "prevAward/bg");
    addPicture({330, 10}, sheet(), "prevAward/title");
    addPicture({40, 410}, sheet(), "prevAward/tips");
    PHPServer::getInstance().sendData(kLastRank, {playerId()},
                                      {.success = guard([this](const Value& content) { fill(content["list"]); })});
  }

 private:
  static constexpr Point kFirstBar{30, 70};

  // Bars stand 125 apart from y 70, so three places lie at 70, 195 and 320. An empty list gets
  // three blank bars at those heights and one more picture.
  void fill(const Value& list) {
    if (list.empty()) {
      for (int index = 0; index < kPlaces; ++index)
        addPicture(kFirstBar + Point(0, index * kAwardPitch), sheet(), "prevAward/bar_no");
      addPicture({300, 160}, sheet(), "prevAward/img_qidai");
      return;
    }
    int index = 0;
    for (const Value& row : list) {
      const auto bar = add<RSprite>(true);
      bar->setPosition(kFirstBar + Point(0, index++ * kAwardPitch));
      bar->addPicture({}, sheet(), "prevAward/bar_yes");
      bar->addPicture({20, 25}, sheet(), concat("prevAward/num_", row["alliance_rank"].toInt()));
      // A level with no table row goes without its icon.
      if (const auto level = getTb<AllianceLevelInfoTb>(row["alliance_level"].toInt()))
        bar->addImage({100, 10}, level->icon_url());
      bar->addLabel({190, 38}, RTools::plainInColor(row["alliance_name"].toString(), ""), {.color = kInk, .size = 24});
      int drop = 0;
      // At most five drops are shown, at x 360, 455, 550, 645 and 740; the rest of the list is
      // skipped.
      for (const Value& record : row["alliance_top_drop"]) {
        if (drop == kDropsShown) break;
        const DropRecord reward(record);
        const auto icon = bar->addAt<ItemDropDataBox>({360 + drop++ * kDropPitch, 12}, reward, 0, 0, 5);
        icon->showOwnNum(reward.num, 1);  // A count above 0 shows.
      }
    }
  }
};

// The latest bids.
class BiddingMsgPanel : public RSprite {
 public:
  BiddingMsgPanel() : RSprite(true) {
    addPicture({}, sheet(), "bg_price_msg");
    listen(manager(), InfoABBManager::EVENT_REFRESH, [this] { redraw(); });
    // Draws once by itself, since the view may be built without a refresh event following.
    redraw();
  }

 private:
  // Labels are reused from one refresh to the next. They are emptied first, because a feed shorter
  // than the last would otherwise leave old bids standing below the new ones.
  void redraw() {
    for (const auto& line : lines_) line->setHtml("");
    const auto& info = *manager().infoPanel;
    double y = kFeedTop;
    std::size_t index = 0;
    for (const Value& row : info.last_apply) {
      if (index == lines_.size())
        lines_.push_back(addLabel({20, 0}, "", {.color = kInk, .size = 20, .width = kFeedWidth, .wrap = true}));
      const auto& line = lines_[index++];
      // The text is set before the height is read, since a long line wraps at 365 and grows
      // taller. The name is escaped because the label takes HTML.
      line->setHtml(Lan::t(kFeedLine, "#ff6204", escapeHtml(row["alliance_name"].toString()), "#ff6204",
                           RTools::numToWan(row["apply_silver"].toNumber())));
      line->setY(y);
      // A line at y 470 that is 48 high would end at 518, past 500, so it is emptied again and the
      // remaining rows are dropped.
      if (y + line->height() > kFeedBottom) {
        line->setHtml("");
        break;
      }
      y += line->height() + kFeedGap;
    }
  }

  std::vector<Ref<TextField>> lines_;
};

// The clock, the alliance's place and total, and the three bids.
class BiddingWorkPanel : public RSprite {
 public:
  BiddingWorkPanel() : RSprite(true) {
    // The plate is published for restBelowClock(). That reference is weak, so it does not keep the
    // picture alive once this view is gone.
    AllianceBattleBiddingUI::getInstance().clockPlate = addPicture({30, 40}, sheet(), "img_cur_time");
    time_ = addLabel({200, 42}, "", {.color = kOrange, .size = 26});
    addPicture({30, 100}, sheet(), "img_cur_rank");
    rank_ = addLabel({200, 102}, "", {.size = 26, .width = 230});
    addPicture({30, 160}, sheet(), "img_cur_price");
    price_ = addAt<PAssetsTF>({200, 160}, UserDataManager::TYPE_SILVER, 0, 0, 0, PAssetsTF::NUM_TEXT);
    price_->setTextColor(kInk);
    addPicture({30, 220}, sheet(), "img_tips");
    addAt<PBmpButton>({170, 390}, sheet(), "btn_refresh_", [] { manager().refresh(); });
    const std::pair<const char*, int> bids[] = {
        {"btn_price_1_", 10000}, {"btn_price_10_", 100000}, {"btn_price_50_", 500000}};
    double x = 20;
    // The buttons stand at x 20, 160 and 300, and each captures its own amount for apply().
    for (const auto& [name, amount] : bids) {
      addAt<PBmpButton>({x, 330}, sheet(), name, [amount] { manager().apply(amount); });
      x += 140;
    }
    listen(manager(), InfoABBManager::EVENT_REFRESH, [this] { redraw(); });
    redraw();
  }

 private:
  // The first call builds the countdown and later ones set its time, so a view has one clock
  // however many refreshes arrive. The labels and the price must exist before this runs.
  void redraw() {
    auto& info = *manager().infoPanel;
    const int seconds = std::max(0, static_cast<int>(info.sec));
    if (!clock_) {
      clock_ = make<PCountdown>(*this, seconds, time_, guard([this] { timeUp(); }), [](int left) {
        // The time left is written back to the shared info, so a later redraw without a new time
        // carries on from here instead of jumping back.
        if (auto* info = manager().infoPanel.get()) info->sec = std::max(left, 0);
      });
      clock_->start();
    } else {
      clock_->setTime(seconds);
    }
    const auto [text, color] = AllianceBattleBiddingUI::rankLine(info.rank);
    rank_->setHtml(text);
    rank_->setColor(color);
    price_->update(info.total_apply);
  }

  // The server closes the bidding: ask again a little later, unless the panel has closed by then.
  void timeUp() {
    RCircleLoading::show(Lan::t(kTimeUp));
    // The delay is set on the whole panel, not on this view, so replacing the view does not cancel
    // the refresh.
    AllianceBattleBiddingUI::getInstance().after(kRefreshAfterTimeUp, [] {
      // dispose() sets infoManager to null, and manager() would dereference it.
      if (!AllianceBattleBiddingUI::getInstance().infoManager) return;
      RCircleLoading::close();  // The refresh shows its own.
      manager().refresh();
    });
  }

  Ref<TextField> time_, rank_;
  Ref<PAssetsTF> price_;
  Ref<PCountdown> clock_;
};

// The eight alliances that won places.
class BiddingEndPanel : public RSprite {
 public:
  // Reads the result once and does not listen for refreshes, so newer figures need a newly built
  // view. Rows go down by 40 from y 170, which puts the eighth at 450.
  BiddingEndPanel() : RSprite(true) {
    const auto& info = *manager().infoPanel;
    addPicture({10, 10}, sheet(), "bg_notice");
    // The span needs both ends, joined by a dash; with fewer than two entries it is left blank.
    const std::string span =
        info.start_time.size() >= 2 ? concat(info.start_time[0].toString(), "-", info.start_time[1].toString()) : "";
    addLabel({30, 30}, Lan::t(kSpanNotice, span), {.color = 0xFBF5E2, .size = 20, .width = 380, .wrap = true});
    addPicture({10, 120}, sheet(), "img_nav");
    double y = 170;
    for (const Value& row : info.top8_alliance) {
      addLabel({40, y - 4}, concat(row["apply_rank"].toInt()), {.color = kOrange, .size = 30, .bold = true});
      addLabel({200, y}, RTools::plainInColor(row["alliance_name"].toString(), ""),
               {.color = 0x121212, .size = 22, .align = TextAlign::Center});
      addLabel({350, y}, RTools::numToWan(row["total_apply"].toNumber()),
               {.color = kInk, .size = 22, .align = TextAlign::Center});
      y += 40;
    }
  }
};

// The four views; each is built afresh whenever it is shown.
class BiddingUINoAlliance : public RSprite {
 public:
  BiddingUINoAlliance() : RSprite(true) { addAt<BiddingAwardPanel>({60, 90}); }
};

// Shows the same content as the view without an alliance; the difference is made in switchPanel(),
// which keeps the npcRank_ button visible for this one.
class BiddingUINoTime : public RSprite {
 public:
  BiddingUINoTime() : RSprite(true) { addAt<BiddingAwardPanel>({60, 90}); }
};

class BiddingUIWorkTime : public RSprite {
 public:
  BiddingUIWorkTime() : RSprite(true) {
    add<RUserAssetsTF>(kSilver, kInk, kSilverAt.x, kSilverAt.y);
    addAt<BiddingMsgPanel>(kLeftAt);
    // Added before the work panel, so that it lies beneath it.
    addPicture(kRightAt, sheet(), "bg_right");
    addAt<BiddingWorkPanel>(kRightAt);
  }
};

// Keeps the feed beside the results, so it needs the manager just as the working view does.
class BiddingUIEndTime : public RSprite {
 public:
  BiddingUIEndTime() : RSprite(true) {
    add<RUserAssetsTF>(kSilver, kInk, kSilverAt.x, kSilverAt.y);
    addAt<BiddingMsgPanel>(kLeftAt);
    addPicture(kRightAt, sheet(), "bg_right");
    addAt<BiddingEndPanel>(kRightAt);
  }
};

// Ranks 1 to 8 are places and come in green. Rank 9 gives the out-of-places text with its number,
// and 0 or less the unranked text, both in red.
std::pair<std::string, uint32_t> AllianceBattleBiddingUI::rankLine(int rank) {
  if (rank > 8) return {Lan::t(kOutOfPlaces, rank), kRed};
  if (rank <= 0) return {Lan::t(kUnranked), kRed};
  return {Lan::t(kInPlaces, rank), kGreen};
}

void AllianceBattleBiddingUI::onShow(const Value&) {
  // The frame comes first, because build() calls raiseButtons(), which needs the buttons made
  // here.
  initUI();
  loadSheet(kSheet, [this] { build(); });
}

void AllianceBattleBiddingUI::build() {
  // Set before any view is made, since their constructors take pictures through sheet().
  bigImages = sheet_;
  const auto title = addPicture({}, bigImages, "title");
  title->centerOn({size.width / 2, 44});
  PAlertObject::keepTitlesClearOf(*title);  // The help, as tall as the screen, its ribbon over the bidding's name.
  addAt<PBmpButton>({60, 556}, bigImages, "btn_battle_", [] { Screens::open(GameManager::ALLIANCE_BATTLE); });
  addAt<PBmpButton>(kHelpAt, bigImages, "btn_help_", [this] { openHelp(); });
  addAt<PBmpButton>({240, 556}, bigImages, "btn_prev_bidding_", [] { make<BiddingPrevRank>(); });
  // Has to exist before switchPanel() runs, which shows or hides it.
  npcRank_ = addAt<PBmpButton>({440, 556}, bigImages, "btn_npc_rank_", [] { make<BiddingNpcRank>(); });
  raiseButtons();
  const auto& player = UserDataManager::getInstance();
  // A player outside an alliance or below level 35 gets the rewards view and no manager, so
  // infoManager stays null on this path.
  if (player.alliance == 0 || player.level < kLevel) {
    switchPanel(UI_NO_ALLIANCE);
    return;
  }
  infoManager = make<InfoABBManager>();
  // The listeners are in place before start(), so an event sent during that call is not missed.
  listen(infoManager, InfoABBManager::EVENT_BIDDING_NO, [this] { switchPanel(UI_NO_TIME); });
  listen(infoManager, InfoABBManager::EVENT_BIDDING_WORK, [this] { switchPanel(UI_WORK_TIME); });
  listen(infoManager, InfoABBManager::EVENT_BIDDING_END, [this] { switchPanel(UI_END_TIME); });
  infoManager->start();
}

// Disposes the old view before building the next. A key that matches none of the first three gives
// the end view. The new view is added on top of the frame, so the close and help buttons are
// raised again afterwards.
void AllianceBattleBiddingUI::switchPanel(const std::string& key) {
  if (view_) view_->dispose();
  if (key == UI_NO_ALLIANCE)
    view_ = make<BiddingUINoAlliance>();
  else if (key == UI_NO_TIME)
    view_ = make<BiddingUINoTime>();
  else if (key == UI_WORK_TIME)
    view_ = make<BiddingUIWorkTime>();
  else
    view_ = make<BiddingUIEndTime>();
  npcRank_->setVisible(key != UI_NO_ALLIANCE);
  addChild(view_);
  raiseButtons();
}

void AllianceBattleBiddingUI::openHelp() {
  const auto picture = make<RSprite>(true);
  picture->addImage({20, 20}, kHelpPicture);
  PAlertPanel::showMyPanel("allianceBattleHelp", picture, kHelp.width, kHelp.height, {.title = kHelpTitle});
}

// Does nothing for a null dialog or when the plate no longer exists.
void AllianceBattleBiddingUI::restBelowClock(const Ref<PAlertPanel>& dialog) const {
  if (const auto plate = clockPlate.lock(); dialog && plate) dialog->restBelow(*plate);
}

void AllianceBattleBiddingUI::dispose() {
  // The manager ends first, and the null left behind is what timeUp() tests for.
  if (infoManager) infoManager->dispose();
  infoManager = nullptr;
  view_ = nullptr;
  npcRank_ = nullptr;
  bigImages = nullptr;
  BasicUI::dispose();
}
