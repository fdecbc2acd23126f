/*
 * Loads the dialog's sheet, builds the content from it and opens the panel, whose OK passes the
 * request to WeiBoSend. If the sheet fails to load, no dialog appears and nothing is shared.
 */
#include "sdk/share/WeiboShow.h"

#include "core/ColorManager.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr int kDialogWidth = 642;
constexpr int kFrameHeight = 200;
constexpr Point kHint{32, 104};
constexpr Point kHeading{88, 74};
constexpr Point kText{56, 182};
constexpr double kTextWidth = 530;
constexpr Point kBox{32, 162};
constexpr double kBoxWidth = 568;
constexpr double kBoxPadding = 40;
constexpr Point kRewardButtonShift{-50, 0};

void showDialog(CBigImages& sheet, const std::string& heading, const ShareRequest& request) {
  const auto content = make<WeiboShow>(sheet, heading, request.text);
  // The dialog grows with its content, which grows with the wrapped text: content 300 high gives a
  // dialog of 500.
  const auto dialog = PAlertPanel::showPanel(content, kDialogWidth, toInt(content->height()) + kFrameHeight,
                                             {.ok = true, .onOk = [request] { WeiBoSend(request); }, .cancel = true});
  dialog->setTitle(sheet.getBitmap("wb_title"));
  // Without a reward the OK button keeps its usual face and place.
  if (request.rewardId <= 0) return;
  const Ref<BitmapData> face = sheet.getBitmapData("fx1");
  dialog->setBtnOKBitmapData(face, face, face, kRewardButtonShift);
}

}  // namespace

void WeiboShow::open(const std::string& heading, ShareRequest request) {
  // The dialog's pictures outlive their sheet, so that goes as soon as they are cut.
  const auto sheet = make<CBigImages>();
  // The handlers capture the sheet, which keeps it alive while it loads after `open` has returned.
  sheet->on(Events::kComplete, [sheet, heading, request = std::move(request)] {
    showDialog(*sheet, heading, request);
    sheet->dispose();
  });
  sheet->on(CBigImages::kFailed, [sheet] { sheet->dispose(); });
  sheet->load("assets/images/ui/Login/weibo.swf", "assets/images/ui/Login/weibo.xml");
}

WeiboShow::WeiboShow(CBigImages& sheet, const std::string& heading, const std::string& text) {
  addPicture(kHint, sheet, "wb_ts");
  addLabel(kHeading, heading, {.color = ColorManager::TXT_COLOR_PURPLE});
  // The label reads html, so without the escaping a "<" in the text would be taken for a tag.
  const auto post =
      addLabel(kText, escapeHtml(text), {.color = ColorManager::TXT_COLOR_BLACK, .width = kTextWidth, .wrap = true});
  // Drawn after the label because its height depends on the wrapped text. With 60 of text the box
  // is 100 high, from 162 to 262, and the text, starting at 182, has 20 free above and below.
  graphics()
      .lineStyle(1, 0xB49974)
      .beginFill(0xF3EADB)
      .drawRect(kBox.x, kBox.y, kBoxWidth, post->textHeight() + kBoxPadding)
      .endFill();
}
