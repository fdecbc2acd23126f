#include "view/ui/fwqWarRank/ZhengdianAlert.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/PScrollContainer.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/fwqWarRank/ZhengdianAlertBar.h"
#include "view/ui/fwqWarRank/info/InfoZhengdian.h"

namespace {

constexpr uint32_t kTimeText = 90030, kNoTimeText = 90031, kLastText = 90032, kMissedText = 90033, kThisText = 90034,
                   kReachText = 90035;
constexpr char kMissedColor[] = "#FF7A6E";
constexpr RankWindow::Look kLook{"fwqWarRank_zhengdian", "zhengdian/", ZhengdianAlert::kRequest, 380, 75, 102};
// The info strip's three columns: the time left, the ranks, and the claim; the strip's inner right edge.
constexpr double kTimeX = 30, kRanksX = 330, kClaimX = 700, kStripRight = 870;
constexpr double kClockGap = 10, kColumnGap = 10;

}  // namespace

ZhengdianAlert::ZhengdianAlert() : RankWindow(kLook) {}

void ZhengdianAlert::fill(const Value& content, PScrollContainer& rows) {
  infoPanel = make<InfoZhengdian>(content);
  const InfoZhengdian& info = *infoPanel;
  const double top = infoTop();
  // The time left and its clock end before the ranks: the words are set smaller where a longer language needs it,
  // the clock after them keeps its size.
  const auto label = addLabel({kTimeX, top + 8}, Lan::t(info.left_time < 0 ? kNoTimeText : kTimeText),
                              {.color = 0xFFF1D4, .size = 22});
  double timeRoom = kRanksX - kColumnGap - kTimeX;
  if (info.left_time >= 0) {
    const auto clock =
        addLabel({}, RTools::secToClockStr(static_cast<int>(info.left_time)), {.color = 0xFFEA00, .size = 22});
    timeRoom -= clock->textWidth() + kClockGap;
    label->setShrinkWidth(timeRoom);
    clock->setPosition(label->x() + label->textWidth() + kClockGap, top + 8);
    countDown_ = PCountdown::run(
        *this, static_cast<int>(info.left_time), clock, [this] { closeWindow(); },
        [clock](int left) { clock->setHtml(RTools::secToClockStr(left)); });
  } else {
    label->setShrinkWidth(timeRoom);
  }
  std::string ranks = Lan::t(kLastText, info.last_rank);
  // A light red: the strip is dark, and its usual red could not be read there.
  if (info.lastRankMissed()) ranks += Lan::t(kMissedText, kMissedColor);
  // The ranks end before the claim where it shows, and at the strip's edge where it does not.
  const bool claimShows = info.can_receive != 0;
  addLabel({kRanksX, top + 4}, ranks + "<br>" + Lan::t(kThisText, info.this_rank),
           {.color = 0xFFF1D4, .size = 20, .width = (claimShows ? kClaimX - kColumnGap : kStripRight) - kRanksX});
  // The notice of how far the hourly reward reaches, under the window.
  const auto strip = addAt<PGrid9BasicPanel>({0, kLook.backdropHeight + 6}, 895, 34, Padding(10, 15),
                                             "assets/images/img/bg_tixing.png", "bg_tixing");
  strip->setMouseEvent(false);
  addImage({12, kLook.backdropHeight + 10}, "assets/images/img/gantanhao_25x25.png");
  addLabel({44, kLook.backdropHeight + 8}, Lan::t(kReachText, info.max_rank), {.color = 0x530E06, .size = 20});
  claim_ =
      addAt<PBmpButton>({kClaimX, top + 10}, FwqWarRank::getInstance().bigImages(), "zhengdian/领取奖励按钮00", [this] {
        const int hour = infoPanel ? infoPanel->hour_time : 0;
        FwqWarRank::send(FwqWarRank::kClaim, {3, hour}, [button = Weak<PBmpButton>(claim_)](const Value& answer) {
          FwqWarRank::showClaimed(answer);
          if (const auto shown = button.lock()) shown->setEnabled(false);
        });
      });
  claim_->setVisible(claimShows);
  claim_->setEnabled(info.is_receive == 0);
  int i = 0;
  for (const Value& tier : info.info) rows.addItem(make<ZhengdianAlertBar>(tier), {0, kLook.rowStep * i++});
}
