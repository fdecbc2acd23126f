/*
 * Translates a tier's mode into options for the award pop-up and opens it from the constructor.
 * Title, text and callback are settled before opening, while the button's pictures and enabled
 * state are set on the opened alert. The callback holds its own copies, so the ArrowPanel itself
 * may be a temporary.
 */
#include "view/ui/sendFlowers/ArrowPanel.h"

#include <utility>

#include "core/Lan.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/StateImages.h"
#include "view/ui/sendFlowers/SendFlowersUI.h"

namespace {

constexpr uint32_t kBlessNeeded = 41051;
constexpr char kBlessTitle[] = "assets/images/img/title_award.png";
constexpr char kCheckTitle[] = "assets/images/img/title_check_award.png";
constexpr char kClaimButton[] = "assets/images/button/btn_go_award_";

}  // namespace

ArrowPanel::ArrowPanel(DropList dataArr, int bless, int btnType, std::function<void(int)> backFun, int btnNum,
                       std::string str) {
  // An unknown mode, such as the -1 of a tier without a status yet, opens nothing.
  if (btnType != kPreview && btnType != kClaimable && btnType != kClaimed) return;
  AwardOptions options{.title = bless == kNoBless ? kCheckTitle : kBlessTitle,
                       .isAdd = false,
                       .preview = btnType == kPreview,
                       .txt = bless == kNoBless ? std::move(str) : Lan::t(kBlessNeeded, bless),
                       .isClose = true};
  if (btnType != kPreview) {
    options.isOK = true;
    options.onOk = [backFun = std::move(backFun), btnNum] {
      if (backFun) backFun(btnNum);
    };
  }
  const Ref<PAlertPanel> alert = CAwardShow::show(dataArr, std::move(options));
  if (!alert) return;
  SendFlowersUI::getInstance().restBelowRanking(alert);
  alert_ = alert;
  // A preview asked for no OK button, so the lines that dress it are skipped.
  if (btnType == kPreview) return;
  alert->setBtnOKURL(StatePaths::numbered(kClaimButton));
  if (btnType == kClaimed) alert->btnOK()->setEnabled(false);
}
