/*
 * Tells the player how a fight ended: a win opens a dialog that closes itself, a loss only floats
 * a line. For a win, won() starts a countdown that the dialog's content owns. On its way down it
 * calls flyNumbers, which finds both awarded numbers in the shown text through numberPlaces() and
 * sends a copy of each to its bar through the scene's control. By then the message or the scene
 * may be gone, so both are looked up again at that moment.
 */
#include "view/scene/allianceBattle/ABAlerts.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RSprite.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/text/RTextField.h"
#include "view/scene/allianceBattle/ABFlyObject.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"

namespace {

constexpr char kKind[] = "fight_result";
constexpr char kRed[] = "#B90000";
constexpr uint32_t kTextUnder = 34020, kTextWon = 34021, kTextLost = 34022;
constexpr int kWonSeconds = 3, kWonFlyAt = 2;
constexpr int kWidth = 500, kHeight = 230;
// A dialog's content, which keeps its countdown for as long as it is shown.
struct TimedContent : RSprite {
  Ref<PCountdown> countdown;
};

const LabelStyle kFlyingNumber{.color = 0xB90000, .size = 22, .bold = true, .outline = GlowFilter{0xFFFFFF}};
const LabelStyle kBody{.color = 0x3A2412, .size = 22, .width = kWidth - 40, .align = TextAlign::Center, .wrap = true};

std::string red(const std::string& text) { return RTools::textAddColor(text, kRed); }
// The name is escaped because it goes into HTML, where a character such as < would otherwise be
// read as a tag.
std::string blueName(const Value& name) {
  return RTools::textAddColor(RTools::escapePlayerName(name.toString()), "#005a8d");
}

Ref<PAlertPanel> dialog(Ref<RSprite> content, int width, int height, AlertOptions options) {
  return PAlertPanel::showMyPanel(kKind, std::move(content), width, height, std::move(options));
}

}  // namespace

namespace ABAlertAttackAwardMsg {

// Each search starts where the one before it ended, so equal numbers are told apart. In "Beat
// Ann7: 7 points, 7 merit" the name ends at 9, the points are found at 11 and the contribution,
// sought from 12, at 21.
std::pair<int, int> numberPlaces(std::string_view message, std::string_view name, std::string_view points,
                                 std::string_view contribution) {
  // An empty string would match at once wherever the search starts, so it counts as missing.
  // Without the name the search for the points starts at 0.
  const size_t named = name.empty() ? std::string_view::npos : message.find(name);
  const size_t from = named == std::string_view::npos ? 0 : named + name.size();
  const size_t first = points.empty() ? std::string_view::npos : message.find(points, from);
  const size_t second =
      contribution.empty() ? std::string_view::npos
                           : message.find(contribution, first == std::string_view::npos ? from : first + points.size());
  // find() counts bytes, but the text field counts 16-bit units: a Chinese character before the
  // number is three bytes in UTF-8 and usually one unit.
  const auto units = [message](size_t at) {
    return at == std::string_view::npos ? -1 : utf16Length(message.substr(0, at));
  };
  return {units(first), units(second)};
}

void won(const Value& fight) {
  const Value& award = fight["award"];
  const auto content = make<TimedContent>();
  const auto message = content->addLabel(
      {20, 70},
      Lan::t(kTextWon, blueName(award["name"]), AllianceBattleControl::getCityName(fight["city_id"].toInt()),
             red(award["add_alliance_rank"].toString()), red(award["add_rank"].toString())),
      kBody);
  content->addLabel({20, 150}, Lan::t(kTextUnder), kBody);
  // Weak, because the countdown that uses it lives in this dialog's own content.
  const Weak<PAlertPanel> shown = dialog(content, kWidth, kHeight, {.close = false});
  const std::string points = award["add_alliance_rank"].toString(), contribution = award["add_rank"].toString();
  // The name is passed unescaped here, since it is sought in the field's plain text and not in the
  // HTML.
  const auto flyNumbers = [message = Weak<TextField>(message), points, contribution, name = award["name"].toString()] {
    const auto field = message.lock();
    AllianceBattleControl* control = AllianceBattleScene::getInstance().control();
    if (!field || !control) return;
    const auto [pointsAt, contributionAt] = numberPlaces(field->text(), name, points, contribution);
    for (const auto& [index, number, kind] : {std::tuple{pointsAt, points, ABFlyObject::kPoints},
                                              std::tuple{contributionAt, contribution, ABFlyObject::kContribution}}) {
      const Rect box = field->charBounds(index);
      // A number with no visible place in the message has nowhere to start from and doesn't fly;
      // the other one still can.
      if (box.height <= 0) continue;
      // The box is in the field's own coordinates, while the flight starts from a point on the
      // stage.
      const Point at = field->localToGlobal(box.topLeft());
      control->fly(RTextField::label({}, number, kFlyingNumber), at.x, at.y, kind);
    }
  };
  content->countdown = PCountdown::run(
      *content, kWonSeconds, nullptr,
      [shown] {
        if (auto panel = shown.lock()) panel->close();
      },
      [flyNumbers](int left) {
        if (left == kWonFlyAt) flyNumbers();
      });
}

void lost(const Value& fight) {
  const Value& award = fight["award"];
  RAlert::floatMsgArray({Lan::t(kTextLost, blueName(award["name"]), red(award["add_rank"].toString()))});
}

}  // namespace ABAlertAttackAwardMsg
