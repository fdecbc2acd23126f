/*
 * Draws the result card in two layers. The constructor lays down the paper and the section titles,
 * which stay; whatever depends on the offer goes into one content sprite above them. Setting an
 * offer empties that sprite and rebuilds it, so the card can be used again for the next result.
 */
#include "view/scene/exchangeDizi/view/ResultQixiaSkillView.h"

#include "core/rtools/Colors.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Icons.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/exchangeDizi/model/QiXiaInfo.h"
#include "view/scene/exchangeDizi/view/QixiaTejiListView.h"

namespace {

constexpr Point kNameAt{45, 30};
constexpr Point kGroupTitleAt{42, 106};
// The list holds two ties of two lines each whole; more scroll.
constexpr Rect kList{42, 146, 540, 150};
// The list ends at 146 + 150 = 296, which leaves 10 above this title. Changing the list's height
// means moving the lines below it too.
constexpr Point kInheritedTitleAt{42, 306};
constexpr Point kInheritedIconAt{44, 352};
constexpr Point kInheritedNameAt{78, 353};

}  // namespace

ResultQixiaSkillView::ResultQixiaSkillView(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  add<PSwfBitmap>("assets/images/ui/nowRecruit/bg.png", 0, 0,
                  [](PSwfBitmap& paper) { paper.setSize(kSize.width, kSize.height); });
  addPicture(kGroupTitleAt, sheet_, "group_title");
  addPicture(kInheritedTitleAt, sheet_, "teji_title");
  content_ = add<RSprite>(true);
}

ResultQixiaSkillView::~ResultQixiaSkillView() = default;

void ResultQixiaSkillView::setData(const QiXiaInfo& offer) {
  content_->disposeChildren();
  // Equal margins of 45 leave 610 - 90 = 520, so the centred name stands in the middle of the
  // card.
  content_->addLabel(kNameAt, offer.dizi->name(),
                     {.color = RTools::getTFColor(offer.dizi->colors),
                      .size = 50,
                      .width = kSize.width - 2 * kNameAt.x,
                      .align = TextAlign::Center,
                      .outline = RFilter::BORDER_BLACK});

  const auto holder = make<RSprite>(true);
  // The list is filled before the scroll bar receives its holder, so the rows already exist when
  // the bar is made.
  holder->add<QixiaTejiListView>(sheet_, QixiaTejiListView::Kind::Wide)->setData(offer);
  content_->add<RVScrollBar>(kList.x, kList.y, kList.width, kList.height, holder, true);

  // An id without a table entry leaves the space under the inherited title blank; the title itself
  // belongs to the fixed layer and remains.
  if (const auto trait = getTb<BuffTb>(offer.dizi_special_buff)) {
    content_->addChild(RTools::getBuffIconByIconId(trait->icon_id), kInheritedIconAt);
    content_->addLabel(kInheritedNameAt, RTools::changeToHtmlTxt(trait->name()),
                       {.color = 0x4C1111, .size = 21, .bold = true});
  }
}
