/*
 * Shows a reply about the preliminary round and asks for the next one when its clock runs out.
 * data() keeps each reply, starts the clock, writes the five lines and hands the fights to the
 * ticker. A reply may come before the fields exist; build() then draws the stored one. The polling
 * goes round through the hub: a request is sent, and the reply that comes back to data() sets the
 * next clock, until the round's status is finished.
 */
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Panel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/text/TextField.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Message_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"

namespace {

constexpr int kClockText = 41186;
constexpr int kEndedText = 41242;
constexpr int kFinishedText = 41196;
constexpr int kFinished = 3;
constexpr char kValueColor[] = "#fb3911";
constexpr char kWordColor[] = "#530e06";
constexpr char kClockColor[] = "#10fec4";
constexpr char kZero[] = "00:00:00";
constexpr auto kTickerDelay = 1.5s;
constexpr double kTickerX = 300, kLineStep = 30;
constexpr double kBoxGap = 10;
constexpr double kLineX = 12;

// The five lines: their text and the reply's field.
struct Line {
  int text;
  const char* field;
};
// The order matters: the first two lines go on the upper paper and the last three on the lower
// one.
constexpr Line kLines[] = {
    {41187, "user_total"}, {41188, "finish_user"}, {41189, "user_name"}, {41190, "fight_num"}, {41191, "lose_num"}};

void poll() { FWQwarScene::getInstance().lookMatch(1, 0, 1); }

}  // namespace

std::string FWQ_War_Match_Audition_Panel::shownName(const Value& name) {
  if (name.isNull() || name.isUndefined()) return {};
  const std::string text = name.toString();
  return text == "0" ? std::string() : text;
}

void FWQ_War_Match_Audition_Panel::initPanel(Ref<CBigImages> sheet) {
  sheet_ = std::move(sheet);
  addPicture({kTickerX - 10, -44}, sheet_, "top");
  addPicture({-8, -8}, sheet_, "bg_3");
  addPicture({-3, 0}, sheet_, "blue_bg");
  addPicture({-3, kBox.height + kBoxGap}, sheet_, "yellow_bg");
  ticker_ = addAt<FWQ_War_Match_Audition_Message_Panel>({kTickerX, 0});
  ticker_->initPanel(sheet_);
  // The boxes wait for their paper; a reply that comes first is drawn then.
  const auto first = add<PGrid9BasicPanel>(kBox.width, kBox.height, Padding(20), "assets/images/img/img_guid_paper.png",
                                           "img_guid_paper");
  const auto second = add<PGrid9BasicPanel>(kBox.width, kBox.height, Padding(20),
                                            "assets/images/img/img_guid_paper.png", "img_guid_paper");
  second->setY(kBox.height + kBoxGap);
  build();
}

void FWQ_War_Match_Audition_Panel::build() {
  // The clock follows its title, which a longer text sets smaller for both to keep within the paper.
  clock_ = addLabel({}, kZero, {.color = 0x10FEC4, .size = 22, .outline = RFilter::BORDER_BLACK});
  clockLabel_ = addLabel({kLineX, 10}, RTools::textAddColor(Lan::t(kClockText, ""), kWordColor),
                         {.size = 22, .width = kBox.width - 2 * kLineX - clock_->width()});
  clock_->setY(10);
  placeClock(false);
  for (int i = 0; i < 5; ++i) {
    const double y = i < 2 ? 44 + kLineStep * i : kBox.height + kBoxGap + 12 + kLineStep * (i - 2);
    // Each line keeps within its paper: the fighter's name of the longest length ran out past its edge.
    lines_.push_back(addLabel({kLineX, y}, {}, {.size = 22, .width = kBox.width - 2 * kLineX}));
  }
  // Set once all the fields exist; from here on data() may draw, starting with a reply that was
  // kept.
  built_ = true;
  if (reply_.isObject()) data(reply_);
}

void FWQ_War_Match_Audition_Panel::data(const Value& reply) {
  // Kept before the check, so that a reply that comes too early is not lost.
  reply_ = reply;
  if (!built_) return;
  startClock();
  for (int i = 0; i < 5; ++i) {
    const Line& line = kLines[i];
    const bool isName = std::string_view(line.field) == "user_name";
    // The name is coloured by the player's level and may be blank; the other four values share one
    // colour.
    const std::string value =
        isName ? RTools::plainInColor(shownName(reply[line.field]), RTools::getLevelColor(reply["user_level"].toInt()))
               : RTools::plainInColor(reply[line.field].toString(), kValueColor);
    lines_[i]->setHtml(RTools::textAddColor(Lan::t(line.text, value), kWordColor));
  }
  // A start still pending from the reply before would set the new rows moving too soon.
  tickerStart_.cancel();
  const Value fights = reply["all_event"];
  // Also called without fights, which clears the old rows; the ticker is then not started.
  ticker_->data(fights);
  if (fights.isContainer() && fights.size() > 0)
    tickerStart_ = after(kTickerDelay, [this] { ticker_->starShowItem(); });
}

// Chooses between three cases: time left runs a visible clock, no time left in a finished round
// shows the closing sentence, and no time left otherwise asks again without a visible clock.
void FWQ_War_Match_Audition_Panel::startClock() {
  countDown_ = nullptr;
  // Brings back the title and the outline, which the closing sentence of an earlier reply may have
  // taken away.
  placeClock(false);
  clock_->setFilters({RFilter::BORDER_BLACK});
  const int cdTime = reply_["cd_time"].toInt();
  if (cdTime <= 0) {
    if (reply_["status"].toInt() == kFinished) {
      placeClock(true);  // The round's end is a sentence of its own.
      clock_->setFilters({});
      clock_->setHtml(RTools::textAddColor(Lan::t(kEndedText), kValueColor));
      return;
    }
    // Asked again a second later: a server that still says 0 is not asked in every turn.
    countDown_ = PCountdown::askAgain(*this, 0, nullptr, poll);
    return;
  }
  countDown_ = PCountdown::askAgain(*this, cdTime, clock_, [this] { clockRanOut(); });
}

// The whole line starts at the title's place and may take 275 - 24 = 251. Beside the title, the
// clock starts where the title's text ends, with a gutter for each side of the field.
void FWQ_War_Match_Audition_Panel::placeClock(bool wholeLine) {
  clockLabel_->setVisible(!wholeLine);
  clock_->setX(wholeLine ? clockLabel_->x() : clockLabel_->x() + clockLabel_->textWidth() + 2 * TextField::kGutter);
  clock_->setShrinkWidth(wholeLine ? kBox.width - 2 * kLineX : 0);
}

void FWQ_War_Match_Audition_Panel::clockRanOut() {
  // A finished round is not asked about again, so the polling ends here.
  if (reply_["status"].toInt() == kFinished) return clock_->setHtml(Lan::t(kFinishedText));
  // The field takes the whole label, with the clock at zero.
  placeClock(true);
  clock_->setHtml(RTools::textAddColor(Lan::t(kClockText, RTools::textAddColor(kZero, kClockColor)), kWordColor));
  // The reply starts a new clock through data(); until then the zeros stay.
  poll();
}

// The ticker's start is cancelled first, because it would call ticker_, which is cleared below.
// With built_ false again, a later data() only stores its reply.
void FWQ_War_Match_Audition_Panel::dispose() {
  tickerStart_.cancel();
  RSprite::dispose();
  countDown_ = nullptr;
  clockLabel_ = clock_ = nullptr;
  lines_.clear();
  ticker_ = nullptr;
  reply_ = Value();
  built_ = false;
  sheet_ = nullptr;
}
