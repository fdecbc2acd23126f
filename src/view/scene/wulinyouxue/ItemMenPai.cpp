/*
 * Draws a sect's card in layers: the constructor builds the fixed ones once, showData() refills
 * the picture, the yiqi and the icons, and showSelect() fills or empties the topmost one. The
 * card's plate and its selected look come from YouxueScene, the other pictures from the hub's
 * sheet, which has to be loaded before a card is made for them to appear.
 */
#include "view/scene/wulinyouxue/ItemMenPai.h"

#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/icon/ItemXinfaIDBox.h"
#include "ui/tips/TipsManager.h"
#include "view/scene/wulinyouxue/TipsWLYXXinfa.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"
#include "view/scene/wulinyouxue/YouxueScene.h"

namespace {

constexpr int kIconSizeType = 5;
constexpr Point kPictureAt{10, 12};
constexpr Point kYiqiPlateAt{20, 150};
constexpr Point kYiqiAt{34, 152};
constexpr Point kLabelAt{20, 192};
constexpr Point kIconsAt{0, 226};
constexpr double kIconLeft = 40;
constexpr Point kIconPitch{103, 90};

WulinYouxueScene& hub() { return WulinYouxueScene::getInstance(); }

// An inner art on a card; a tap shows its two levels.
class ItemMenpaiXinfaIcon : public RSprite {
 public:
  explicit ItemMenpaiXinfaIcon(int id) : RSprite(true) {
    const auto icon = add<ItemXinfaIDBox>(id, 0, 0, kIconSizeType);
    // The icon ignores the pointer so that the tap reaches this wrapper, to which the tip is
    // bound.
    icon->setMouseEvent(false);
    // The art is looked up once, when the icon is made; an id without an art simply gives no tip.
    TipsManager::getInstance().binding(this, [art = icon->xinfaTb()]() -> Ref<BasicTips> {
      if (!art) return nullptr;
      const auto tips = make<TipsWLYXXinfa>();
      tips->show(art);
      return tips;
    });
  }
};

}  // namespace

MenpaiCard::MenpaiCard(const Value& entry) : sys_menpai_id(entry["sys_menpai_id"].toInt()), exp(entry["exp"].toInt()) {
  for (const Value& id : entry["xinfa"]) xinfa.push_back(id.toInt());
}

ItemMenPai::ItemMenPai() {
  setMouseClick(true);
  addChild(make<Bitmap>(YouxueScene::getInstance().itemBMD()));
  picture_ = addAt<Bitmap>(kPictureAt);
  const auto border = hub().getB("youxue/border");
  addChild(border);
  // The same border stands again at the right edge: were it 20 wide, it would start at 265 - 20 =
  // 245.
  addChild(hub().getB("youxue/border", kCard.width - border->width()));
  addChild(hub().getB("youxue/bg_yi", kYiqiPlateAt.x, kYiqiPlateAt.y));
  yiqi_ = addAt<CAssetsTFText>(kYiqiAt, "");
  addChild(hub().getB("youxue/tips_xinfa", kLabelAt.x, kLabelAt.y));
  icons_ = addAt<RSprite>(kIconsAt, true);
  // Added last so that it covers the rest of the card, and left without a picture until the card
  // is selected.
  over_ = add<Bitmap>();
}

Point ItemMenPai::iconPosition(int index) {
  // Index 3 falls in column 1 of row 1, which gives {40 + 103, 90} = {143, 90}.
  return {kIconLeft + (index % 2) * kIconPitch.x, (index / 2) * kIconPitch.y};
}

void ItemMenPai::showData() {
  // The old icons go first in both cases: a refilled card would otherwise pile them up, and an
  // empty one would keep them.
  icons_->discardChildren();
  if (isNull()) {
    picture_->setBitmapData(nullptr);
    yiqi_->update("");
    return;
  }
  const MenpaiCard& card = data();
  picture_->setBitmapData(hub().getD(concat("youxue/mp_", card.sys_menpai_id)));
  yiqi_->update(concat("{yiqi}", card.exp));
  for (int i = 0; i < std::ssize(card.xinfa); ++i) icons_->addAt<ItemMenpaiXinfaIcon>(iconPosition(i), card.xinfa[i]);
}

void ItemMenPai::showSelect() { over_->setBitmapData(select() ? YouxueScene::getInstance().itemBMDOver() : nullptr); }
