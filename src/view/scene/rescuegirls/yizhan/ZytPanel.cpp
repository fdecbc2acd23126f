/*
 * Runs the hall's one guard post: the panel builds its book on first show, asks the server for the
 * state, and then shows either an empty place to fill or the stationed disciple with its figures.
 * Requests leave through ask() and come back to answered(), while the polled refreshes go straight
 * to showState(). The slot record ties the parts together: the chooser and the server's answer
 * write into it, and its DATA_CHANGE event redraws the card, the plus and the send button. Sending
 * and recalling flip the two buttons and canChange_, which locks the loadout while the disciple
 * stands guard.
 */
#include "view/scene/rescuegirls/yizhan/ZytPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/rescuegirls/common/BasicPanelAlert.h"
#include "view/scene/rescuegirls/common/BasicXiakePowerInfo.h"
#include "view/scene/rescuegirls/drunkery/ChangePanelAlert.h"
#include "view/scene/rescuegirls/drunkery/DrunkeryScene.h"
#include "view/scene/rescuegirls/drunkery/PlusBtn.h"
#include "view/scene/rescuegirls/model/ChangeDataManager.h"
#include "view/scene/rescuegirls/model/VoXiake.h"
#include "view/scene/rescuegirls/yizhan/SendHerosAlert.h"
#include "view/scene/rescuegirls/yizhan/WeekRankAlert.h"
#include "view/scene/rescuegirls/yizhan/XiakeHotPanelAlert.h"
#include "view/scene/rescuegirls/yizhan/YongjinAlert.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace rescuegirls {
namespace {

constexpr uint32_t kNoSkillText = 420017, kNoPetText = 420018, kNoXinfaText = 420019, kSendQuestion = 420020;
constexpr uint32_t kSentText = 420021, kRecalledText = 420022, kUnitsText = 420028, kTooSoonText = 420030;
constexpr uint32_t kOnGuardText = 420031, kTimesUnit = 1222;
constexpr int kPetList = 1, kXinfaList = 2, kSkillList = 3;

constexpr Size kBook{900, 500};
constexpr double kTitleRoom = 80, kButtonsRoom = 84, kSlideFrom = 100;
// These points and the label and button places below are in the book's own coordinates, so they
// shrink with the book; the edge, week, title and back values are measured on the panel itself.
constexpr Point kPlus{70, 40}, kHint{90, 400}, kCard{40, 14};
constexpr double kLabelX = 480, kValueX = 620, kFirstLabelY = 70, kLabelGap = 62;
constexpr Point kEmployers{480, 260}, kButton{560, 410};
constexpr double kEmployersWidth = 280, kEmployersLeading = 6, kCardScale = 0.95;
constexpr double kEdge = 20, kWeekGap = 50, kTitleY = 6, kBackX = 20, kBackY = 10;
constexpr uint32_t kTimeBlue = 0x165B9B, kTimeRed = 0xFF0000;
// An odd count, because odd steps paint blue: the last step then ends on the resting colour.
constexpr int kBlinkSteps = 11;
constexpr auto kSlide = 0.75s;
constexpr auto kBlinkStep = 100ms;

}  // namespace

// Seconds are dropped, and zero minutes are still written: 7250 gives 2 hours and 50 / 60 = 0
// minutes, 1800 gives 30 minutes with no hours. A missing unit word leaves the bare number.
std::string ZytPanel::guardTime(int seconds, const std::vector<std::string>& units) {
  const int hours = seconds / 3600, minutes = seconds % 3600 / 60;
  const std::string hourWord = units.empty() ? std::string() : units[0];
  const std::string minuteWord = units.size() > 1 ? units[1] : std::string();
  return concat(hours > 0 ? concat(hours, hourWord) : std::string(), minutes, minuteWord);
}

// An empty list gives an empty string, which showEmployers() takes as the sign to switch off taps.
// The uid in the link is what the listener set in build() parses back into a number.
std::string ZytPanel::employers(const Value& list) {
  std::vector<std::string> links;
  for (const Value& each : list) {
    // The name is the player's own choice: escaped, and the link's target is only the id.
    links.push_back(
        concat("<a href='event:", each["uid"].toInt(), "'>",
               RTools::plainInColor(each["zm_name"].toString(), RTools::getHTMLColor(each["color"].toInt())), "</a>"));
  }
  return join(links, " , ");
}

// The pet comes from petInfo, with 0 sent when the slot has none, so the same five keys go out
// whatever the disciple carries.
Value ZytPanel::loadout(const VoXiake& slot) {
  return Value::object({{"pet_id", slot.petInfo ? slot.petInfo->id : 0},
                        {"sys_xinfa_id", slot.xinfa_id},
                        {"sys_skill_1", slot.skill_1},
                        {"sys_skill_2", slot.skill_2},
                        {"sys_skill_3", slot.skill_3}});
}

// The missing parent marks the first show, or the first one after dispose(), and leads to build(),
// which also sends the first state request. The slide comes last because it needs book_ and the
// bookX_ that build() works out.
void ZytPanel::show(Sprite& holder, const Value&) {
  setVisible(true);
  if (!parent()) {
    holder.addChild(Ref<ZytPanel>(this));
    build();
  } else if (!state_.isNull()) {
    // The figures are stale after a hide, so polling resumes with a request at once. Before any
    // state has arrived there is nothing to refresh, and the request from build() is left to fill
    // the panel.
    startPolling();
  }
  book_->setX(bookX_ + kSlideFrom);
  tween(book_, kSlide, {.x = bookX_}, {.ease = Ease::BackOut});
}

// Stops the timer but keeps the built tree and the slot, so the next show() carries on without a
// new build.
void ZytPanel::hide() {
  poll_.cancel();
  setVisible(false);
}

// Lays the panel out from the stage size and ends with the first state request, when every label
// and button that the answer writes to exists.
void ZytPanel::build() {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  sheet_ = DrunkeryScene::getInstance().bigImages;
  units_ = split(Lan::t(kUnitsText), "|");
  // On a low screen the book shrinks to stay between the title and the buttons at the bottom.
  const double room = height - kTitleRoom - kButtonsRoom;
  // On a stage 600 high the room is 600 - 80 - 84 = 436, so the scale is 436 / 500 = 0.872 and the
  // book fills the room from y 80. At 764 the room is 600, the scale stays 1, and the spare 100 is
  // halved, putting the book at y 130.
  const double scale = std::min(1.0, room / kBook.height);
  bookX_ = (width - kBook.width * scale) / 2;
  book_ = addAt<RSprite>({bookX_, kTitleRoom + (room - kBook.height * scale) / 2}, true);
  book_->setScale(scale);
  book_->addPicture({}, sheet_, "zyt/book");
  title_ = addPicture({}, sheet_, "zyt/title");
  title_->setPosition((width - title_->width()) / 2, kTitleY);

  plus_ = book_->addAt<PlusBtn>(kPlus, [this] { choose(); });
  hint_ = book_->addPicture(kHint, sheet_, "zyt/hint");
  card_ = book_->addAt<BasicXiakePowerInfo>(
      kCard, [this] { adjust(kSkillList, 1); }, [this] { adjust(kPetList, 0); }, [this] { adjust(kXinfaList, 0); },
      [this](int position) {
        // A tap on a skill box names its own position and skips the disciple test in adjust();
        // positions below 1 are ignored.
        if (position >= 1) adjust(kSkillList, position, true);
      });
  card_->setScale(kCardScale);
  card_->setLvOffsetY(-15);
  card_->setVisible(false);

  const char* labels[] = {"zyt/label_total", "zyt/label_time", "zyt/label_times"};
  for (int i = 0; i < 3; ++i) book_->addPicture({kLabelX, kFirstLabelY + kLabelGap * i}, sheet_, labels[i]);
  total_ = book_->addAt<CAssetsTFText>({kValueX, kFirstLabelY}, "{silver}0", 0, 0, 0x530E06, 26, true);
  time_ = book_->addLabel({kValueX, kFirstLabelY + kLabelGap}, "0", {.color = kTimeBlue, .size = 26, .bold = true});
  times_ = book_->addLabel({kValueX, kFirstLabelY + 2 * kLabelGap}, "0", {.color = 0x530E06, .size = 26, .bold = true});
  employers_ = book_->addLabel(kEmployers, "",
                               {.color = 0x530E06,
                                .size = 22,
                                .width = kEmployersWidth,
                                .wrap = true,
                                .leading = kEmployersLeading,
                                .links = true});
  // The line starts without names, so it takes no taps until showEmployers() writes some.
  employers_->setMouseEnabled(false);
  listen(employers_, TextField::kLink, [](const std::string& target) {
    // atoi gives 0 for text that is not a number, so such a target opens no card.
    if (const int uid = std::atoi(target.c_str()); uid >= 1) ShowPlayerMsg::open(uid);
  });
  // Send and recall share one spot, so wherever one is shown the other must be hidden in the same
  // step.
  send_ = book_->addAt<PBmpButton>(kButton, sheet_, "zyt/btn_send", [this] { send(); });
  recall_ = book_->addAt<PBmpButton>(kButton, sheet_, "zyt/btn_recall", [this] { recall(); });
  recall_->setVisible(false);
  showSendable();

  addAt<PBmpButton>({kBackX, kBackY}, sheet_, "zyt/btn_tavern",
                    [] { DrunkeryScene::getInstance().switchPanel(DrunkeryScene::kStandBy); });
  const auto hot =
      addAt<PBmpButton>({}, sheet_, "zyt/btn_hot", [this] { BasicPanelAlert::open<XiakeHotPanelAlert>(sheet_); });
  // The position needs the button's own width and height, and the week button is then placed from
  // this one's x, so the order matters.
  hot->setPosition(width - kEdge - hot->width(), height - kEdge - hot->height());
  const auto week = addAt<PBmpButton>({}, sheet_, "zyt/btn_week", [this] { ask(GIRLSERVICE_STAGELADDER, {}, true); });
  week->setPosition(hot->x() - kWeekGap - week->width(), height - kEdge - week->height());

  ask(GIRLSERVICE_STAGEINFO, {}, true);
}

// Sends a request with the player's id in front. A state request that carries an argument counts
// as a refresh, and its answer may only update figures; without one it is a full answer that may
// also station the disciple.
void ZytPanel::ask(const std::string& request, Value::List args, bool busy) {
  const bool refresh = request == GIRLSERVICE_STAGEINFO && !args.empty();
  // The id goes in after the refresh test above, which relies on the arguments still being empty
  // for a full request.
  args.insert(args.begin(), playerId());
  if (busy) RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      request, args,
      {.success = guard([this, refresh](const std::string& command, const Value& content) {
         if (refresh) {
           RCircleLoading::close();
           return showState(content, true);
         }
         answered(command, content);
       }),
       .noticeError = RCircleLoading::close});
}

// Closes the loading ring first, whatever the command, then turns the panel to the new state.
// Sending and recalling do not wait for a fresh state answer to change the buttons.
void ZytPanel::answered(const std::string& command, const Value& content) {
  RCircleLoading::close();
  if (command == GIRLSERVICE_STAGEINFO) return showState(content, false);
  if (command == GIRLSERVICE_STAGELADDER) {
    // Centred on a low screen, its ribbon stood half over the hall's title, "Last Week" over "Loyalty Hall".
    if (const auto dialog = WeekRankAlert::open(content); dialog && title_) dialog->restBelow(*title_);
    return;
  }
  if (command == GIRLSERVICE_DOSEND) {
    // From here adjust() answers with the on-guard text instead of opening a change dialog.
    canChange_ = false;
    RAlert::floatMsg(Lan::t(kSentText));
    card_->showChangeBtn(false);
    recall_->setVisible(true);
    send_->setVisible(false);
    // The first refresh goes out at once and brings the figures of the new guard duty.
    return startPolling();
  }
  if (command == GIRLSERVICE_DOBACK) {
    // The slot keeps its disciple after a recall: the card stays, its change buttons return, and
    // the same disciple can be sent again.
    resetFigures(true);
    canChange_ = true;
    card_->showChangeBtn(true);
    recall_->setVisible(false);
    send_->setVisible(true);
    RAlert::floatMsg(Lan::t(kRecalledText));
    CAwardShow::show(content["result"]);
    poll_.cancel();
  }
}

// Sorts an answer into three cases: a station of type 0 in a full answer puts its disciple into
// the slot, any other station with a type updates the figures, and no station prepares an empty
// slot.
void ZytPanel::showState(const Value& content, bool refresh) {
  // A null answer is stored as an empty object, because a null state_ means that nothing has
  // arrived yet and keeps choose(), send() and recall() shut.
  state_ = content.isNull() ? Value::object() : content;
  const Value& station = content["user_stage_npc"];
  // An empty list means that nobody is on guard, the same as a missing station.
  const bool present = station.isObject() || (station.isList() && !station.empty());
  if (present) {
    if (!station.has("type")) return;
    // A refresh only writes the figures: taking the disciple again would restart the polling, which sends the next
    // refresh at once, and so on without end.
    if (station["type"].toInt() == 0 && !refresh) {
      takeDisciple(station);
      startPolling();
      canChange_ = false;
      return;
    }
    return writeFigures(station);
  }
  // An existing slot may hold a disciple that the player has picked but not yet sent; an answer
  // without a station must not wipe it.
  if (slot_) return;
  plus_->show(true);
  hint_->setVisible(true);
  send_->setVisible(true);
  recall_->setVisible(false);
  card_->setVisible(false);
  card_->showChangeBtn(true);
  // A blank record is bound now so that chosen() has something to fill: it gives up when there is
  // no slot.
  bindSlot(make<VoXiake>());
}

// Makes the record the one that both the card and slotChanged() follow. Binding fires no change
// event here, so the send button is brought up to date directly.
void ZytPanel::bindSlot(const Ref<VoXiake>& record) {
  slot_ = record;
  listen(slot_, VoXiake::DATA_CHANGE, [this] { slotChanged(); });
  card_->bindVo(slot_);
  showSendable();
}

// Sending does nothing before the first state answer or without a disciple in the slot: the button is greyed then.
void ZytPanel::showSendable() { send_->setEnabled(!state_.isNull() && slot_ && slot_->user_npc_id >= 1); }

// Fills the slot from the server's record and sets the whole panel to its on-guard look, figures
// included.
void ZytPanel::takeDisciple(const Value& station) {
  if (!slot_) {
    bindSlot(make<VoXiake>(station["user_npc_info"]));
  } else {
    // The record is refilled in place because the card and the change listener are bound to this
    // very object. The notice must follow the parsing, since slotChanged() reads the new id from
    // it.
    slot_->parseData(station["user_npc_info"]);
    slot_->noticeChange();
  }
  card_->setVisible(true);
  card_->showChangeBtn(false);
  plus_->show(false);
  hint_->setVisible(false);
  send_->setVisible(false);
  recall_->setVisible(true);
  writeFigures(station);
}

// Besides writing the labels it keeps the numbers that recall() needs later: the time for its
// limit and the two silver amounts for the dialog.
void ZytPanel::writeFigures(const Value& station) {
  totalSilver_ = station["total_silver"].toInt();
  gotSilver_ = station["got_silver"].toInt();
  baseSilver_ = station["base_silver"].toInt();
  inTime_ = station["in_time"].toInt();
  total_->setText("{silver}" + RTools::numToWan(totalSilver_));
  times_->setText(concat(station["employ_times"].toInt(), Lan::t(kTimesUnit)));
  time_->setText(guardTime(inTime_, units_));
  showEmployers(employers(station["employer_name"]));
  // 259200 seconds are 72 hours. Past that, every refresh starts the blinking anew, so the time
  // flashes for about a second in each 10-second round.
  if (inTime_ >= kBlinkFrom) blink();
}

// Puts the labels back to zero; the empty employers line stops taking taps as well.
void ZytPanel::resetFigures(bool afterRecall) {
  total_->setText("{silver}0");
  times_->setText(afterRecall ? concat("0", Lan::t(kTimesUnit)) : "0");
  time_->setText("0");
  showEmployers("");
}

// The names are links to their players' cards; with no name there is nothing to tap, and the line takes no tap.
void ZytPanel::showEmployers(const std::string& links) {
  employers_->setHtml(links);
  employers_->setMouseEnabled(!links.empty(), InputOff::kEmpty);
}

// Flashes the time between blue and red: step 1 is blue, step 2 red, and so on to step 11, which
// is blue and ends it after 1.1 seconds. A blink still running is cancelled first, so two timers
// never paint the same label.
void ZytPanel::blink() {
  blink_.cancel();
  auto step = std::make_shared<int>(0);
  blink_ = every(kBlinkStep, [this, step] {
    ++*step;
    time_->setColor(*step % 2 == 1 ? kTimeBlue : kTimeRed);
    // Blue is set outright, so the label ends in its resting colour even if the number of steps
    // becomes even.
    if (*step >= kBlinkSteps) {
      time_->setColor(kTimeBlue);
      blink_.cancel();
    }
  });
}

// Cancelling first keeps a single timer however often this is called. The argument 1 is what makes
// ask() treat the request as a refresh, and no loading ring is shown for it.
void ZytPanel::startPolling() {
  poll_.cancel();
  const auto refresh = [this] { ask(GIRLSERVICE_STAGEINFO, {1}, false); };
  refresh();
  poll_ = every(kPoll, refresh);
}

// Loads the player's disciples through the shared cache and opens the chooser when they are ready.
void ZytPanel::choose() {
  if (state_.isNull()) return;
  ChangeDataManager& cache = ChangeDataManager::getInstance();
  // The listener is in place before the request goes out, so an answer that comes at once is not
  // missed.
  cacheListener_ = listen(cache, ChangeDataManager::DIZI_INIT, [this] {
    // One answer opens one dialog: a listener left in place would open the chooser again at the
    // cache's next DIZI_INIT.
    cacheListener_.cancel();
    std::vector<Ref<VoNpc>> pool;
    if (const auto& map = ChangeDataManager::getInstance().diziPqHash) {
      for (const auto& [id, disciple] : *map) pool.push_back(disciple);
    }
    BasicPanelAlert::open<SendHerosAlert>(sheet_, std::move(pool),
                                          [this](const Ref<VoNpc>& disciple) { chosen(disciple); });
  });
  cache.reqData(ChangeDataManager::GIRLSERVICE_SETDIZIINIT, {playerId()});
}

// Fills the slot on this side only; the server hears of the choice in confirmSend(). The notice
// comes after the record is filled, as slotChanged() decides by its id.
void ZytPanel::chosen(const Ref<VoNpc>& disciple) {
  if (!slot_ || !disciple) return;
  slot_->takeDisciple(*disciple);
  card_->setVisible(true);
  card_->showChangeBtn(true);
  plus_->show(false);
  hint_->setVisible(false);
  slot_->noticeChange();
}

// An id of 1 or more means the place is taken: the card shows then, and the plus and the hint show
// otherwise.
void ZytPanel::slotChanged() {
  const bool filled = slot_ && slot_->user_npc_id >= 1;
  card_->setVisible(filled);
  plus_->show(!filled);
  hint_->setVisible(!filled);
  showSendable();
}

// An empty slot is passed over in silence, so this test stands before the on-guard message. The
// dialog is given the slot record itself.
void ZytPanel::adjust(int changeType, int skillPos, bool fromSkillBox) {
  if (!slot_ || (!fromSkillBox && slot_->system_npc_id < 1)) return;
  if (!canChange_) return RAlert::floatMsg(Lan::t(kOnGuardText));
  BasicPanelAlert::open<ChangePanelAlert>(slot_, true, changeType, skillPos);
}

// Warns of the first gap alone, in the order skills, pet, xinfa: with no skill and no pet, only
// the skill text appears. One skill out of three is enough.
void ZytPanel::send() {
  if (state_.isNull() || !slot_ || slot_->user_npc_id < 1) return;
  const VoXiake& record = *slot_;
  uint32_t warning = 0;
  if (record.skill_1 < 1 && record.skill_2 < 1 && record.skill_3 < 1) {
    warning = kNoSkillText;
  } else if (record.pet_id < 1) {
    warning = kNoPetText;
  } else if (record.xinfa_id < 1) {
    warning = kNoXinfaText;
  }
  if (warning == 0) return confirmSend();
  // The warning does not block: confirming it leads on to the usual send question.
  RAlert::confirm(Lan::t(warning), guard([this] { confirmSend(); }));
}

void ZytPanel::confirmSend() {
  RAlert::confirm(Lan::t(kSendQuestion), guard([this] {
                    // The slot is read when the player confirms, not when the question opens, and
                    // dispose() may have emptied it in between.
                    if (!slot_) return;
                    ask(GIRLSERVICE_DOSEND, {slot_->user_npc_id, loadout(*slot_)}, true);
                  }));
}

// 1800 seconds are 30 minutes: 1799 is refused, 1800 passes. The time and both silver amounts come
// from the last answer, so they can lag the server by a polling round.
void ZytPanel::recall() {
  if (state_.isNull() || !slot_) return;
  if (inTime_ < kRecallAfter) return RAlert::floatMsg(Lan::t(kTooSoonText));
  YongjinAlert::open(sheet_, gotSilver_, baseSilver_, guard([this] {
                       if (slot_) ask(GIRLSERVICE_DOBACK, {slot_->user_npc_id}, true);
                     }));
}

// The panel is a singleton and may be shown again, so everything goes back to its starting value.
// Leaving the parent makes the next show() build afresh, and the null state_ makes the actions
// wait for a new answer.
void ZytPanel::dispose() {
  poll_.cancel();
  blink_.cancel();
  cacheListener_.cancel();
  RSprite::dispose();
  removeFromParent();
  sheet_ = nullptr;
  state_ = Value();
  slot_ = nullptr;
  canChange_ = true;
  totalSilver_ = gotSilver_ = baseSilver_ = inTime_ = 0;
  units_.clear();
  book_ = nullptr;
  title_ = nullptr;
  plus_ = nullptr;
  hint_ = nullptr;
  card_ = nullptr;
  total_ = nullptr;
  time_ = times_ = employers_ = nullptr;
  send_ = recall_ = nullptr;
}

}  // namespace rescuegirls
