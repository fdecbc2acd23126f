#include "view/ui/moneyShop/MoneyShopOpenUI.h"

#include "core/FeatureKeys.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/sheet/DialogSheet.h"

namespace {

constexpr Size kBox{960, 640};
constexpr Size kCard{330, 430};
constexpr Padding kInsets{30};
constexpr double kShade = 0.8;
constexpr Point kCards[] = {{130, 110}, {500, 110}};
// The close's place from the top right corner of what shows of the stage: on the smallest screen the box is as wide
// as the stage, and a place in the box put the close past its edge.
constexpr Point kCloseFromTopRight{-92, 0};
constexpr auto kCardDelays = std::array{0ms, 350ms};
constexpr double kSlideFrom = 100;
constexpr auto kSlide = 500ms;
constexpr int kCardTexts[] = {41037, 41038};
// Below the arrow, down to the card's frame: a longer text is set smaller.
constexpr Point kCardTextAt{15, 290};
constexpr double kCardTextRoom = kCard.height - kCardTextAt.y - 14;
constexpr uint32_t kCardColors[] = {0xCA3604, 0x005A8D};

// One card of the chooser: a face, and a pressed face while it is held.
class btn : public RSprite {
 public:
  btn(int type, Ref<CBigImages> sheet, std::function<void(int)> onChoose)
      : RSprite(true), type(type), onChoose_(std::move(onChoose)) {
    setVisible(false);
    faces_ = add<RSprite>();
    pressed_ = faces_->add<RSprite>();
    const int index = type - 1;
    PSwfToBitmapData::load(
        *this, "assets/images/img/bg_scale9_black",
        [this, sheet, index](Ref<BitmapData> background) { build(sheet, std::move(background), index); });
    on(Mouse::kDown, [this] { pressed_->setVisible(true); });
    // A release anywhere chooses the card that was pressed.
    on(Mouse::kUp, [this] { release(); });
    on(Mouse::kReleaseOutside, [this] { release(); });
  }

  const int type;

 private:
  void build(const Ref<CBigImages>& sheet, Ref<BitmapData> background, int index) {
    faces_->addChildAt(make<GridBitmapShape>(std::move(background), kCard, kInsets), 0);
    pressed_->addChild(make<GridBitmapShape>(sheet->getBitmapData("hover"), kCard, kInsets));
    pressed_->setVisible(false);
    addPicture({0, 0}, sheet, "border");
    addPicture({kCard.width - 20, 0}, sheet, "border");
    addPicture({}, sheet, concat("btn_", type))->centerOn({kCard.width / 2, 136});
    addPicture({}, sheet, concat("txt_", type))->centerOn({kCard.width / 2, 40});
    addImage({kCard.width / 2 - 28, 236}, "assets/images/img/img_arrow_right");
    addLabel(kCardTextAt, Lan::t(kCardTexts[index]),
             {.color = kCardColors[index],
              .size = 23,
              .bold = true,
              .width = kCard.width - 2 * kCardTextAt.x,
              .wrap = true,
              .height = kCardTextRoom});
    const Point place{x(), y()};
    after(kCardDelays[index], [this, place] {
      setVisible(true);
      setX(place.x + kSlideFrom);
      tween(this, kSlide, {.x = place.x}, {.ease = Ease::BackOut});
    });
  }

  void release() {
    if (!pressed_->visible()) return;
    pressed_->setVisible(false);
    onChoose_(type);
  }

  std::function<void(int)> onChoose_;
  Ref<RSprite> faces_;
  Ref<RSprite> pressed_;
};

}  // namespace

MoneyShopOpenUI::MoneyShopOpenUI() : RSprite(true) {}

void MoneyShopOpenUI::show(Sprite& parent, const Value&) {
  if (shown_) return;
  shown_ = true;
  setPosition((GameManager::stageWidth - kBox.width) / 2, (GameManager::stageHeight - kBox.height) / 2);
  const Ref<Sprite> host(&parent);
  // Nothing else holds a new chooser until it is on the screen.
  sheet_ = DialogSheet::open(*this, "assets/images/ui/moneyShopOpen/1", [this, host] { build(*host); });
}

void MoneyShopOpenUI::build(Sprite& parent) {
  // The shade takes every tap and does nothing with it.
  parent.addChild(this);
  const auto shade = addAt<RSprite>({-x(), -y()}, true);
  shade->graphics().fillRect({0, 0, GameManager::stageWidth, GameManager::stageHeight}, 0x000000, kShade);
  for (int type = 1; type <= 2; ++type)
    addAt<btn>(kCards[type - 1], type, sheet_, [this](int chosen) { choose(chosen); });
  addAt<PSwfLoaderButton>(StageArea::fromTopRight(kCloseFromTopRight) - position(),
                          StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up", ""},
                          [this] { close(); });
}

void MoneyShopOpenUI::choose(int type) {
  Screens::open(type == 1 ? FeatureKeys::DIANDANG : FeatureKeys::MONEY_SHOP);
  dispose();
}

void MoneyShopOpenUI::dispose() {
  removeFromParent();
  RSprite::dispose();
  sheet_ = nullptr;
  shown_ = false;
}
