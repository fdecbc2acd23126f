/*
 * Shows two silver amounts, each beside its label picture, in a dialog with an OK button that runs
 * the caller's action. open() makes the content, hands it to the panel and then sets the title.
 */
#include "view/scene/rescuegirls/yizhan/YongjinAlert.h"

#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"

namespace rescuegirls {
namespace {

constexpr Point kBackground{40, 60}, kFirstLine{90, 96};
constexpr double kLineGap = 60, kValueX = 200, kStretch = 1.7;

}  // namespace

void YongjinAlert::open(Arg<CBigImages> bigImages, double gySilver, double pqSilver, Action onOkFunc) {
  const auto dialog = PAlertPanel::showMyPanel("yongjinAlert", make<YongjinAlert>(bigImages, gySilver, pqSilver),
                                               kSize.width, kSize.height, {.ok = true, .onOk = std::move(onOkFunc)});
  // The title comes from the sheet as a bitmap, so it is set afterwards, and only if a dialog was
  // returned.
  if (dialog) dialog->setTitle(bigImages->getBitmap("zyt/title_yongjin"));
}

YongjinAlert::YongjinAlert(Arg<CBigImages> bigImages, double gySilver, double pqSilver) {
  add<PSwfBitmap>("assets/images/img/bg_buy.png", kBackground.x, kBackground.y,
                  [](PSwfBitmap& picture) { picture.setScaleY(kStretch); });
  // Amounts and labels are paired by index, so both arrays must keep the same order. The lines
  // stand at y 96 and 156, with the values at x 290.
  const double amounts[] = {gySilver, pqSilver};
  const char* labels[] = {"zyt/label_gy", "zyt/label_pq"};
  for (int i = 0; i < 2; ++i) {
    const Point at{kFirstLine.x, kFirstLine.y + kLineGap * i};
    addPicture(at, bigImages, labels[i]);
    addAt<CAssetsTFText>({at.x + kValueX, at.y}, concat("{silver}", formatNumber(amounts[i])), 0, 0, 0x530E06, 26,
                         true);
  }
}

}  // namespace rescuegirls
