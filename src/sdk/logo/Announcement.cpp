#include "sdk/logo/Announcement.h"

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "sdk/logo/PackagePicture.h"
#include "ui/button/RLoaderButton.h"
#include "ui/grid9/GridBitmapShape.h"

namespace {

constexpr double kMargin = 20;
constexpr Padding kBorder{38};
constexpr double kTitleMiddle = 72;
constexpr double kTextShare = 0.7;  // Of the screen's width.
constexpr double kTextTop = 139;
constexpr double kTextBottom = 243;
constexpr double kButtonWidth = 250;
constexpr double kButtonFromBottom = 160;

}  // namespace

void Announcement::open(Sprite& parent, const Value& notice, Action done) {
  if (notice["content"].toString().empty()) return done();
  parent.add<Announcement>(concat(notice["title"], "\n\n", notice["content"]), std::move(done));
}

Announcement::Announcement(std::string html, Action done)
    : RSprite(true), html_(std::move(html)), done_(std::move(done)) {
  loadPackagePicture(*this, "logo_korea/9box2.png", [this](Ref<BitmapData> frame) { build(std::move(frame)); });
}

void Announcement::build(Ref<BitmapData> frame) {
  const Size stage{GameManager::stageWidth, GameManager::stageHeight};
  addAt<GridBitmapShape>({kMargin, kMargin}, std::move(frame),
                         Size{stage.width - 2 * kMargin, stage.height - 2 * kMargin}, kBorder);
  loadPackagePicture(*this, "logo_korea/announcementTitle.png", [this, stage](Ref<BitmapData> title) {
    add<Bitmap>(std::move(title))->centerOn({stage.width / 2, kTitleMiddle});
  });
  addText();
  addAt<RLoaderButton>({(stage.width - kButtonWidth) / 2, stage.height - kButtonFromBottom},
                       StatePaths{"logo_korea/ok01.png", "logo_korea/ok02.png"}, [this] {
                         discard();
                         done_();
                       });
}

void Announcement::addText() {
  const double width = GameManager::stageWidth * kTextShare;
  const Rect area{(GameManager::stageWidth - width) / 2, kTextTop, width,
                  GameManager::stageHeight - kTextBottom - kTextTop};
  const auto backdrop = addAt<Bitmap>({area.x - kMargin, area.y - kMargin});
  loadPackagePicture(*this, "logo_korea/announcementBG.png", [backdrop, area](Ref<BitmapData> pixels) {
    backdrop->setBitmapData(std::move(pixels));
    backdrop->setSize(area.width + 2 * kMargin, area.height + 2 * kMargin);
  });
  const auto text =
      addLabel(area.topLeft(), html_, {.color = ColorManager::TXT_COLOR_BLACK, .width = area.width, .wrap = true});
  text->setAutoSize(AutoSize::None);
  text->setHeight(area.height);
}
