#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/bars/tools/BottomButtonList.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets_Gift_Panel.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets_History_Panel.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets_Touch_Panel.h"

namespace {

constexpr Point kTitleAt{480, 40};
constexpr Point kHistoryAt{800, 80};
constexpr Point kGiftsAt{40, 90};
constexpr Point kTicketAt{460, 230};
constexpr Point kTimeStripAt{445, 150};  // clear of the prize list's right edge
// Under the ticket: beside it, the box would cover the ticket and run off a 960-wide screen.
constexpr Point kCueAt{505, 410};
constexpr double kCueWidth = 220;
constexpr auto kRegisterAfter = 3s;
constexpr uint32_t kDateText = 41120, kSchedule = 41121, kDrawnCue = 41122, kNextCue = 41123, kRegistered = 41129;
constexpr char kRed[] = "#B90000";

std::string inRed(const std::string& text) { return concat("<font color='", kRed, "'>", text, "</font>"); }

// The strip ends left of the frame's border and of the history button's right edge; a countdown's wide digits would
// carry it past both, and past a 960-wide screen's edge.
constexpr double kTimeStripRoom = 485, kTimeStripGap = 8, kDigitsDrop = 6;

// The date, the caption and the digits in a row; the date, which leads, is set smaller where the others leave it less
// room.
void layOutTimeStrip(RSprite& strip, const std::string& date, LabelStyle style, const Ref<Bitmap>& caption,
                     CBmpNumEasy& digits) {
  style.width = kTimeStripRoom - caption->width() - digits.width() - 2 * kTimeStripGap;
  const auto label = strip.addLabel({}, date, style);
  caption->setX(label->width() + kTimeStripGap);
  digits.setPosition(caption->x() + caption->width() + kTimeStripGap, kDigitsDrop);
}

}  // namespace

std::vector<ScratchAndWinTickets::Digit> ScratchAndWinTickets::checkNum(const std::string& player,
                                                                        const std::string& winning) {
  std::vector<Digit> digits;
  for (char digit : player) digits.push_back({digit, false});
  if (Value(winning).toNumber() <= 0) return digits;
  for (char digit : winning) {
    for (Digit& mine : digits) {
      if (!mine.marked && mine.digit == digit) {
        mine.marked = true;
        break;
      }
    }
  }
  return digits;
}

std::string ScratchAndWinTickets::commaDigits(const std::string& number) {
  std::string joined;
  for (char digit : number) {
    if (!joined.empty()) joined += ',';
    joined += digit;
  }
  return joined;
}

namespace {

constexpr double kDaySeconds = 86400;

// "09:00" as seconds into the day; nothing where it is no such time.
std::optional<double> secondsOfDay(const std::string& hours) {
  int hour = 0, minute = 0;
  char colon = 0, rest = 0;
  if (std::sscanf(hours.c_str(), "%d%c%d%c", &hour, &colon, &minute, &rest) != 3 || colon != ':') return std::nullopt;
  if (hour < 0 || hour > 24 || minute < 0 || minute > 59) return std::nullopt;
  return hour * 3600.0 + minute * 60.0;
}

}  // namespace

bool ScratchAndWinTickets::scratchesNow(const std::string& lotterTime, double secondsToDraw) {
  const auto parts = split(lotterTime, "|");
  if (parts.size() < 3) return true;
  const auto from = secondsOfDay(parts[0]), until = secondsOfDay(parts[1]), draw = secondsOfDay(parts[2]);
  if (!from || !until || !draw || !(secondsToDraw >= 0)) return true;
  const double now = std::fmod(std::fmod(*draw - secondsToDraw, kDaySeconds) + kDaySeconds, kDaySeconds);
  return *from <= *until ? *from <= now && now < *until : now >= *from || now < *until;
}

bool ScratchAndWinTickets::mayScratch() {
  const double left = state_["next_lotter_time"].toNumber() - double(Loop::wallClock() - stateAt_) / 1000;
  if (scratchesNow(state_["lotter_time"].toString(), left)) return true;
  RAlert::show(scheduleText(state_["lotter_time"].toString()));
  return false;
}

std::string ScratchAndWinTickets::scheduleText(const std::string& lotterTime) {
  const auto parts = split(lotterTime, "|");
  const auto part = [&](size_t index) { return inRed(index < parts.size() ? parts[index] : ""); };
  return Lan::t(kSchedule, part(0), part(1), part(2), part(3));
}

void ScratchAndWinTickets::onShow(const Value&) {
  // The window's own background, a whole picture of its size, covers the common one, which was decoded for nothing.
  initUI(false);
  loadSheet("assets/images/ui/scratchAndWinTickets/1", [this] { build(); });
}

void ScratchAndWinTickets::build() {
  isHaveGift = false;
  addImage({}, "assets/images/ui/scratchAndWinTickets/bg.jpg");
  title_ = addPicture({}, sheet_, "title");
  title_->centerOn(kTitleAt);
  addAt<PBmpButton>(kHistoryAt, sheet_, "historyBtn_", [this] { openHistory(); });
  gifts_ = addAt<ScratchAndWinTickets_Gift_Panel>(kGiftsAt);
  ticket_ = addAt<ScratchAndWinTickets_Touch_Panel>(kTicketAt);
  timeStrip_ = addAt<RSprite>(kTimeStripAt);
  addPicture(kCueAt, sheet_, "rect");
  cue_ = addLabel(kCueAt + Point{14, 14}, "",
                  {.color = 0x530E06, .size = 25, .bold = true, .width = kCueWidth, .wrap = true});
  addAt<BottomButtonList>({0, 0}, std::vector<int>{1, 0, 0, 0, 0, 0});
  raiseButtons();
  initInfo();
}

void ScratchAndWinTickets::initInfo() {
  PHPServer::getInstance().sendData(
      SEND_INFO, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void ScratchAndWinTickets::callBack(const std::string& command, const Value& content) {
  if (command == SEND_INFO && gifts_ && !content.isNull()) onState(content);
}

void ScratchAndWinTickets::onState(const Value& content) {
  state_ = content;
  stateAt_ = Loop::wallClock();
  gifts_->upDate(content);
  const Value& current = content["cur_info"];
  switch (content["is_scrap"].toInt(-1)) {
    case 1:
      cue_->setHtml(Lan::t(kNextCue, inRed(content["next_date"].toString())));
      ticket_->addSnow(content);
      break;
    case 2: cue_->setHtml(Lan::t(kDrawnCue, inRed(current["cur_date"].toString()))); [[fallthrough]];
    case 0:
      // A ticket scratched before this opening, as before a restart, finds the cue empty: it gets the words it had
      // when it was scratched, which the cue keeps within an opening.
      if (cue_->text().empty()) cue_->setHtml(Lan::t(kNextCue, inRed(content["next_date"].toString())));
      ticket_->addNum(current);
      break;
    default: break;
  }
  rebuildTimeStrip();
}

void ScratchAndWinTickets::rebuildTimeStrip() {
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  timeStrip_->disposeChildren();
  const Value& current = state_["cur_info"];
  const LabelStyle style{.color = 0xFFEA00, .size = 30, .bold = true, .outline = RFilter::BORDER_BLACK};
  if (isHaveGift) {
    const auto caption = timeStrip_->addPicture({}, sheet_, "txt_3");
    const auto digits = timeStrip_->add<CBmpNumEasy>(current["lotter_num"].toNumber(), 0);
    layOutTimeStrip(*timeStrip_, Lan::t(kDateText, current["cur_date"].toString()), style, caption, *digits);
    cue_->setHtml(Lan::t(kDrawnCue, inRed(current["cur_date"].toString())));
    return;
  }
  const int left = state_["next_lotter_time"].toInt();
  if (left <= 0) return;
  const auto caption = timeStrip_->addPicture({}, sheet_, "txt_2");
  const auto digits = timeStrip_->add<CBmpNumEasy>(0, 1);
  digits->update(RTools::secToClockStr(left));
  layOutTimeStrip(*timeStrip_, Lan::t(kDateText, state_["next_date"].toInt()), style, caption, *digits);
  countdown_ = PCountdown::askAgain(*this, left, nullptr, guard([this] { initInfo(); }),
                                    [digits](int seconds) { digits->update(RTools::secToClockStr(seconds)); });
}

// The close button waits for the registration under way; its reply or any failure gives it back. The registration
// belongs to the ticket, not to this opening of the panel: closed meanwhile, the panel still registers the ticket 3 s
// after the touch, and the reply still shows its reminder and asks for the state again.
void ScratchAndWinTickets::getLotterNum() {
  isClose_ = false;
  const std::string number = ticket_ ? ticket_->rightNumber() : "";
  const std::string nextDate = state_["next_date"].toString();
  Loop::forever().after(kRegisterAfter, [this, number, nextDate] {
    if (ticket_) ticket_->setMouseEvent(false, InputOff::kHeld);
    RCircleLoading::showAlpha();
    // A refused ticket comes back whole and may be scratched again only when the panel opens again: it shows so.
    const auto failed = [this] {
      RCircleLoading::close();
      isClose_ = true;
      if (!ticket_) return;
      ticket_->touchSprRmove(false);
      ticket_->setMouseEvent(false, InputOff::kGreyed);
      ticket_->setFilter(RFilter::COLOR_MATRIX_BW);
    };
    PHPServer::getInstance().sendData(
        SEND_GETLOTTERNUM, {playerId(), number},
        {.success =
             [this, nextDate](const Value& content) {
               RCircleLoading::close();
               if (ticket_) ticket_->touchSprRmove(true);
               RAlert::showRemindPanel(Lan::t(kRegistered, inRed(nextDate),
                                              inRed(RTools::secToClockStr(content["next_lotter_time"].toInt()))));
               isClose_ = true;
               initInfo();
             },
         .noticeError = failed,
         .systemError = failed});
  });
}

void ScratchAndWinTickets::getArrow(int id) {
  RCircleLoading::send(SNED_GETARROW, {playerId(), id},
                       {.success = [again = guard([this] { initInfo(); })](const Value& content) {
                         const DropList drops(content["drop"]);
                         if (drops.empty()) return;
                         CAwardShow::show(drops, {.onClose = again});
                       }});
}

// Centred, the history's title would cut into the window's own, whose words then read above it.
void ScratchAndWinTickets::openHistory() { ScratchAndWinTickets_History_Panel::initPanel(sheet_, title_.get()); }

void ScratchAndWinTickets::onBtnClose() {
  if (isClose_) BasicUI::onBtnClose();
}

void ScratchAndWinTickets::dispose() {
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  BasicUI::dispose();
  title_ = nullptr;
  ticket_ = nullptr;
  gifts_ = nullptr;
  timeStrip_ = nullptr;
  cue_ = nullptr;
  isClose_ = true;
}
