#include "platform/window/Window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/base/Loop.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenGl.h"
#include "platform/text/TextField.h"

namespace {

bool eventually(const std::function<bool()>& condition) {
  for (int attempt = 0; attempt < 2000 && !condition(); ++attempt) {
    QThread::msleep(5);
    QGuiApplication::processEvents();
    Loop::advance(50ms);
  }
  return condition();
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

  native.resize(400, 400);
  QImage shot;
  ASSERT_TRUE(eventually([&] {
    shot = native.screen()->grabWindow(native.winId()).toImage();
    return shot.width() == 400 && shot.pixel(90, 190) == 0xFFFF0000;
  }));
  EXPECT_EQ(shot.pixel(90, 90), 0xFF000000);
  EXPECT_EQ(shot.pixel(110, 190), 0xFF0000FF);
  EXPECT_EQ(stage.stageWidth(), 200);

  const auto send = [&](QEvent&& event) { QGuiApplication::sendEvent(&native, &event); };
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    send(QMouseEvent(type, QPointF(220, 220), QPointF(), Qt::LeftButton, {}, {}));
  }
  EXPECT_EQ(stage.pointer(), Point(110, 60));

  send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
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

  listener->dispose();
  stage.discardChildren();
}

}  // namespace
