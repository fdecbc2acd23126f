/*
 * Opens real windows, reads back what the screen shows and sends Qt events to the native window.
 * Both tests work on the one Stage that Stage::get() returns, so each empties it at the end for
 * the next. What the window shows arrives with some delay, so the tests poll through eventually(),
 * which also keeps Qt's events and the loop going. Without OpenGL they are skipped.
 */
#include "platform/window/Window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/base/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenGl.h"
#include "platform/text/TextField.h"

namespace {

// Gives up after 2000 rounds, which is at least 10 s of real time and 100 s on the loop's clock.
// The condition is asked once more for the return value, even after it held, so it must bear being
// called again.
bool eventually(const std::function<bool()>& condition) {
  for (int attempt = 0; attempt < 2000 && !condition(); ++attempt) {
    QThread::msleep(5);
    QGuiApplication::processEvents();
    Loop::advance(50ms);
  }
  return condition();
}

// Compares color channels only, so the wanted color may leave out its alpha; a difference of 2 in
// each channel allows for rounding.
bool isNear(QRgb shown, QRgb wanted) {
  return std::abs(qRed(shown) - qRed(wanted)) <= 2 && std::abs(qGreen(shown) - qGreen(wanted)) <= 2 &&
         std::abs(qBlue(shown) - qBlue(wanted)) <= 2;
}

TEST(Window, LetterboxesTheStageAndFeedsItInput) {
  if (!OffscreenGl::create()) GTEST_SKIP() << "no OpenGL";
  Stage& stage = Stage::get();
  const Window window({.title = "Test", .width = 200, .height = 100});
  QWindow& native = *QGuiApplication::topLevelWindows().last();
  stage.setBackgroundColor(0x0000FF);
  stage.add<Shape>(Rect(-50, -50, 100, 100), 0xFF0000);
  const auto field = stage.addAt<TextField>({100, 50});
  field->setEditable(true);

  // The 200 by 100 stage is shown at twice its size, 400 by 200, which leaves black bars of 100
  // above and below.
  native.resize(400, 400);
  QImage shot;
  ASSERT_TRUE(eventually([&] {
    shot = native.screen()->grabWindow(native.winId()).toImage();
    return shot.width() == 400 && shot.pixel(90, 190) == 0xFFFF0000;
  }));
  // The red shape reaches past the stage's top edge, but this point is in the upper bar, where it
  // must not show.
  EXPECT_EQ(shot.pixel(90, 90), 0xFF000000);
  EXPECT_EQ(shot.pixel(110, 190), 0xFF0000FF);
  EXPECT_EQ(stage.stageWidth(), 200);

  const auto send = [&](QEvent&& event) { QGuiApplication::sendEvent(&native, &event); };
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    send(QMouseEvent(type, QPointF(220, 220), QPointF(), Qt::LeftButton, {}, {}));
  }
  // The window's (220, 220) loses the bar of 100 and is halved: 220 / 2 = 110 and (220 - 100) / 2
  // = 60. That is also on the text field, which receives the typing below.
  EXPECT_EQ(stage.pointer(), Point(110, 60));

  send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
  // Text still being composed must not stay in the field; only the committed character counts.
  send(QInputMethodEvent("jiang", {}));
  QInputMethodEvent commit;
  commit.setCommitString("江");
  send(std::move(commit));
  const auto listener = make<Object>();
  Key key = Key::None;
  listener->listen(stage, Keyboard::kDown, [&](KeyEvent& event) { key = event.key; });
  send(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}, "\x1b"));
  EXPECT_EQ(field->text(), "a江");
  EXPECT_EQ(key, Key::Back);

  // The callback writes to the local variable key, so it must be gone before the test returns.
  listener->dispose();
  stage.discardChildren();
}

// A software driver draws into a window by a faster path than into a texture, which it takes once a shader has been
// used for a while, and that path took the tint from the texture's coordinates: every picture came out shaded from
// black to red, green and yellow across itself.
TEST(Window, DrawsTintedPicturesAsIntoATexture) {
  if (!OffscreenGl::create()) GTEST_SKIP() << "no OpenGL";
  Stage& stage = Stage::get();
  const Window window({.title = "Test", .width = 400, .height = 200});
  QWindow& native = *QGuiApplication::topLevelWindows().last();
  native.setPosition(1024, 1024);  // Away from the other test's window, which may be open at the same time.
  stage.setBackgroundColor(0x0000FF);
  stage.addAt<Bitmap>({0, 0}, make<BitmapData>(200, 200, false, 0xFF20C040));
  // Half of green over the blue background gives 0x007F80, which is checked below near two
  // opposite corners.
  stage.addAt<Bitmap>({200, 0}, make<BitmapData>(200, 200, false, 0xFF00FF00))->setAlpha(0.5);
  // Moving this single pixel in each round gives the window something new to draw until 50 more
  // frames are done. It stays clear of the points that are checked.
  const auto mover = stage.addAt<Bitmap>({0, 0}, make<BitmapData>(1, 1, false, 0xFFFFFFFF));
  const int frames = window.framesDrawn();
  ASSERT_TRUE(eventually([&] {
    mover->setX(1 - mover->x());
    return window.framesDrawn() >= frames + 50;
  }));

  QImage shot;
  EXPECT_TRUE(eventually([&] {
    shot = native.screen()->grabWindow(native.winId()).toImage();
    return shot.width() == 400 && isNear(shot.pixel(10, 10), 0x20C040) && isNear(shot.pixel(190, 190), 0x20C040);
  })) << std::hex
      << shot.pixel(10, 10) << " " << shot.pixel(190, 190);
  for (const QPoint at : {QPoint(210, 10), QPoint(390, 190)}) {
    EXPECT_TRUE(isNear(shot.pixel(at), 0x007F80)) << std::hex << shot.pixel(at);
  }
  stage.discardChildren();
}

}  // namespace
