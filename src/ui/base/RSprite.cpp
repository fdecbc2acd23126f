/*
 * Gives a container its common children, its tips and its part in drag and drop. Drags run through
 * the shared RDragManager: it announces moves and the drop, and a container that receives drags
 * answers if it accepts the type and lies under the pointer. Emptying the container also ends its
 * receiving, so it must be switched on again after a refill.
 */
#include "ui/base/RSprite.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "ui/base/RDragManager.h"
#include "ui/loaders/PBmpdManager.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Display.h"
#include "ui/sheet/CBigImages.h"

RSprite::RSprite(bool isMouseEvent) { setMouseEvent(isMouseEvent); }

RSprite::~RSprite() = default;

void RSprite::dispose() {
  disposeNoEvent();
  // Only the flag is reset here, as the binding ends with the object.
  isOpenTips_ = false;
  Sprite::dispose();
}

void RSprite::disposeChildren() {
  setReceiveDrag(false);
  graphics().clear();
  discardChildren();
  if (images_) images_->dispose();
  images_.reset();
}

void RSprite::disposeNoEvent() {
  disposeChildren();
  tipsData_.reset();
}

Ref<TextField> RSprite::addLabel(Point position, std::string html, const LabelStyle& style) {
  return addChild(RTextField::label(position, std::move(html), style));
}

Ref<PSwfBitmap> RSprite::addImage(Point position, std::string path) {
  return addAt<PSwfBitmap>(position, std::move(path));
}

Ref<Bitmap> RSprite::addPicture(Point position, Arg<CBigImages> sheet, const std::string& region) {
  return addChild(sheet->getBitmap(region), position);
}

void RSprite::setMouseEvent(bool enabled, InputOff why) {
  setMouseEnabled(enabled, why);
  setMouseChildren(enabled, why);
}

// The edges count as outside: at a width of 100, x must lie between 0 and 100. What is drawn at
// negative coordinates is not covered.
bool RSprite::mouseInSelf() const {
  if (!parent() || !visible() || !parent()->visible()) return false;
  const Point pointer = mouse();
  return pointer.x > 0 && pointer.x < width() && pointer.y > 0 && pointer.y < height();
}

void RSprite::setXY(int x, int y, bool isSceneBg) { RTools::setXYOffset(*this, x, y, isSceneBg); }

void RSprite::setOpenTips(bool open) {
  if (!open) {
    isOpenTips_ = false;
    TipBinding::unbind(*this);
    return;
  }
  // The description is read at the tap, so one set after this call is still shown.
  setTipsFun(TipsFactory([this]() -> Ref<BasicTips> {
    if (tipsData_) TipBinding::showDescription(tipsData_);
    return nullptr;
  }));
}

void RSprite::setTipsFun(TipsFactory factory) {
  isOpenTips_ = true;
  TipBinding::bind(*this, std::move(factory));
}

// The old listeners go first, so a repeated call cannot make one drop arrive twice.
void RSprite::setReceiveDrag(bool receive) {
  dragMove_.cancel();
  dragStop_.cancel();
  if (!receive) return;
  RDragManager& drag = RDragManager::getInstance();
  dragMove_ = listen(drag, RDragManager::DRAG_MANAGER_MOVE_EVENT, [this, &drag] {
    if (acceptsDrop()) drag.dragSaveTypeHandler();
  });
  dragStop_ = listen(drag, RDragManager::DRAG_MANAGER_STOP_EVENT, [this, &drag] {
    if (!acceptsDrop()) return;
    receivedDragData(drag.dragType(), drag.dragData());
    // Set after the data is handed over: if the handler throws, the drop stays unreceived and the
    // ghost flies home.
    drag.isReceive = true;
  });
}

// The type outlasts its drag, so the answer means something only while a drag runs.
bool RSprite::acceptsDrop() const {
  const std::string& type = RDragManager::getInstance().dragType();
  return std::find(dragTypeList.begin(), dragTypeList.end(), type) != dragTypeList.end() && mouseInSelf();
}

void RSprite::setDragData(Point start, Ref<BitmapData> picture, std::string type, std::any data) {
  RDragManager::getInstance().start(start, std::move(picture), std::move(type), std::move(data));
}

PBmpdManager& RSprite::getBmpManager() {
  if (!images_) images_ = make<PBmpdManager>();
  return *images_;
}
