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

}  // namespace

ZhengdianAlert::ZhengdianAlert() : RankWindow(kLook) {}

void ZhengdianAlert::fill(const Value& content, PScrollContainer& rows) {
  infoPanel = make<InfoZhengdian>(content);
  const InfoZhengdian& info = *infoPanel;
  const double top = infoTop();
  const auto label =
      addLabel({30, top + 8}, Lan::t(info.left_time < 0 ? kNoTimeText : kTimeText), {.color = 0xFFF1D4, .size = 22});
  if (info.left_time >= 0) {
    const auto clock = addLabel({label->x() + label->width() + 6, top + 8}, {}, {.color = 0xFFEA00, .size = 22});
    countDown_ = PCountdown::run(
        *this, static_cast<int>(info.left_time), clock, [this] { closeWindow(); },
        [clock](int left) { clock->setHtml(RTools::secToClockStr(left)); });
  }
  std::string ranks = Lan::t(kLastText, info.last_rank);
  // A light red: the strip is dark, and its usual red could not be read there.
  if (info.lastRankMissed()) ranks += Lan::t(kMissedText, kMissedColor);
  addLabel({330, top + 4}, ranks + "<br>" + Lan::t(kThisText, info.this_rank), {.color = 0xFFF1D4, .size = 20});
  // The notice of how far the hourly reward reaches, under the window.
  const auto strip = addAt<PGrid9BasicPanel>({0, kLook.backdropHeight + 6}, 895, 34, Padding(10, 15),
                                             "assets/images/img/bg_tixing.png", "bg_tixing");
  strip->setMouseEvent(false);
  addImage({12, kLook.backdropHeight + 10}, "assets/images/img/gantanhao_25x25.png");
  addLabel({44, kLook.backdropHeight + 8}, Lan::t(kReachText, info.max_rank), {.color = 0x530E06, .size = 20});
  claim_ =
      addAt<PBmpButton>({700, top + 10}, FwqWarRank::getInstance().bigImages(), "zhengdian/领取奖励按钮00", [this] {
        const int hour = infoPanel ? infoPanel->hour_time : 0;
        FwqWarRank::send(FwqWarRank::kClaim, {3, hour}, [button = Weak<PBmpButton>(claim_)](const Value& answer) {
          FwqWarRank::showClaimed(answer);
          if (const auto shown = button.lock()) shown->setEnabled(false);
        });
      });
  claim_->setVisible(info.can_receive != 0);
  claim_->setEnabled(info.is_receive == 0);
  int i = 0;
  for (const Value& tier : info.info) rows.addItem(make<ZhengdianAlertBar>(tier), {0, kLook.rowStep * i++});
}
