/*
 * Draws one trait as a row of a paged list, with its label, icon, name, price and description. The
 * row makes no decision itself: its button emits kComprehend with the trait, and the listener
 * checks the price and goes on from there.
 */
#include "view/ui/xiakeTeji/ItemTeji.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/CImageCache.h"
#include "ui/rtools/Icons.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

constexpr Point kLabelAt{6, 6};
constexpr Point kIconAt{70, 18};
constexpr Point kNameAt{104, 17};
constexpr Point kCostCaptionAt{70, 60};
constexpr Point kCostIconAt{132, 56};
constexpr Point kCostAt{172, 59};
constexpr Point kDescriptionMiddle{510, 52};
constexpr double kDescriptionWidth = 420;
constexpr Point kButtonAt{742, 25};

}  // namespace

ItemTeji::ItemTeji(Ref<CBigImages> sheet, Ref<BitmapData> background)
    : sheet_(std::move(sheet)), background_(std::move(background)) {}

ItemTeji::~ItemTeji() = default;

// Clears the row and rebuilds it from data(), so nothing of a trait drawn earlier stays behind.
void ItemTeji::render() {
  disposeChildren();
  const TraitRow& trait = data();
  add<Bitmap>(background_);
  // A color of 3 looks for the region "label3"; a color with no such region leaves the corner
  // empty.
  if (const std::string label = concat("label", trait.color); sheet_->hasImg(label))
    addPicture(kLabelAt, sheet_, label);
  addChild(RTools::getBuffIconByIconId(trait.icon_id), kIconAt);
  addLabel(kNameAt, trait.name, {.color = HeroParts::kInk, .width = 185});

  addPicture(kCostCaptionAt, sheet_, "txt_cost");
  addAt<CImageCache>(kCostIconAt, UserDataManager::getSingleIcon(UserDataManager::TYPE_TEJIDIAN));
  addLabel(kCostAt, concat(trait.costPoint), {.color = HeroParts::kInk, .bold = true});

  addPicture({}, sheet_, "bg_description")->centerOn(kDescriptionMiddle);
  // Centered on the same point as its backing, so a text of one line or of several stays in the
  // middle.
  addLabel({}, trait.description,
           {.color = HeroParts::kInk, .size = 22, .width = kDescriptionWidth, .align = TextAlign::Center, .wrap = true})
      ->centerOn(kDescriptionMiddle);
  // data() is read at the tap, so the event carries the trait the row holds at that moment.
  addAt<PBmpButton>(kButtonAt, sheet_, "btn_lingwu", [this] { emit(kComprehend, data()); })->moveClickNum =
      Tap::kTravel;
}
