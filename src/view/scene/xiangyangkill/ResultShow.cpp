/*
 * Requests the last record on construction, keeps the answer, loads the sheet and then lays out
 * one row for each alliance and a line for the player's own before opening. The rows and the line
 * take their texts from the static helpers hoursMinutes and userLine, which work on their
 * arguments alone. The answer has to be stored before the sheet is loaded, since build reads it.
 */
#include "view/scene/xiangyangkill/ResultShow.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/xiangyangkill/result";
constexpr char kUserBackground[] = "assets/images/img/bg_user.png";
constexpr BossAwardWindow::RowList kRows{{42, 106, 765, 331}, {745, 311}, {740, 74}, 85};
constexpr Point kHeadingsAt{42, 58};
constexpr Point kUserAt{18, 452};
constexpr uint32_t kInk = 0x530E06, kRed = 0xB90000;
constexpr uint32_t kNoAlliance = 44010, kNoWave = 44011, kReached = 44012, kWave = 44013, kTimeUsed = 44014;
// Middles of the columns under the headings.
constexpr double kPlaceColumn = 80, kNameColumn = 235, kLevelColumn = 385, kWaveColumn = 505;
// A long name is set smaller, then cut, within its column: clear of the place's picture and of the level.
constexpr double kNameRoom = 230;
constexpr Rect kTime{570, 22, 160, 60};

// Pads with one zero below 10: 7 gives 07, 42 stays 42 and 123 keeps its three digits.
std::string twoDigits(int value) { return value < 10 ? concat("0", value) : concat(value); }

}  // namespace

// One alliance of the ranking.
class ResultShowItem : public RSprite {
 public:
  ResultShowItem(CBigImages& sheet, const Ref<BitmapData>& background, const Value& row) : RSprite(true) {
    addAt<Bitmap>({}, background);
    const int place = row["rank"].toInt();
    // Places 1 to 3 have pictures of their own, num_1 to num_3; any other value is written as a
    // number.
    if (place >= 1 && place <= 3) {
      addPicture({}, sheet, concat("num_", place))->centerOn({kPlaceColumn, kRows.row.height / 2});
    } else {
      addLabel({kPlaceColumn, 20}, concat(place), {.color = kInk, .size = 28, .align = TextAlign::Center});
    }
    // The label begins half its room left of the column's middle, 235 - 115 = 120, so the centred
    // name can spread from 120 to 350.
    addLabel({kNameColumn - kNameRoom / 2, 22}, RTools::plainInColor(row["alliance_name"].toString(), ""),
             {.color = kInk, .size = 24, .width = kNameRoom, .align = TextAlign::Center});
    addLabel({kLevelColumn, 22}, concat(row["alliance_level"].toInt()),
             {.color = kRed, .size = 24, .align = TextAlign::Center});
    addLabel({kWaveColumn, 18}, Lan::t(kWave, "#B90000", row["finish_round"].toInt()),
             {.color = kInk, .size = 32, .align = TextAlign::Center});
    const auto [hours, minutes] = ResultShow::hoursMinutes(row["use_time"].toInt());
    addLabel({kTime.x, kTime.y}, Lan::t(kTimeUsed, hours, minutes),
             {.color = kRed, .size = 22, .width = kTime.width, .align = TextAlign::Center, .wrap = true});
  }
};

// The player's own alliance.
class ResultShowUser : public RSprite {
 public:
  explicit ResultShowUser(CBigImages& sheet) : RSprite(true) {
    add<PSwfBitmap>(kUserBackground);
    addPicture({20, 18}, sheet, "叹号shen");
    // The wave and the place are yellow on the light plate: a thin dark border lets them read there.
    line_ = addLabel({70, 20}, "", {.color = kInk, .size = 24, .outline = RFilter::BORDER_BLACK_50});
  }

  void update(const Value& answer) { line_->setHtml(ResultShow::userLine(answer)); }

 private:
  Ref<TextField> line_;
};

ResultShow::ResultShow() {
  // The answer holds the window until its pictures are in; a refused request lets it go.
  PHPServer::getInstance().sendData(
      kLastRecord, {playerId()},
      {.success = [self = Ref<ResultShow>(this)](const Value& content) { self->onRecord(content); }});
}

void ResultShow::dispose() {
  answer_ = Value();
  BossAwardWindow::dispose();
}

// A negative time counts as 0. 3725 seconds are 62 whole minutes, which give 01 and 02. Hours are
// not wrapped at a day, so 100 hours give 100.
std::pair<std::string, std::string> ResultShow::hoursMinutes(int seconds) {
  const int minutes = std::max(seconds, 0) / 60;
  return {twoDigits(minutes / 60), twoDigits(minutes % 60)};
}

// The rank is tested before the round, so an answer with both at 0 gets the text for no alliance;
// the wave and the place are named only when neither is 0.
std::string ResultShow::userLine(const Value& answer) {
  const int rank = answer["my_rank"].toInt(), round = answer["my_round"].toInt();
  if (rank == 0) return Lan::t(kNoAlliance);
  if (round == 0) return Lan::t(kNoWave);
  return Lan::t(kReached, round, rank, "#ffea00");
}

void ResultShow::onRecord(Value answer) {
  // Stored first, as build takes both the rows and the player's line from it.
  answer_ = std::move(answer);
  loadSheet(kSheet);
}

void ResultShow::build() {
  CBigImages& pictures = sheet();
  addPicture(kHeadingsAt, pictures, "上次战况导航");
  // The callback turns each entry of the ranking into one item and borrows the window's sheet by
  // reference.
  addRows(kRows, answer_["rank"], [&pictures](const Ref<BitmapData>& background, const Value& row) {
    return make<ResultShowItem>(pictures, background, row);
  });
  addAt<ResultShowUser>(kUserAt, pictures)->update(answer_);
  open("上次战况标题");
}
