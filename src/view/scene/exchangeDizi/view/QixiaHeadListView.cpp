#include "view/scene/exchangeDizi/view/QixiaHeadListView.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/list/BasicMoveBox.h"
#include "ui/list/PMoveBoxVerticalPanel.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziModel.h"

namespace {

constexpr Size kCell{130, 120};
constexpr double kHeadScale = kCell.height / 132;  // A head with its name plate is 132 high.
constexpr Point kHeadAt{10, 0};
constexpr Point kListAt{15, 100};
constexpr double kWindowHeight = 426;

class ItemQixiaTab : public BasicMoveBox<Ref<QiXiaInfo>> {
 public:
  ItemQixiaTab() {
    setMouseClick(true);
    setOpenDrag(false);
  }

 private:
  void showData() override {
    disposeChildren();
    graphics().fillRect({0, 0, kCell.width, kCell.height}, 0, 0);
    const QiXiaInfo& offer = *data();
    head_ = addAt<NpcColorHead>(kHeadAt);
    head_->setScale(kHeadScale);
    if (!offer.dizi->icon_id.empty()) {
      head_->updateColor(offer.dizi->colors);
      head_->updateIconID(offer.dizi->icon_id);
    }
    head_->updateName(offer.dizi->name(), offer.dizi->colors);
    if (offer.isFeatured()) head_->addChild(make<MovieBigImagesTexiao>("special_qixia", 0, 0, 0)->getRender());
    head_->setGreyed(!offer.is_open);
  }

  void showSelect() override {
    // The chosen hero shows already: a tap on her would change nothing, and a press on her still drags the column.
    setMouseEvent(!select(), InputOff::kChosen);
    head_->setSelected(select());
    if (select()) ExchangeDiziModel::getInstance().select(data());
  }

  Ref<NpcColorHead> head_;
};

class QixiaHeadPanel : public PMoveBoxVerticalPanel<ItemQixiaTab> {
 public:
  QixiaHeadPanel() : PMoveBoxVerticalPanel({.box = kCell, .showNum = 5}, true) {
    resizeWindow(kWindowHeight);
    openSlideWhenLess = true;
    btnPrev()->removeFromParent();
    btnNext()->removeFromParent();
  }
};

}  // namespace

QixiaHeadListView::QixiaHeadListView(const Ref<CBigImages>& sheet) : RSprite(true) {
  // The column stands in the middle of the stage; its dark backing runs from the stage's top to its bottom, also on a
  // stage taller than the column.
  const auto backing = addPicture({}, sheet, "leftBlackBg");
  const double stageHeight = std::max<double>(GameManager::stageHeight, kSize.height);
  backing->setY(std::floor((kSize.height - stageHeight) / 2));
  backing->setHeight(stageHeight);
  const auto heads = addAt<QixiaHeadPanel>(kListAt - Point(0, SlidingList::kWindowStart));
  const auto fade = add<RSprite>()->addPicture(kListAt, sheet, "leftBottomMask");
  fade->moveBy(0, kWindowHeight - fade->height());

  ExchangeDiziModel& model = ExchangeDiziModel::getInstance();
  listen(model, ExchangeDiziModel::kOffersArrived, [heads, &model] { heads->setData(model.qixiaList()); });
}
