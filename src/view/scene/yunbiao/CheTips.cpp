/*
 * Lays out the tip once in the constructor with empty or zero values, then fills it from a cart's
 * record in each update. An update works out the player's share, which also decides the width,
 * then sets the texts and figures, and last the status line with the rob button. The status line
 * shows either the protection countdown or the note on a reduced share. Whenever that line
 * changes, fitHeight must follow, because it places the button and sizes the plate.
 */
#include "view/scene/yunbiao/CheTips.h"

#include <cmath>

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/rtools/PlayerText.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/yunbiao/RoadRules.h"
#include "view/scene/yunbiao/YunbiaoScene.h"

namespace yunbiao {
namespace {

constexpr uint32_t kTitleText = 29017;
constexpr uint32_t kLevelText = 29019;
constexpr uint32_t kRobbedText = 29022;
constexpr uint32_t kSilverText = 29023;
constexpr uint32_t kCreditText = 29024;
constexpr uint32_t kOwnerText = 29026;
constexpr uint32_t kGuardText = 29027;
constexpr uint32_t kGradeNamesText = 29028;
constexpr uint32_t kGradeText = 29029;
constexpr uint32_t kProtectedText = 29031;
constexpr uint32_t kNoGuardText = 29033;
constexpr uint32_t kAllianceText = 29034;
constexpr uint32_t kNoAllianceText = 29036;
constexpr uint32_t kReducedText = 13048;
constexpr char kOwnerColor[] = "#005a8d";
constexpr char kReducedColor[] = "#E60000";
constexpr uint32_t kTextColor = 0xFFF1D4;
constexpr double kLeft = 22;
constexpr double kRow = 34;
constexpr double kButtonAboveBottom = 66;
// The least room between the status line's last letters and the button under it.
constexpr double kStatusAboveButton = 8;
constexpr LabelStyle kLineStyle{.color = kTextColor, .size = 20};

}  // namespace

CheTips::CheTips() : CTipBGBox(kSize.width, kSize.height) {
  const Ref<CBigImages> sheet = YunbiaoScene::getInstance().bigImage();
  title_ = addLabel({0, 14}, Lan::t(kTitleText), {.color = kTextColor, .size = 30});
  separator_ = addPicture({kLeft, 56}, sheet, "tips_line");
  double y = 66;
  // The owner's name is dark blue and a level gap's note red on the dark plate, where the pale glow lets them read.
  LabelStyle onDark = kLineStyle;
  onDark.outline = RFilter::GLOW_PALE;
  owner_ = addLabel({kLeft, y}, "", onDark);
  y += kRow;
  alliance_ = addLabel({kLeft, y}, "", kLineStyle);
  y += kRow;
  levelLabel_ = addLabel({kLeft, y}, Lan::t(kLevelText), kLineStyle);
  level_ = addAt<CBmpNumEasy>({kLeft + levelLabel_->width() + 6, y + 2}, 0, 2);
  y += kRow;
  for (Ref<TextField>* line : {&guard_, &grade_}) {
    *line = addLabel({kLeft, y}, "", kLineStyle);
    y += kRow;
  }
  // Pairs of pointers to the members, so that one loop can make each label together with the
  // number to its right. The order must match that of the label texts below.
  const std::pair<Ref<TextField>*, Ref<CBmpNumEasy>*> figures[] = {
      {&robbedLabel_, &robbed_}, {&silverLabel_, &silver_}, {&creditLabel_, &credit_}};
  const uint32_t labels[] = {kRobbedText, kSilverText, kCreditText};
  for (int i = 0; i < 3; ++i) {
    *figures[i].first = addLabel({kLeft, y}, Lan::t(labels[i]), kLineStyle);
    *figures[i].second = addAt<CBmpNumEasy>({kLeft + (*figures[i].first)->width() + 6, y + 2}, 0, 0);
    y += kRow;
  }
  status_ = addLabel(
      {kLeft, y}, "",
      {.color = kTextColor, .size = 18, .width = kSize.width - 2 * kLeft, .wrap = true, .outline = RFilter::GLOW_PALE});
  // The button and the own-cart mark share one place, and update shows just one of them. Their x
  // stays 0 until update knows the width.
  robBtn_ = addAt<PBmpButton>({0, kSize.height - kButtonAboveBottom}, sheet, "劫镖按钮0", [this] { rob(); });
  ownMark_ = addPicture({0, kSize.height - kButtonAboveBottom}, sheet, "自家镖车");
}

void CheTips::update(const Value& record) {
  record_ = record;
  const Value& tips = record["tips"];
  const int playerLevel = UserDataManager::getInstance().level;
  const int ownerLevel = tips["level"].toInt();
  const double income = tips["income"].toNumber();
  const RoadRules::Share share = RoadRules::share(income, ownerLevel, playerLevel);
  // A reduced share takes the wider tip, 370 instead of 304, so whatever is centred has to be
  // placed anew on each update.
  width_ = share.reduced ? kWideSize.width : kSize.width;
  title_->setX(std::floor((width_ - title_->width()) / 2));
  separator_->setX(std::floor((width_ - separator_->width()) / 2));
  robBtn_->setX(std::floor((width_ - robBtn_->width()) / 2));
  ownMark_->setX(std::floor((width_ - ownMark_->width()) / 2));

  owner_->setHtml(Lan::t(kOwnerText, kOwnerColor, RTools::escapePlayerName(tips["zm_name"].toString())));
  const std::string alliance = tips["alliance_name"].toString();
  alliance_->setHtml(Lan::t(kAllianceText, kAllianceColor,
                            alliance.empty() ? Lan::t(kNoAllianceText) : RTools::escapePlayerName(alliance)));
  level_->update(ownerLevel);
  const std::string guardName = record["help_name"].toString();
  guard_->setHtml(guardName.empty() ? Lan::t(kNoGuardText)
                                    : Lan::t(kGuardText, RTools::getTFColorHtml(record["help_color"].toInt()),
                                             RTools::escapePlayerName(guardName)));
  const int grade = record["car_color"].toInt();
  const std::vector<std::string> names = split(Lan::t(kGradeNamesText), ",");
  // The grade comes from the record, so an index outside the list of names yields an empty name
  // instead of a read past its end.
  grade_->setHtml(Lan::t(kGradeText, RTools::getTFColorHtml2(grade),
                         grade >= 0 && grade < static_cast<int>(names.size()) ? names[grade] : std::string()));
  // A guard's or a cart's quality colour may be dark too.
  for (const auto& [line, color] : {std::pair{guard_, RTools::getTFColorHtml(record["help_color"].toInt())},
                                    std::pair{grade_, RTools::getTFColorHtml2(grade)}}) {
    // The empty list matters too: it takes off the glow that an earlier record may have left on
    // the line.
    line->setFilters(RTools::isDarkInk(color) ? std::vector<Filter>{RFilter::GLOW_PALE} : std::vector<Filter>{});
  }
  robbed_->update(tips["hijack_me_num"].toInt());
  silver_->update(RoadRules::jishuan(income, ownerLevel, playerLevel));
  // The credit is scaled by the same level rule as the silver above.
  credit_->update(RoadRules::jishuan(tips["income_credit"].toNumber(), ownerLevel, playerLevel));

  // The old countdown has to end before the tip is filled again, or its callbacks would go on
  // writing the status line and enable the button for a cart no longer shown.
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  status_->setHtml("");
  // Tempsec is a moment in milliseconds on the clock of Loop::now(). The cast drops the fraction:
  // 5400 ms ahead gives 5 seconds, while 900 ms ahead gives 0 and counts as no protection.
  const int remaining = static_cast<int>((tips["Tempsec"].toNumber() - static_cast<double>(Loop::now())) / 1000);
  if (remaining > 0) {
    robBtn_->setEnabled(false);
    countdown_ = PCountdown::run(
        *this, remaining, nullptr,
        [this] {
          status_->setHtml("");
          robBtn_->setEnabled(true);
          fitHeight();
        },
        [this](int left) {
          if (left > 0) status_->setHtml(Lan::t(kProtectedText, RTools::secToClockStr2(left)));
          fitHeight();
        });
  } else {
    robBtn_->setEnabled(true);
    if (share.reduced) {
      // Adding 0.5 before the floor rounds to the nearest percent. A ratio of 0.29 times 100 falls
      // just under 29 in floating point, and cutting it off would show 28.
      status_->setHtml(Lan::t(kReducedText, kReducedColor, static_cast<int>(std::floor(share.ratio * 100 + 0.5)),
                              playerLevel - ownerLevel));
    }
  }
  const bool own = record["uid"].toInt() == playerId();
  robBtn_->setVisible(!own);
  ownMark_->setVisible(own);
  fitHeight();
}

// The button keeps its place at the foot of the tip of the set size, unless the status line wraps so far in a longer
// language that it would run under it: then the button stands below the line and the tip grows by as much.
void CheTips::fitHeight() {
  // An empty line counts as no height, whatever height its field reports, so that the button
  // returns to its usual place.
  const double text = status_->text().empty() ? 0 : status_->height();
  // The usual place is 470 - 66 = 404. With the line at 338, a text 50 high needs only 396 and the
  // button stays; one 80 high needs 426, and the tip grows to 492.
  const double buttonY =
      std::max(kSize.height - kButtonAboveBottom, std::ceil(status_->y() + text + kStatusAboveButton));
  robBtn_->setY(buttonY);
  ownMark_->setY(buttonY);
  // Each tick of the countdown comes here; the plate is drawn again only when its size changes.
  if (width() != width_ || height() != buttonY + kButtonAboveBottom) setHW(width_, buttonY + kButtonAboveBottom);
}

void CheTips::rob() {
  // The owner's id is read before discard, because disposing of the tip empties the record.
  const int owner = record_["uid"].toInt();
  discard();
  PHPServer::getInstance().sendData(YunbiaoScene::BiaojuService_hijack, {playerId(), owner});
}

void CheTips::dispose() {
  // The countdown is stopped before the base class takes down the text and button that its
  // callbacks use.
  if (countdown_) countdown_->dispose();
  CTipBGBox::dispose();
  countdown_ = nullptr;
  record_ = nullptr;
}

}  // namespace yunbiao
