/*
 * Builds a row of two or three cards over a dark cover; a card, once pressed and released, opens
 * its screen and ends the chooser. show places the chooser and keeps its parent weakly, and build
 * runs only when the picture sheet has opened, adding the finished chooser to that parent as one
 * of its last steps. Each card takes its face from a constant and reports its type to the choose
 * callback in build, which settles the guide step, the screen key and the closing. dispose first
 * withdraws the guide points that build registered.
 */
#include "view/ui/libraryOpen/LibraryOpenUi.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/DialogSheet.h"
#include "view/game/bars/tools/BubbleTip.h"
#include "view/guide/GuideManager.h"
#include "view/ui/skillTujian/SkillTujian.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/libraryOpen/1";
constexpr double kCoverAlpha = 0.8;
constexpr Size kCard{280, 430};
constexpr double kCardPitch = 320;
constexpr double kRowTop = 120;
constexpr double kSlideDistance = 100;
constexpr auto kSlideTime = 0.5s;
constexpr Point kPictureAt{40, 30};
constexpr Point kTitleAt{40, 236};
constexpr Point kDescriptionAt{15, 290};
constexpr double kDescriptionWidth = 250;
// The arrow stands in the card's lower right corner, clear of the border strip down its right edge: its right end
// where the strip begins, less a gap, however wide the picture; until it has come, it holds the room of the usual one.
constexpr double kBorderInset = 15;
constexpr double kArrowGap = 4;
// 280 - 15 - 4 = 261, so an arrow of the usual width 56 starts at 205 and a description beside it
// gets 205 - 15 - 6 = 184.
constexpr double kArrowRight = kCard.width - kBorderInset - kArrowGap;
constexpr double kUsualArrowWidth = 56;
constexpr Point kArrowAt{kArrowRight - kUsualArrowWidth, 380};
// A description that reaches the arrow's row keeps to the left of it, set smaller where it would then pass the foot.
constexpr double kBesideArrowWidth = kArrowAt.x - kDescriptionAt.x - 6;
constexpr double kDescriptionFoot = kCard.height - 6;
constexpr double kSmallestDescription = 18;
constexpr Point kBadgeAt{236, 24};
constexpr Point kGuideOffset{130, 0};
constexpr int kCloseFromRight = 90;
constexpr int kAtlasFromRight = 180;
constexpr uint32_t kMeridianLocked = 41135;

struct CardFace {
  int type;  // 1 library, 2 sealing, 3 meridians.
  const char* key;
  const char* picture;
  const char* title;
  uint32_t description;
  Duration delay;
};

// The delays follow the order of the row, not the type numbers: the meridians have type 3 but
// stand second and slide in second.
constexpr CardFace kLibrary{1, GameManager::LIBRARY, "circle_1", "txt_1", 41132, 0s};
constexpr CardFace kMeridians{3, GameManager::BAMAI, "circle_3", "txt_3", 41134, 350ms};
constexpr CardFace kSealing{2, GameManager::SEALED, "circle_2", "txt_2", 41133, 700ms};

// One card: pressed, it shows its hover face; released anywhere, it is chosen.
class Btn : public RSprite {
 public:
  // The card starts hidden and shows itself in slideIn after its delay. The fill with alpha 0
  // paints nothing visible but spans the whole card. The sheet must be loaded by now, because
  // build takes pictures from it.
  Btn(const CardFace& face, const Ref<CBigImages>& sheet, std::function<void(int)> onChoose)
      : RSprite(true), type(face.type), face_(face), sheet_(sheet), onChoose_(std::move(onChoose)) {
    description_ =
        RTextField::label(kDescriptionAt, Lan::t(face.description),
                          {.color = 0x000000, .size = 24, .bold = true, .width = kDescriptionWidth, .wrap = true});
    fitDescription();
    setVisible(false);
    graphics().fillRect({0, 0, kCard.width, kCard.height}, 0x000000, 0);
    setMouseChildren(false, InputOff::kShowOnly);
    build();
    on(Mouse::kDown, [this] { press(); });
  }

  // A card switched off gets no mouse events, so press never starts for it. The meridians card
  // also gains the locked text, which makes the description longer, so it has to be fitted again.
  void select(bool on) {
    setMouseEvent(on, InputOff::kGreyed);
    if (on) return setFilters({});
    setFilter(RFilter::COLOR_MATRIX_BW);
    if (type == kMeridians.type) {
      description_->setHtml(Lan::t(kMeridians.description) + Lan::t(kMeridianLocked));
      fitDescription();
    }
  }

  // A card can be chosen while it still slides; the tween must end before the card it moves is
  // taken down.
  void dispose() override {
    Tween::kill(this);
    RSprite::dispose();
    normal_.reset();
    pressed_.reset();
    pressedLayer_.reset();
  }

  int type;

 private:
  // Text up to 90 high ends above the arrow's row at 380 and keeps its width of 250. Taller text
  // is narrowed to 184, which can add lines, and then loses one point of size at a time from 24
  // until it ends by 424. It stops at 18 even if it is still too tall. Height is measured anew
  // after each change.
  void fitDescription() {
    const auto bottom = [this] { return kDescriptionAt.y + description_->textHeight(); };
    if (bottom() <= kArrowAt.y) return;
    description_->setWidth(kBesideArrowWidth);
    while (bottom() > kDescriptionFoot && description_->format().size > kSmallestDescription) {
      description_->setFontSize(description_->format().size - 1);
    }
  }

  void build() {
    normal_ = addChild(make<PGrid9BasicPanel>(kCard.width, kCard.height, Padding(30),
                                              "assets/images/img/bg_scale9_black.png", "bg_scale9_black"));
    addChild(description_);
    addImage({0, 10}, "assets/images/img/border.png");
    addImage({kCard.width - kBorderInset, 10}, "assets/images/img/border.png");
    addPicture(kPictureAt, sheet_, face_.picture);
    addPicture(kTitleAt, sheet_, face_.title);
    addChild(make<PSwfBitmap>("assets/images/img/img_arrow_right.png", kArrowAt.x, kArrowAt.y,
                              [](PSwfBitmap& arrow) { arrow.setX(kArrowRight - arrow.width()); }));
    // Added after the other pictures, so that the hover face lies over them; the face itself stays
    // off the card until a press.
    pressedLayer_ = add<RSprite>();
    pressed_ = make<GridBitmapShape>(sheet_->getBitmapData("hover"), kCard, Padding(30));
    after(face_.delay, [this] { slideIn(); });
  }

  void slideIn() {
    // Read only now, since the chooser sets the card's position after constructing it. The card
    // starts 100 to the right of this place and returns to it.
    const double home = x();
    setX(home + kSlideDistance);
    setVisible(true);
    tween(this, kSlideTime, {.x = home}, {.ease = Ease::BackOut});
  }

  // The release is awaited on the stage, not on the card, so it counts wherever the pointer ends
  // up. The listener cancels itself first, giving one choice per press, and onChoose_ comes last
  // because it leads to the chooser's dispose.
  void press() {
    if (pressed_ && !pressed_->parent()) pressedLayer_->addChild(pressed_);
    release_ = listen(Stage::get(), Stage::kPointerReleased, [this] {
      release_.cancel();
      if (pressed_) pressed_->removeFromParent();
      onChoose_(type);
    });
  }

  CardFace face_;
  Ref<CBigImages> sheet_;
  std::function<void(int)> onChoose_;
  Ref<TextField> description_;
  Ref<PGrid9BasicPanel> normal_;
  Ref<GridBitmapShape> pressed_;
  Ref<RSprite> pressedLayer_;
  UniqueHandle release_;
};

}  // namespace

LibraryOpenUi::LibraryOpenUi() : RSprite(true) {}

// Three cards start at 20, 340 and 660 and end at 940, leaving 20 free on both sides of the 960.
// Two start at 185 and 505 and end at 785.
double LibraryOpenUi::rowStart(int cards) { return cards >= 3 ? 20 : 185; }

// Does nothing while the chooser is already on a parent. Otherwise it centres the 960 by 640 area:
// on a stage 1136 wide, x becomes 88.
void LibraryOpenUi::show(Sprite& parent, const Value&) {
  if (this->parent()) return;
  setPosition((GameManager::stageWidth - kArea.width) / 2, (GameManager::stageHeight - kArea.height) / 2);
  parent_ = Ref<Sprite>(&parent);
  // Nothing else holds the chooser until it is on its parent.
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void LibraryOpenUi::build() {
  const auto parent = parent_.lock();
  // The parent may have gone while the sheet was loading; then nothing is built.
  if (!parent) return;
  // The cover takes every tap that misses the chooser's buttons and cards.
  const auto cover = addAt<RSprite>(Point(-x(), -y()), true);
  cover->graphics().fillRect(StageArea::whole(), 0x000000, kCoverAlpha);
  // Children are placed relative to the chooser, so the stage's corner is converted by taking off
  // the chooser's own position, as the cover does with its negative offset.
  const Point corner = StageArea::fromTopRight({0, 0}) - Point(x(), y());
  addAt<PSwfLoaderButton>(
      corner + Point(-kCloseFromRight, 0),
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [this] { close(); });
  const int level = UserDataManager::getInstance().level;
  if (level >= SkillTujian::kButtonLevel) {
    addAt<PBmpButton>(corner + Point(-kAtlasFromRight, 0), sheet_, "btn_tujian_", [] { SkillTujian::open(); });
  }

  // The sealing card has no guide point to settle. close comes last, since it disposes the chooser
  // and its cards.
  const auto choose = [this](int type) {
    GuideManager& guide = GuideManager::getInstance();
    if (type == kLibrary.type) guide.done({kLibraryPoint});
    if (type == kMeridians.type) guide.done({kMeridianPoint});
    Screens::open(type == kLibrary.type ? kLibrary.key : type == kMeridians.type ? kMeridians.key : kSealing.key);
    close();
  };
  std::vector<Ref<Btn>> cards;
  cards.push_back(add<Btn>(kLibrary, sheet_, choose));
  cards.back()->select(true);
  const auto meridians = add<Btn>(kMeridians, sheet_, choose);
  cards.push_back(meridians);
  const int newBooks = UserDataManager::getInstance().infoTips.cjg_num;
  badge_ = meridians->add<BubbleTip>(BubbleTip::kBareNumber, kBadgeAt.x, kBadgeAt.y);
  badge_->updateNum(newBooks);
  badge_->setVisible(newBooks > 0);
  // Below level 40 the meridians card keeps its place but is greyed, whereas the sealing card is
  // left out entirely below 50. At level 49 the row therefore has two cards, at 50 three.
  meridians->select(level >= kMeridianLevel);
  if (level >= kSealingLevel) cards.push_back(add<Btn>(kSealing, sheet_, choose));

  double x = rowStart(static_cast<int>(cards.size()));
  for (const auto& card : cards) {
    card->setPosition(x, kRowTop);
    x += kCardPitch;
  }
  parent->addChild(*this);
  // cards[0] is the library because it was pushed first; keep that order or the guide will point
  // at another card.
  GuideManager::getInstance().registerTargets(
      *this, {{cards[0], kGuide, kLibraryPoint, kGuideOffset, GuideDirection::Down},
              {meridians, kMeridianGuide, kMeridianPoint, kGuideOffset, GuideDirection::Down}});
}

void LibraryOpenUi::dispose() {
  GuideManager::getInstance().clear({kLibraryPoint, kMeridianPoint});
  removeFromParent();
  RSprite::dispose();
  sheet_.reset();
  badge_.reset();
}
