/*
 * Fetches the version notes from the configured server and shows them in a scrolling dialog. show
 * sends the request, whose answer goes to openDialog, and this loads the title picture before it
 * builds the panel around the notes. delayShow puts a short wait before that and can ask canShow
 * first, which keeps the last offered version in a small file.
 */
#include "view/game/overlays/UpdateText.h"

#include "core/ColorManager.h"
#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "model/rtools/Markup.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "server/PHPPlatformServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/scroll/PScrollContainer.h"
#include "ui/scroll/PScrollSystemBar.h"

namespace {

constexpr char kMarkerFile[] = "update_version.data";
constexpr auto kDelay = 0.5s;
constexpr Size kDialog{900, 600};
constexpr Rect kWindow{30, 70, 850, 500};
constexpr LabelStyle kStyle{.color = ColorManager::TXT_COLOR_BLACK, .width = 825, .wrap = true, .leading = 5};

void openDialog(const std::string& notes) {
  // The notes are captured by value, as the picture may arrive after the caller's string is gone.
  PSwfToBitmapData::load(Loop::forever(), "assets/images/img/title_update.png", [notes](Ref<BitmapData> title) {
    const auto dialog =
        PAlertPanel::showSimplePanel("banbengengxin", make<UpdateText>(notes), kDialog.width, kDialog.height);
    dialog->setTitle(make<Bitmap>(title));
    dialog->autoShow();
  });
}

}  // namespace

UpdateText::UpdateText(const std::string& notes) : RSprite(true) {
  const auto page = make<PScrollContainer>(kWindow.width, kWindow.height);
  // Without the carriage returns, a "\r\n" in the notes ends a line just once.
  page->addItem(RTextField::label({0, 0}, RTools::changeToHtmlTxt(replaceAll(notes, "\r", "")), kStyle));
  add<PScrollSystemBar>(kWindow.x, kWindow.y, kWindow.width, kWindow.height, page)->showScrollBar(kWindow.height);
  page->render();
  page->creatWidthHeight();
}

void UpdateText::show() {
  PHPPlatformServer(openDialog, nullptr, false).sendData("http://" + ConfigManager::serverURL + "/v.txt");
}

void UpdateText::delayShow(bool oncePerVersion) {
  // canShow writes the marker, so it is asked only when its answer counts; an unconditional show
  // leaves the marker as it was.
  if (!oncePerVersion || canShow()) Loop::forever().after(kDelay, show);
}

bool UpdateText::canShow() {
  // Tests for equality, not order: a marker from a newer version also lets the notes through.
  if (UserFile::getFile(kMarkerFile)["value"].toString() == ConfigManager::version) return false;
  UserFile::saveFile(Value::object({{"value", ConfigManager::version}}), kMarkerFile);
  return true;
}
