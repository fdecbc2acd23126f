// The base container of the classic display. It ignores the pointer unless asked, and `dispose` frees its whole
// subtree with all the listeners, timers, loads and tip bindings in it.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Sprite.h"
#include "ui/base/TipBinding.h"
#include "ui/text/RTextField.h"

class CBigImages;
class PBmpdManager;
class PSwfBitmap;

class RSprite : public Sprite {
 public:
  explicit RSprite(bool isMouseEvent = false);
  ~RSprite() override;

  void dispose() override;
  // Frees the subtree and the drawing, ready to be filled again. The container's own listeners, timers and tips stay.
  void disposeChildren();
  // The same, and forgets the tips description.
  void disposeNoEvent();

  // The three commonest children: a text, a picture of its own by asset path, and a region of a sheet.
  Ref<TextField> addLabel(Point position, std::string html, const LabelStyle& style = {});
  Ref<PSwfBitmap> addImage(Point position, std::string path);
  Ref<Bitmap> addPicture(Point position, Arg<CBigImages> sheet, const std::string& region);

  // Switches input for the container and its children together; a container of controls says why it turns it off.
  void setMouseEvent(bool enabled, InputOff why = InputOff::kUnstated);
  // Whether the pointer is strictly inside the container, and both it and its parent are visible.
  bool mouseInSelf() const;

  // Places the container against the layout offset of the screen (see RTools::setXYOffset).
  void setXY(int x, int y, bool isSceneBg = true);

  // Whether a tap shows `tipsData` in the shared tips panel. Binding a tip, either way, turns the container's input on.
  bool isOpenTips() const { return isOpenTips_; }
  void setOpenTips(bool open);
  // A tap calls `factory`, which shows a tips panel.
  void setTipsFun(TipsFactory factory);
  const Ref<RTipsData>& tipsData() const { return tipsData_; }
  void setTipsData(Ref<RTipsData> description) { tipsData_ = std::move(description); }

  // Makes the container a drop target for the types of `dragTypeList`, until it is disposed or emptied.
  void setReceiveDrag(bool receive);
  virtual void receivedDragData(const std::string& type, const std::any& data) {}
  // Starts dragging a picture. `start` is where it flies back to, in the game box.
  void setDragData(Point start, Ref<BitmapData> picture, std::string type, std::any data);

  // Images by key that last until the container is disposed or emptied.
  PBmpdManager& getBmpManager();

  bool isClickTipsCut = true;  // When false, the click that shows a tip goes no further.
  std::vector<std::string> dragTypeList;

 protected:
  // Whether releasing the current drag now would drop it here.
  virtual bool acceptsDrop() const;

 private:
  bool isOpenTips_ = false;
  Ref<RTipsData> tipsData_;
  UniqueHandle dragMove_;
  UniqueHandle dragStop_;
  Ref<PBmpdManager> images_;
};
