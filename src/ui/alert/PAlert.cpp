/*
 * Assembles a dialog from replaceable parts: background, content, title, buttons and overlay. The
 * setters swap a part through replacePart, which takes the old one off and lays out the whole
 * dialog again. A tap on a button goes through runAndClose, which runs the matching handler field
 * and then closes. The shade is a separate object, made with the dialog and discarded with it.
 */
#include "ui/alert/PAlert.h"

#include <utility>

#include "core/StageArea.h"
#include "platform/base/Loop.h"
#include "platform/display/Graphics.h"
#include "ui/button/RBmpButton.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/loaders/PSwfBitmap.h"

namespace {

constexpr double kShadeAlpha = 0.5;
constexpr int kTitleMiddleY = 17;
// From the middle of the bottom edge.
constexpr Point kLoneButton{-60, -85};
constexpr Point kOkOfPair{-175, -85};
constexpr Point kCancelOfPair{55, -85};
// From the top right corner.
constexpr Point kCloseButton{-75, 10};

// The standard pictures step in only when all three paths are empty. A set with just one path is
// used as it is, and its gaps are not filled.
StatePaths orStandard(const StatePaths& paths, StatePaths standard) {
  return paths.up.empty() && paths.down.empty() && paths.disabled.empty() ? standard : paths;
}

}  // namespace

PAlert::PAlert() : shade_(make<RSprite>(true)) { setShadeAlpha(kShadeAlpha); }

// Climbs from `target` through its parents until it meets a dialog or the shade of one. The target
// itself counts, and null gives false.
bool PAlert::holds(const DisplayObject* target) {
  for (const DisplayObject* object = target; object; object = object->parent()) {
    if (dynamic_cast<const PAlert*>(object)) return true;
    // The topmost object has no parent, and so no siblings to search.
    if (!object->parent()) break;
    // The shade lies beside its dialog on the dialog's layer; a dialog hidden for a while (an event's panel while
    // its figure talks) leaves its shade standing, and a tap on it is not the dialog's.
    for (const auto& sibling : object->parent()->children()) {
      const auto* dialog = dynamic_cast<const PAlert*>(sibling.get());
      // A shade settles the answer at once: a hidden dialog gives false, even if another dialog
      // stands further up.
      if (dialog && dialog->shade().get() == object) return dialog->visible();
    }
  }
  return false;
}

void PAlert::dispose() {
  // A handler may have captured the dialog or its content; letting go here breaks such a ring of
  // references.
  oKFun = cancelFun = closeFun = nullptr;
  content_.reset();
  overlay_.reset();
  // The shade is not a child of the dialog, so it has to be removed separately.
  shade_->discard();
  RSprite::dispose();
}

void PAlert::creat(Ref<DisplayObject> content, int width, int height, AlertOptions options) {
  setDisplayObject(std::move(content));
  setBackground(width, height, {}, options.background);
  setTitleURL(options.title);
  if (options.ok) setBtnOKURL();
  if (options.cancel) setBtnCancelURL();
  if (options.close) setBtnCloseURL();
  // The buttons above were made before the handlers are set. That works because runAndClose refers
  // to the fields and does not copy them.
  oKFun = std::move(options.onOk);
  cancelFun = std::move(options.onCancel);
  closeFun = std::move(options.onClose);
}

template <class T>
Ref<T> PAlert::replacePart(Ref<T>& part, Ref<T> next) {
  // The field gets its new value first, because layOut places whatever the fields hold. A null
  // `next` takes the part away, and the caller gets the old one back.
  const Ref<T> previous = std::exchange(part, std::move(next));
  removeChild(previous);
  layOut();
  return previous;
}

Ref<DisplayObject> PAlert::setDisplayObject(Ref<DisplayObject> content) {
  return replacePart(content_, std::move(content));
}

Ref<DisplayObject> PAlert::setUpDisplayObject(Ref<DisplayObject> overlay) {
  return replacePart(overlay_, std::move(overlay));
}

void PAlert::setBackground(int width, int height, Point offset, const std::string& key) {
  // Odd sizes grow by one, 511 to 512, so the halves that layOut works with are whole.
  size_ = {width + width % 2, height + height % 2};
  backgroundOffset_ = offset;
  // The same key only needs a new size; another key needs another panel.
  if (background_ && background_->key() == key) {
    background_->update(size_.width, size_.height);
    layOut();
  } else {
    replacePart(background_, make<PGrid9Panel>(size_.width, size_.height, key));
  }
}

Ref<Bitmap> PAlert::setTitleURL(const std::string& path, Point offset) {
  if (path.empty()) return setTitle(nullptr, offset);
  // The title's real size is known only once it has loaded, so it is centred again then. The guard
  // covers a dialog that has gone in the meantime.
  return setTitle(make<PSwfBitmap>(path, 0, 0, guard([this] {
                                     layOut();
                                     titleArrived();
                                   })),
                  offset);
}

Ref<Bitmap> PAlert::setTitle(Ref<Bitmap> title, Point offset) {
  // Stored before the swap, because replacePart lays out at once and reads it.
  titleOffset_ = offset;
  return replacePart(title_, std::move(title));
}

Ref<RButton> PAlert::setBtnOKURL(const StatePaths& paths, Point offset) {
  return replaceButton(ok_, make<PSwfLoaderButton>(orStandard(paths, CommonButtons::ok()), runAndClose(oKFun)), offset);
}

Ref<RButton> PAlert::setBtnCancelURL(const StatePaths& paths, Point offset) {
  return replaceButton(
      cancel_, make<PSwfLoaderButton>(orStandard(paths, CommonButtons::cancel()), runAndClose(cancelFun)), offset);
}

Ref<RButton> PAlert::setBtnCloseURL(const StatePaths& paths, Point offset) {
  return replaceButton(
      close_, make<PSwfLoaderButton>(orStandard(paths, CommonButtons::alertClose()), runAndClose(closeFun)), offset);
}

Ref<RButton> PAlert::setBtnOKBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled,
                                        Point offset) {
  return replaceButton(ok_, make<RBmpButton>(up, down, disabled, 0, 0, runAndClose(oKFun)), offset);
}

Ref<RButton> PAlert::setBtnCancelBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled,
                                            Point offset) {
  return replaceButton(cancel_, make<RBmpButton>(up, down, disabled, 0, 0, runAndClose(cancelFun)), offset);
}

Ref<RButton> PAlert::setBtnCloseBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled,
                                           Point offset) {
  return replaceButton(close_, make<RBmpButton>(up, down, disabled, 0, 0, runAndClose(closeFun)), offset);
}

// Clearing first keeps a second call from laying one half-transparent fill over another.
void PAlert::setShadeAlpha(double alpha) { shade_->graphics().clear().fillRect(StageArea::whole(), 0, alpha); }

// `handler` is one of the dialog's fields, read when the button is tapped.
ClickHandler PAlert::runAndClose(const Action& handler) {
  return guard([this, &handler] {
    // While clicks are off, a tap neither runs the handler nor closes the dialog.
    if (!canClick_) return;
    // The copy keeps the handler alive while it runs, even if it disposes the dialog and so
    // empties the field.
    if (const Action action = handler) Loop::turn(action);  // A handler that throws must not leave the dialog stuck.
    close();
  });
}

Ref<RButton> PAlert::replaceButton(ButtonPlace& place, Ref<RButton> button, Point offset) {
  place.offset = offset;
  return replacePart(place.button, std::move(button));
}

// Adds the parts from back to front, background first and overlay last, so the order of these
// calls is the stacking order. It runs after every swap and has to cope with parts that are not
// set yet.
void PAlert::layOut() {
  const Point bottom{size_.width / 2, size_.height};
  // In a dialog of 600 by 400, a lone button stands at (240, 315); a pair stands at (125, 315) and
  // (355, 315). Adding or removing one therefore moves the other.
  const bool pair = ok_.button && cancel_.button;
  if (background_) addChild(background_, backgroundOffset_);
  if (content_) addChild(content_);
  if (title_) {
    // Centred across the width and around a fixed height: a title of 200 by 30 in a dialog 600
    // wide lands at (200, 2).
    addChild(title_, titleOffset_ + Point((size_.width - title_->width()) / 2, kTitleMiddleY - title_->height() / 2));
  }
  if (ok_.button) addChild(ok_.button, bottom + (pair ? kOkOfPair : kLoneButton) + ok_.offset);
  if (cancel_.button) addChild(cancel_.button, bottom + (pair ? kCancelOfPair : kLoneButton) + cancel_.offset);
  // Measured from the right edge: x = 525 in a dialog 600 wide.
  if (close_.button) addChild(close_.button, Point(size_.width, 0) + kCloseButton + close_.offset);
  if (overlay_) addChild(overlay_);
}
