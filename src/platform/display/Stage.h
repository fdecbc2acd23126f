// The root of the classic tree, with the GPU layer's root beneath it, and the one door for input.
#pragma once

#include "platform/display/Sprite.h"

class TextField;

class Stage : public Sprite {
 public:
  // Raised on the stage before any object hears of the pointer, so no handler can stop them. For drags.
  static constexpr EventType<MouseEvent> kPointerPressed{"pointerPressed"};
  static constexpr EventType<MouseEvent> kPointerMoved{"pointerMoved"};
  static constexpr EventType<MouseEvent> kPointerReleased{"pointerReleased"};
  static constexpr EventType<> kResize{"resize"};
  static constexpr EventType<> kActivate{"activate"};      // Back from the background.
  static constexpr EventType<> kDeactivate{"deactivate"};  // Sent to the background.
  static constexpr EventType<> kExiting{"exiting"};        // The window is closing; the loop ends afterwards.
  static constexpr EventType<> kSoftKeyboardShown{"softKeyboardActivate"};
  static constexpr EventType<> kSoftKeyboardHidden{"softKeyboardDeactivate"};

  static Stage& get() { return singleton<Stage>(); }
  Stage();

  // In device pixels.
  int stageWidth() const { return static_cast<int>(size_.width); }
  int stageHeight() const { return static_cast<int>(size_.height); }
  void resize(int width, int height);
  uint32_t backgroundColor() const { return background_; }
  void setBackgroundColor(uint32_t color);

  // From design pixels to device pixels. Start-up sets it; it moves nothing by itself.
  const Matrix& designMatrix() const { return designMatrix_; }
  void setDesignMatrix(const Matrix& matrix) { designMatrix_ = matrix; }

  // Drawn first. Its own position and scale are the GPU layer's viewport.
  Sprite& gpuRoot() const { return *gpuRoot_; }

  Point pointer() const { return pointer_; }
  Point designPointer() const;
  bool isPointerDown() const { return pointerDown_; }
  // The object that a press at this point would go to, on either layer; the stage when there is none.
  DisplayObject& targetAt(Point global);

  TextField* focus() const;
  void setFocus(Arg<TextField> field);

  // Input, from the window or a test, in device pixels. Each call is a turn of its own. The second tap of a quick
  // double tap, landing where the first was released, is held back whole where the first tap took away what it pressed
  // (uncovering what lay beneath) or where what it reaches came up after the first (a panel that the first opened
  // there, a button that took its place): it was meant for what the first tap pressed, whose own cool-down answers it.
  // What lay there all along, as a button beneath a shade that the first tap met, takes it.
  void pointerPressed(Point at);
  void pointerMoved(Point at);
  void pointerReleased(Point at);
  void wheelTurned(Point at, double notches);
  void keyPressed(Key key, bool shift = false, bool control = false);
  void keyReleased(Key key);
  void textEntered(const std::string& text);
  // The unfinished text of an input method.
  void textComposed(const std::string& text);
  void closeRequested();

 private:
  DisplayObject& classicTargetAt(Point global);
  void sendKey(EventType<KeyEvent> type, KeyEvent& event);
  void hover(DisplayObject& target);
  void send(DisplayObject& target, EventType<MouseEvent> type, double wheel = 0);
  bool isSecondTapElsewhere(Point at, const DisplayObject& reached) const;

  Size size_{1024, 768};
  uint32_t background_ = 0x000000;
  Matrix designMatrix_;
  Ref<Sprite> gpuRoot_;
  Point pointer_;
  bool pointerDown_ = false;
  Weak<DisplayObject> hovered_;
  Weak<DisplayObject> pressed_;
  Weak<DisplayObject> touched_;
  Weak<TextField> focus_;
  // The latest tap: what its press reached, on either layer, and where and when it was released.
  Weak<DisplayObject> lastTapped_;
  Point lastReleasedAt_;
  Duration lastReleasedWhen_{-1h};
  uint64_t markAtRelease_ = 0;  // What had been put in place when it was released.
  bool heldBack_ = false;       // The press that is down now is the second tap of a double tap.
};
