/*
 * Lets the player type a code and sends it to the server. show() loads the picture sheet, and
 * build() runs once it is there, filling this sprite and handing it to a dialog frame. Closing
 * goes through that frame when there is one. A successful answer closes the dialog first and then
 * shows what was granted.
 */
#include "view/ui/cdKey/AlertCDKey.h"

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "platform/display/Graphics.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "ui/text/PInputText.h"

namespace {

constexpr char kSheet[] = "assets/images/game/cdKey/cdKey";
constexpr char kBackground[] = "assets/images/img/bg_buy.png";
constexpr int kWidth = 555, kHeight = 315;
constexpr double kBackgroundWidth = 530;
constexpr Point kBackgroundAt{12, 60};
constexpr Point kPromptAt{60, 104};
constexpr Rect kInput{300, 98, 190, 40};
constexpr Point kOkAt{110, 200};
constexpr Point kCancelAt{320, 200};
constexpr int kKeyboardRoom = 250, kLift = 100;
constexpr auto kLiftTime = 500ms;

// Weak, so this pointer by itself does not keep the content alive; getInstance() makes a new one
// when nothing is left to lock.
Weak<AlertCDKey>& current() {
  static Weak<AlertCDKey> instance;
  return instance;
}

}  // namespace

// Centres within what remains above the keyboard's 250 pixels: a stage 640 high gives 195, and 95
// when lifted.
int AlertCDKey::restingY(int stageHeight) { return (stageHeight - kKeyboardRoom) / 2; }

int AlertCDKey::liftedY(int stageHeight) { return restingY(stageHeight) - kLift; }

AlertCDKey& AlertCDKey::getInstance() {
  if (const auto open = current().lock()) return *open;
  const auto made = make<AlertCDKey>();
  current() = made;
  return *made;
}

AlertCDKey::AlertCDKey() : RSprite(true) {}

void AlertCDKey::show() {
  // A sheet already requested means the dialog is loading or open; a second call would build
  // everything twice.
  if (sheet_) return;
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void AlertCDKey::build() {
  // The width is set in the callback, when the picture has arrived and there is something to
  // scale.
  add<PSwfBitmap>(kBackground, kBackgroundAt.x, kBackgroundAt.y,
                  [](PSwfBitmap& loaded) { loaded.setWidth(kBackgroundWidth); });
  addPicture(kPromptAt, sheet_, "请输入兑换码字");
  addAt<PSwfLoaderButton>(kOkAt, CommonButtons::ok(), [this] { send(); });
  addAt<PSwfLoaderButton>(kCancelAt, CommonButtons::cancel(), [this] { close(); });
  // Added before the input so that it lies beneath; it stands out 4 pixels on each side, which
  // makes it 198 by 48.
  const auto frame = add<Sprite>();
  frame->graphics().lineStyle(2, 0x8A5A2B);
  frame->graphics().beginFill(0xFFF8E8);
  frame->graphics().drawRect(kInput.x - 4, kInput.y - 4, kInput.width + 8, kInput.height + 8);
  input_ = add<PInputText>(kInput.x, kInput.y);
  input_->setWH(kInput.width, kInput.height);
  input_->setAlign(TextAlign::Center);
  listen(Stage::get(), Stage::kSoftKeyboardShown, [this] { lift(true); });
  listen(Stage::get(), Stage::kSoftKeyboardHidden, [this] { lift(false); });
  // Created unopened, so that the title is in place before autoShow() queues it.
  const auto dialog = PAlertPanel::showMyPanel("cdKey", this, kWidth, kHeight, {.close = true, .open = false});
  dialog->setTitle(sheet_->getBitmap("输入兑换码标题"));
  dialog->autoShow();
  dialog_ = dialog;
}

void AlertCDKey::lift(bool raised) {
  const auto dialog = dialog_.lock();
  // The keyboard events come from the stage and may arrive when the dialog is already gone.
  if (!dialog) return;
  const int height = GameManager::stageHeight;
  move_ = tween(dialog, kLiftTime, {.y = static_cast<double>(raised ? liftedY(height) : restingY(height))});
}

void AlertCDKey::send() {
  // The answer captures only the guarded close, not this object, so showing the award does not
  // depend on the dialog's content.
  PHPServer::getInstance().sendData(SERVICE_CDKEY, {playerId(), input_->text()},
                                    {.success = [close = guard([this] { close(); })](const Value& content) {
                                      close();
                                      const DropList granted(content["matter"]);
                                      // A code that grants no items just closes the dialog.
                                      if (!granted.empty()) CAwardShow::show(granted);
                                    }});
}

void AlertCDKey::close() {
  if (const auto dialog = dialog_.lock()) {
    // Closing the frame is the normal way; without a frame this sprite has nobody else to dispose
    // it.
    dialog->close();
  } else {
    dispose();
  }
}

void AlertCDKey::dispose() {
  // Cleared only if it still names this object, so disposing an old dialog cannot unregister a
  // newer one.
  if (current().lock().get() == this) current() = nullptr;
  RSprite::dispose();
}
