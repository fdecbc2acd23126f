// The frame of a dialog: background, content, title, the three standard buttons and the shade.
#pragma once

#include "ui/base/RSprite.h"
#include "ui/button/PSwfLoaderButton.h"

class PGrid9Panel;

struct AlertOptions {
  std::string title;  // The path of its picture.
  bool ok = false;
  Action onOk;
  bool cancel = false;
  Action onCancel;
  bool close = true;
  Action onClose;
  std::string background = "img_guid9";
  bool open = true;  // For the factories: when false, the caller adjusts the dialog and then opens it.
};

class PAlert : public RSprite {
 public:
  PAlert();
  void dispose() override;

  // Whether a tap on `target` is a dialog's: it lies within a dialog, or on the shade beneath one that shows.
  static bool holds(const DisplayObject* target);

  // The content keeps its own position, and is disposed with the dialog.
  void creat(Ref<DisplayObject> content = nullptr, int width = 800, int height = 500, AlertOptions options = {});

  // The setters hand back the part that they replace. An offset is added to the part's standard place.
  Ref<DisplayObject> setDisplayObject(Ref<DisplayObject> content);
  Ref<DisplayObject> setUpDisplayObject(Ref<DisplayObject> overlay);
  void setBackground(int width, int height, Point offset = {}, const std::string& key = "img_guid9");
  Ref<Bitmap> setTitleURL(const std::string& path, Point offset = {});
  Ref<Bitmap> setTitle(Ref<Bitmap> title, Point offset = {});

  // Without paths, the standard pictures.
  Ref<RButton> setBtnOKURL(const StatePaths& paths = {}, Point offset = {});
  Ref<RButton> setBtnCancelURL(const StatePaths& paths = {}, Point offset = {});
  Ref<RButton> setBtnCloseURL(const StatePaths& paths = {}, Point offset = {});
  Ref<RButton> setBtnOKBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled = nullptr,
                                  Point offset = {});
  Ref<RButton> setBtnCancelBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled = nullptr,
                                      Point offset = {});
  Ref<RButton> setBtnCloseBitmapData(Ref<BitmapData> up, Ref<BitmapData> down, Ref<BitmapData> disabled = nullptr,
                                     Point offset = {});
  Ref<RButton> removeBtnOK() { return replaceButton(ok_, nullptr, {}); }
  Ref<RButton> removeBtnCancel() { return replaceButton(cancel_, nullptr, {}); }
  Ref<RButton> removeBtnClose() { return replaceButton(close_, nullptr, {}); }

  const Ref<RButton>& btnOK() const { return ok_.button; }
  const Ref<RButton>& btnCancel() const { return cancel_.button; }
  const Ref<RButton>& btnClose() const { return close_.button; }
  const Ref<Bitmap>& title() const { return title_; }
  const Ref<PGrid9Panel>& background() const { return background_; }
  // It lies on the dialog's layer, not in the frame.
  const Ref<RSprite>& shade() const { return shade_; }
  void setShadeAlpha(double alpha);
  Size frameSize() const { return size_; }

  virtual void close() {}

  // Each runs when its button is tapped; then the dialog closes.
  Action oKFun;
  Action cancelFun;
  Action closeFun;

 protected:
  // Runs when the title's picture has come and the frame has been laid out again.
  virtual void titleArrived() {}

  bool canClick_ = true;  // False during the animations, and once closing has begun.

 private:
  struct ButtonPlace {
    Ref<RButton> button;
    Point offset;
  };

  ClickHandler runAndClose(const Action& handler);
  Ref<RButton> replaceButton(ButtonPlace& place, Ref<RButton> button, Point offset);
  template <class T>
  Ref<T> replacePart(Ref<T>& part, Ref<T> next);
  void layOut();

  Size size_;
  Ref<PGrid9Panel> background_;
  Point backgroundOffset_;
  Ref<DisplayObject> content_;
  Ref<Bitmap> title_;
  Point titleOffset_;
  ButtonPlace ok_;
  ButtonPlace cancel_;
  ButtonPlace close_;
  Ref<DisplayObject> overlay_;
  Ref<RSprite> shade_;
};
