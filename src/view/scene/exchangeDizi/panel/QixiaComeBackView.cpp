/*
 * Runs an exchange from the empty slots to the request. The chosen disciples are stored in the
 * offer itself, so slots, shares, picker and model all read the same state, and refresh must
 * follow each change to it. A tap empties a slot and has the model provide the disciples; the
 * picker's choice fills the slot; the button checks that all are filled, asks, and hands the offer
 * to the model. Meanwhile each new list of offers is searched for this one, and closing empties
 * the slots again.
 */
#include "view/scene/exchangeDizi/panel/QixiaComeBackView.h"

#include <algorithm>
#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/exchangeDizi/ExchangeDiziScene.h"
#include "view/scene/exchangeDizi/model/ExchangeDiziModel.h"
#include "view/scene/exchangeDizi/panel/NeedDiziListView.h"
#include "view/scene/exchangeDizi/panel/TraitSharesView.h"
#include "view/scene/exchangeDizi/view/QixiaGroupListView.h"
#include "view/scene/exchangeDizi/view/QixiaImageItem.h"
#include "view/ui/diziList/DiziListView.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

using Model = ExchangeDiziModel;

constexpr uint32_t kTextSlotsEmpty = 2001024;
constexpr uint32_t kTextQuestion = 2001027;
constexpr uint32_t kTextWarning = 2001101;
constexpr int kGuide = 2091;

constexpr Point kDecorationAt{0, 610};
constexpr Rect kBackground{15, 80, 930, 376};
constexpr Point kTitleMiddle{480, 42};
constexpr Point kSharesAt{26, 92};
constexpr Point kHeroAt{318, 88};
constexpr double kNameOffset = -104;
constexpr Point kButtonMiddle{488, 410};
constexpr Point kTraitsAt{646, 90};
constexpr Point kCostRowEnd{930, 406};
constexpr double kIconWidth = 38;
constexpr double kCostGap = 8;
constexpr Rect kSlotBand{15, 460, 930, 168};
constexpr Point kTipAt{30, 484};
constexpr Point kSlotsAt{236, 462};

}  // namespace

QixiaComeBackView::QixiaComeBackView() = default;

QixiaComeBackView::~QixiaComeBackView() = default;

void QixiaComeBackView::onShow(const Value&) {
  initUI();
  addImage(kDecorationAt, "assets/images/img/mrdown.swf");
  // The panel keeps its own reference: a fetch replaces the model's list and selection with new
  // records, and the choices made so far live in this one.
  offer_ = Model::getInstance().selectQixia();
  // Without an offer nothing is built or listened to, so the methods below can rely on offer_.
  if (!offer_) return;
  loadSheet("assets/images/ui/exchangeDizi/qixia", [this] { build(ExchangeDiziScene::getInstance().bigImages()); });
  listen(Model::getInstance(), Model::kOffersArrived, [this] { closeIfWithdrawn(); });
}

void QixiaComeBackView::showComplete() {
  for (const char* key : {"209106_1", "209107_1", "209108_1"}) GuideMaskTxtData::getInstance().regist(this, key);
  GuideManager::getInstance().registerTargets(
      *this,
      {{nullptr, kGuide, 209105}, {nullptr, kGuide, 209106}, {nullptr, kGuide, 209107}, {nullptr, kGuide, 209108}});
}

void QixiaComeBackView::dispose() {
  // The model may still hold this record. Choices left in it would show up at the next opening and
  // be missing from the candidates.
  if (offer_) {
    for (auto& slot : offer_->exchangeCondition) slot.select_dizi.reset();
  }
  BasicUI::dispose();
  offer_ = nullptr;
  slots_ = nullptr;
  shares_ = nullptr;
  picker_ = nullptr;
}

// Two sheets are in use: the scene's, borrowed for the hero and the group list, and the panel's
// own for the rest.
void QixiaComeBackView::build(const Ref<CBigImages>& sceneSheet) {
  addAt<PGrid9Panel>({kBackground.x, kBackground.y}, kBackground.width, kBackground.height, "img_guid9_63");
  addPicture({}, sheet_, "title")->centerOn(kTitleMiddle);
  shares_ = addAt<TraitSharesView>(kSharesAt, sheet_);
  addAt<QixiaImageItem>(kHeroAt, sceneSheet, QixiaImageItem::kSlot, kNameOffset)->show(*offer_->dizi);
  // The invitation and its cost are one card: the cost is what the button's press and its question's yes take.
  const auto invitation = add<RSprite>(true);
  invitation->add<PBmpButton>(sheet_, "come_out_", [this] { confirm(); })->centerOn(kButtonMiddle);
  addCostRow(*invitation);
  addAt<QixiaGroupListView>(kTraitsAt, sceneSheet, sheet_)->show(*offer_);

  addAt<GridBitmapShape>({kSlotBand.x, kSlotBand.y}, sheet_->getBitmapData("dizi_bg"),
                         Size{kSlotBand.width, kSlotBand.height});
  addPicture(kTipAt, sheet_, "tip");
  slots_ = addAt<NeedDiziListView>(kSlotsAt, sheet_, [this](int position) { onSlotTapped(position); });
  refresh();
}

void QixiaComeBackView::addCostRow(RSprite& invitation) {
  const auto row = invitation.add<RSprite>();
  // The row is built from its left end at 0, with x as the running width, because the labels'
  // widths are not known beforehand.
  double x = row->addPicture({0, 3}, sheet_, "costImgTxt")->width();
  for (const auto& [currency, cost] : {std::pair<const char*, double>(UserDataManager::TYPE_GOLD, offer_->costGold),
                                       {UserDataManager::TYPE_SILVER, offer_->costSilver}}) {
    // A currency that costs nothing gets neither icon nor space.
    if (cost <= 0) continue;
    row->addAt<CImageCache>({x, 0}, UserDataManager::getSingleIcon(currency));
    x += kIconWidth;
    x += row->addLabel({x, 4}, RTools::numToWan(cost), {.color = HeroParts::kInk})->textWidth() + kCostGap;
  }
  // Now the width is known and the row can end at the fixed point. A caption of 60 and one amount
  // of 50 make 60 + 38 + 50 + 8 = 156, so the row starts at 774; the text ends one gap earlier.
  row->setPosition(kCostRowEnd - Point(x, 0));
}

void QixiaComeBackView::refresh() {
  slots_->setData(*offer_);
  shares_->show(*offer_);
}

void QixiaComeBackView::onSlotTapped(int position) {
  selectPosition_ = position;
  // Emptied before the candidates are sorted, so that the present disciple is among them again. If
  // the player then picks nobody, the slot stays empty.
  offer_->exchangeCondition.at(position - 1).select_dizi.reset();
  refresh();
  // The picker opens at once when the list is known, otherwise after the answer. It reads
  // selectPosition_ then, so after two quick taps it serves the slot tapped last.
  Model::getInstance().withDisciples(*offer_, position, guard([this] { openPicker(); }));
}

void QixiaComeBackView::openPicker() {
  // Two requests on their way bring two calls; the second must not lay another picker over the
  // first. A picker that was taken off the display does not count.
  if (picker_ && picker_->parent()) return;
  // The callback writes through this reference. The slots lie in a fixed array inside the offer,
  // so they do not move.
  ExchangeDiziConditionObj& slot = offer_->exchangeCondition.at(selectPosition_ - 1);
  picker_ = add<DiziListView>(slot, Model::getInstance().getDiziList(*offer_, selectPosition_),
                              [this, &slot](const DiziSimpleInfo& disciple) {
                                // The slot takes a copy, so the choice outlasts the model's list.
                                slot.select_dizi = disciple;
                                refresh();
                              });
}

void QixiaComeBackView::confirm() {
  // The model throws on an empty slot, so an incomplete offer has to stop here.
  if (!offer_->isComplete()) return RAlert::floatMsg(Lan::t(kTextSlotsEmpty));
  const NPCTb& hero = *offer_->dizi;
  const std::string question = concat("<p>", Lan::t(kTextQuestion, RTools::getHTMLColor(hero.colors), hero.name()),
                                      "</p><p>", Lan::t(kTextWarning), "</p>");
  // The question stays open for as long as the player likes. The guard keeps a late yes from
  // reaching the panel after dispose has set offer_ to null.
  RAlert::confirm(RTools::textAddColor(question, "#000000"), guard([this] { Model::getInstance().exchange(offer_); }));
}

void QixiaComeBackView::closeIfWithdrawn() {
  const auto renews = [this](const Ref<QiXiaInfo>& offer) { return offer_->isRenewedBy(*offer); };
  // An empty list closes the panel too. A renewed offer leaves it open with the old record, which
  // holds the player's choices.
  if (std::ranges::none_of(Model::getInstance().qixiaList(), renews)) onBtnClose();
}
