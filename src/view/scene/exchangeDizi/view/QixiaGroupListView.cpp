/*
 * Frames a trait list in a box and scrolls it. The two public constructors differ in the look they
 * pass to the private one, which builds background, title and scroller. Showing an offer refills
 * the list and then reports its new height to the scroller.
 */
#include "view/scene/exchangeDizi/view/QixiaGroupListView.h"

#include "platform/display/Bitmap.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "view/scene/exchangeDizi/view/QixiaTejiListView.h"

namespace {

constexpr Point kTitleMiddle{145, 28};
constexpr Point kListAt{17, 54};
constexpr double kListWidth = 256;

}  // namespace

// The box keeps a reference to its look, not a copy, so a look must outlive it; both are static
// constants.
struct QixiaGroupListView::Look {
  QixiaTejiListView::Kind kind;
  const char* background;
  const char* title;
  double windowHeight;
  double endMargin;
  double scrollTo;  // For each offer shown.
};

const QixiaGroupListView::Look QixiaGroupListView::kDark{
    QixiaTejiListView::Kind::Dark, "rightBg", "qixia_group", 225, 30, SVSimpleScroll::kStay};
const QixiaGroupListView::Look QixiaGroupListView::kLight{
    QixiaTejiListView::Kind::Light, "group_bg", "group_title", 240, 20, 30};

QixiaGroupListView::QixiaGroupListView(const Ref<CBigImages>& sceneSheet)
    : QixiaGroupListView(sceneSheet, sceneSheet, kDark) {
  // In a holder that takes no input, so that a drag may start on it.
  const auto fade = add<RSprite>()->addPicture(kListAt, sceneSheet, "right_mask");
  // Sets the fade flush with the window's bottom: one 60 high moves down 225 - 60 = 165 from the
  // list's top.
  fade->moveBy(0, kDark.windowHeight - fade->height());
}

QixiaGroupListView::QixiaGroupListView(const Ref<CBigImages>& sceneSheet, const Ref<CBigImages>& sheet)
    : QixiaGroupListView(sceneSheet, sheet, kLight) {}

QixiaGroupListView::QixiaGroupListView(const Ref<CBigImages>& sceneSheet, const Ref<CBigImages>& sheet,
                                       const Look& look)
    : RSprite(true), look_(look), list_(make<QixiaTejiListView>(sceneSheet, look.kind)) {
  addPicture({}, sheet, look.background);
  addPicture({}, sheet, look.title)->centerOn(kTitleMiddle);
  scroller_ = addAt<SVSimpleScroll>(kListAt, kListWidth, look.windowHeight, list_);
}

QixiaGroupListView::~QixiaGroupListView() = default;

void QixiaGroupListView::show(const QiXiaInfo& offer) {
  // The list must be filled first, because its height comes from the rows just built. In the light
  // box, rows 300 high give a content height of 320, so the last row can scroll clear of the edge.
  list_->setData(offer);
  scroller_->updateContentHeight(list_->height() + look_.endMargin, look_.scrollTo);
}

void QixiaGroupListView::clear() { list_->disposeChildren(); }
