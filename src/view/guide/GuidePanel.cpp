#include "view/guide/GuidePanel.h"

#include "core/ColorManager.h"
#include "platform/display/Stage.h"

namespace {

constexpr Size kBox{175, 65};
constexpr double kTextWidth = 150;
constexpr double kLargestFont = 24;
constexpr double kSmallestFont = 15;
constexpr double kArrowHalfWidth = 14;
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr uint32_t kPaper = 0xFFF3D0;
constexpr uint32_t kLacquer = 0xB3261E;

struct Layout {
  Point box;
  Point bob;
  Point arrowBase;  // The middle of the arrow's side that touches the box; its tip is the origin.
};

Layout layoutFor(GuideDirection direction) {
  switch (direction) {
    case GuideDirection::Up: return {{-86, 30}, {0, 10}, {0, 31}};
    case GuideDirection::Down: return {{-86, -95}, {0, -10}, {0, -31}};
    case GuideDirection::Left: return {{30, -33}, {-10, 0}, {31, 0}};
    default: return {{-203, -33}, {10, 0}, {-29, 0}};
  }
}

GuideDirection mirrorOf(GuideDirection direction) {
  switch (direction) {
    case GuideDirection::Up: return GuideDirection::Down;
    case GuideDirection::Down: return GuideDirection::Up;
    case GuideDirection::Left: return GuideDirection::Right;
    case GuideDirection::Right: return GuideDirection::Left;
    default: return direction;
  }
}

// Whether the box, with the arrow's tip at `tip` in `space`, lies wholly on the screen.
bool fitsOnScreen(const DisplayObject& space, Point tip, GuideDirection direction) {
  const Point corner = tip + layoutFor(direction).box;
  const Point topLeft = space.localToGlobal(corner);
  const Point bottomRight = space.localToGlobal(corner + Point(kBox.width, kBox.height));
  const Stage& stage = Stage::get();
  return topLeft.x >= 0 && topLeft.y >= 0 && bottomRight.x <= stage.stageWidth() &&
         bottomRight.y <= stage.stageHeight();
}

void drawBackground(Graphics& graphics, const Layout& layout) {
  const Point base = layout.arrowBase;
  const Point across = base.x == 0 ? Point(kArrowHalfWidth, 0) : Point(0, kArrowHalfWidth);
  graphics.lineStyle(2, kPaper).beginFill(kLacquer).moveTo(0, 0);
  graphics.lineTo(base.x + across.x, base.y + across.y)
      .lineTo(base.x - across.x, base.y - across.y)
      .lineTo(0, 0)
      .endFill();
  graphics.lineStyle(3, kLacquer).beginFill(kPaper);
  graphics.drawRoundRect(layout.box.x, layout.box.y, kBox.width, kBox.height, 22).endFill();
}

}  // namespace

GuidePanel::GuidePanel(std::string text, InfoGuideSingleData record)
    : text_(std::move(text)), record_(std::move(record)) {
  build(record_.direction);
  follow();
  onFrame([this] { follow(); });
}

void GuidePanel::build(GuideDirection direction) {
  shown_ = direction;
  if (content_) content_->discard();
  const Layout layout = layoutFor(direction);
  content_ = add<RSprite>();
  drawBackground(content_->graphics(), layout);

  const auto label = content_->addLabel(
      {}, text_, {.color = kInk, .size = kLargestFont, .width = kTextWidth, .align = TextAlign::Center, .wrap = true});
  // Some languages need three lines where others need two.
  while (label->height() > kBox.height && label->format().size > kSmallestFont)
    label->setFontSize(label->format().size - 1);
  label->centerOn(layout.box + Point(kBox.width, kBox.height) * 0.5);

  tween(content_, 0.5s, {.x = layout.bob.x, .y = layout.bob.y},
        {.ease = Ease::QuadInOut, .repeat = TweenOptions::kForever, .yoyo = true});
}

bool GuidePanel::shows(const std::string& text, const InfoGuideSingleData& record) const {
  return parent() == record.object->parent() && text == text_ && record.object.get() == record_.object.get() &&
         record.offset == record_.offset && record.direction == record_.direction;
}

void GuidePanel::follow() {
  const DisplayObject* target = record_.object.get();
  setVisible(target && target->parent() && target->visible() && target->alpha() > 0);
  if (!target) return;
  setPosition(target->position() + record_.offset);
  if (!target->parent()) return;

  // The asked direction comes back as soon as it fits again, as when the player drags the city.
  const GuideDirection wanted = record_.direction, mirror = mirrorOf(wanted);
  const Sprite& space = *target->parent();
  const GuideDirection fitting =
      fitsOnScreen(space, position(), wanted) || !fitsOnScreen(space, position(), mirror) ? wanted : mirror;
  if (fitting != shown_) build(fitting);
}
