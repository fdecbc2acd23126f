/*
 * Draws one timed event and handles its requests to the server. Each new row rebuilds the title,
 * times, Join and description, while the escort and boss controls are built once and then shown or
 * hidden by type. Answers come back to callBack, which tells them apart by service name; the
 * automatic escort takes two requests, one for the price and, from the gold dialog, one for the
 * purchase. The escort's status and log flag are statics of TimeActivity, so they outlast this
 * panel. TimeActivity::bigImages has to be set before a row can be drawn.
 */
#include "view/ui/timeActivity/TimeActivitySingle.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/player/NoticeTb.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/TimeOfDay.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/ui/timeActivity/BossAwardAlert.h"
#include "view/ui/timeActivity/TimedEventPorts.h"

namespace {

constexpr Point kTitleAt{30, 20};
constexpr Point kTimesAt{30, 80};
constexpr double kTextWidth = 560;
constexpr Point kDescriptionAt{30, 130};
constexpr Point kJoinAt{660, 220};
constexpr Point kLevelAt{640, 236};
constexpr double kLevelRoom = 210;  // As far as the right edge of the frame, 870 wide, and its margin.
constexpr double kLevelOnTwoLines = 20;
// The help stands right of the box's words, within the frame.
constexpr Point kAutomaticAt{600, 30};
constexpr Point kHelpAt{786, 24};
constexpr Point kLogAt{660, 110};
constexpr Point kLastBattleAt{660, 30};
constexpr Point kChestsAt{660, 120};
constexpr int kEscort = 1, kWorldBoss = 17;
constexpr uint32_t kNeedsLevel = 13005, kLevelLine = 13006, kAutomaticHelp = 13015, kNoLog = 13043;
constexpr uint32_t kAlreadyOn = 13037, kGoldQuestion = 13002, kBought = 13042, kBoughtAgain = 13044;
// Indexed by day code, so its length has to match the range check in getTimeDesc.
constexpr uint32_t kDayLabels[] = {13007, 13008, 13009, 13010, 13011, 13012, 13013, 13014};

// The statuses that refuse a tap on the automatic escort, each with its message. A status that is
// neither here nor 1 goes on to ask the price.
const struct {
  int status;
  uint32_t text;
} kClosedStatuses[] = {{2, 13038}, {3, 13039}, {4, 13040}};

// Compares the event type with the table's main_icon, not with its icon_id; the first match wins.
std::optional<NoticeTb> noticeOf(int type) {
  for (const Value& row : TbResourceManager::getDictionary(NoticeTb::kTable)) {
    if (row["main_icon"].toInt() == type) return NoticeTb(row);
  }
  return std::nullopt;
}

}  // namespace

std::string TimeActivitySingle::getTimeDesc(int code) {
  if (code < 0 || code > 7) return {};
  return "<font color = '#530E06'>" + Lan::t(kDayLabels[code]) + "</font> ";
}

// Tabs stand between entries only. With (1, "12:00") and (9, "20:00"), the first time follows
// label 13008 and a space, while the second, whose code has no label, stands bare.
std::string TimeActivitySingle::timesText(const TimeActivity::Row& row) {
  std::string joined;
  for (size_t i = 0; i < row.time.size(); ++i) {
    if (i) joined += "\t";
    joined += getTimeDesc(row.time[i].first) + row.time[i].second;
  }
  return joined;
}

// Events whose icon_id is 15 or 16 pass at any level. For the others, level 29 against a need of
// 30 fails and level 30 passes.
bool TimeActivitySingle::canJoin(int level, int needLevel, int iconId) {
  return iconId == 15 || iconId == 16 || level >= needLevel;
}

// Without a row the panel stays empty until update() brings one.
TimeActivitySingle::TimeActivitySingle(std::optional<TimeActivity::Row> row) : RSprite(true) {
  if (row) update(*row);
}

void TimeActivitySingle::update(const TimeActivity::Row& row) { setInfo(row); }

void TimeActivitySingle::setInfo(const TimeActivity::Row& row) {
  const Ref<CBigImages>& sheet = TimeActivity::bigImages;
  // Returns before type_ changes, so without the sheet the panel keeps its last event whole.
  if (!sheet) return;
  // Kept for join(), which runs on a later tap.
  type_ = row.type;
  // Built when an escort row first comes, so escort_ and automatic_ stay null while only other
  // events have been shown.
  if (row.type == kEscort && !escort_) buildEscort();
  if (escort_) escort_->setVisible(row.type == kEscort);
  if (!boss_) {
    boss_ = add<RSprite>(true);
    boss_->addAt<PBmpButton>(kLastBattleAt, sheet, "btn_lastBattle_", [this] { lastBattle(); });
    boss_->addAt<PBmpButton>(kChestsAt, sheet, "btn_box_", [] { make<BossAwardAlert>(); });
  }
  boss_->setVisible(row.type == kWorldBoss);
  // view_ is thrown away with every row, so nothing that must survive a change of event may be put
  // into it.
  if (view_) view_->dispose();
  view_ = add<RSprite>(true);
  view_->addPicture(kTitleAt, sheet, "name_" + std::to_string(row.type));
  TimeOfDay::declare(
      *view_->addLabel(kTimesAt, timesText(row),
                       {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = kTextWidth, .wrap = true}));
  const std::optional<NoticeTb> notice = noticeOf(row.type);
  // An event without a notice counts as level 0 and icon 0, so Join stands for it.
  const int needLevel = notice ? notice->need_level : 0;
  const bool joins = canJoin(UserDataManager::getInstance().level, needLevel, notice ? notice->icon_id : 0);
  const std::string joinName = row.type == kEscort ? "btn_join_1_" : "btn_join_";
  if (joins) {
    view_->addAt<PBmpButton>(kJoinAt, sheet, joinName, [this] { join(); });
  } else {
    view_->addLabel(kLevelAt, Lan::t(kNeedsLevel, needLevel),
                    {.color = ColorManager::TXT_COLOR_RED_LIGHT,
                     .size = 24,
                     .width = kLevelRoom,
                     .twoLinesBelow = kLevelOnTwoLines});
  }
  const std::string description = (notice ? notice->description : std::string()) + Lan::t(kLevelLine, needLevel);
  view_->addLabel(kDescriptionAt, RTools::changeToHtmlTxt(description),
                  {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = kTextWidth, .wrap = true});
  // The new view_ was added after these two, so they are added again to lie above it. escort_ may
  // still be null, but boss_ is set by now.
  if (escort_) addChild(escort_);
  addChild(boss_);
}

void TimeActivitySingle::buildEscort() {
  const Ref<CBigImages>& sheet = TimeActivity::bigImages;
  escort_ = add<RSprite>(true);
  automatic_ = escort_->addAt<RBmpCheckBox>(kAutomaticAt, sheet->getBitmapData("check_yunbiao_1"),
                                            sheet->getBitmapData("check_yunbiao_2"));
  // The status may have come before the box existed, so the box starts from the static.
  automatic_->setSelected(TimeActivity::auto_status == 1);
  listen(automatic_, RCheckBox::CHANGE_EVENT, [this] { tapAutomatic(); });
  const auto help = escort_->addAt<PSwfLoaderButton>(
      kHelpAt, StatePaths{"assets/images/button/btn_help_up.swf", "assets/images/button/btn_help_down.swf", ""});
  CTips::bindingTxt(help, Lan::t(kAutomaticHelp));
  escort_->addAt<PBmpButton>(kLogAt, sheet, "btn_log_", [this] { showLog(); });
}

// Runs on the box's change event and puts the tick back to what the status says. A new tick comes
// only from callBack, once the purchase is answered.
void TimeActivitySingle::tapAutomatic() {
  const int status = TimeActivity::auto_status;
  if (status == 1) {
    // A running automatic escort cannot be switched off here, so the tick is restored.
    automatic_->setSelected(true);
    RAlert::showMsgTip(Lan::t(kAlreadyOn));
    return;
  }
  automatic_->setSelected(false);
  for (const auto& closed : kClosedStatuses) {
    if (closed.status == status) {
      RAlert::showMsgTip(Lan::t(closed.text));
      return;
    }
  }
  // This asks only for the price. Status -1, which stands until the server gives one, also gets
  // this far.
  PHPServer::getInstance().sendData(
      TimeActivity::SERVICE_NEED_GOLD, {playerId()},
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); }),
       .error = guard([this] { automatic_->setSelected(false); })});
}

// callBack comes here with the price. The purchase is sent only from the dialog's callback, so
// until then auto_status stays as it was.
void TimeActivitySingle::askAutomatic(int gold) {
  RAlert::showGold(
      Lan::t(kGoldQuestion), gold, guard([this] {
        PHPServer::getInstance().sendData(
            TimeActivity::SERVICE_AUTO, {playerId()},
            {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); }),
             .noticeError = guard([this] { automatic_->setSelected(false); })});
      }));
}

void TimeActivitySingle::callBack(const std::string& type, const Value& content) {
  // Every answer passes here, so showLog and lastBattle leave closing the indicator on success to
  // this line.
  RCircleLoading::close();
  if (type == TimeActivity::SERVICE_AUTO_INFO) {
    TimeActivity::auto_status = content["status"].toInt();
    TimeActivity::yunbiao_log_status = content["biaoju_log"].toInt();
    // The status can arrive before an escort row was shown, when there is no box yet.
    if (automatic_) automatic_->setSelected(TimeActivity::auto_status == 1);
  } else if (type == TimeActivity::SERVICE_NEED_GOLD) {
    askAutomatic(content["need_gold"].toInt());
  } else if (type == TimeActivity::SERVICE_AUTO) {
    // A cost_gold of 0 ends it here: no message, no gold taken, no tick, and the old status stays.
    if (content["cost_gold"].toInt() == 0) return;
    // 5 and 6 only choose a message. The status stored below is 1, which makes the next tap answer
    // that the escort is already on.
    const int status = content["status"].toInt();
    if (status == 5) RAlert::showMsgTip(Lan::t(kBought));
    if (status == 6) RAlert::showMsgTip(Lan::t(kBoughtAgain));
    // The price is passed negated: a need_gold of 50 goes in as -50.
    UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -content["need_gold"].toNumber());
    automatic_->setSelected(true);
    TimeActivity::auto_status = 1;
  } else if (type == TimeActivity::SERVICE_LOG) {
    TimedEventPorts::openEscortLog(content);
  } else if (type == TimeActivity::SERVICE_LAST_RECORD) {
    TimedEventPorts::openBossReport(content, 0);
  }
}

void TimeActivitySingle::showLog() {
  // The flag starts at 1, so until the server gives one the log is requested rather than refused.
  if (TimeActivity::yunbiao_log_status <= 0) {
    RAlert::showMsgTip(Lan::t(kNoLog));
    return;
  }
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      TimeActivity::SERVICE_LOG, {playerId()},
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); }),
       .noticeError = RCircleLoading::close});
}

void TimeActivitySingle::lastBattle() {
  RCircleLoading::show();
  PHPServer::getInstance().sendData(
      TimeActivity::SERVICE_LAST_RECORD, {playerId()},
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); }),
       .noticeError = RCircleLoading::close});
}

void TimeActivitySingle::join() {
  // The key is read before the dialog closes, and nothing after the close touches this object. An
  // event without a scene only closes the dialog.
  const char* key = TimeActivity::sceneOf(type_);
  if (const auto dialog = TimeActivity::alert.lock()) dialog->close();
  if (key) Screens::open(key);
}
