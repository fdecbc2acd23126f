/*
 * Builds the star rise dialog in stages, each started by the end of the one before. The
 * constructor loads the sheet, open() puts up the dialog and asks the cache for the disciples
 * outside the line-up, and showOffer() fills it once they arrive. If gold heroes are left to
 * spend, it shows a list whose boxes report to the shared controller, which in turn unlocks the OK
 * button. Otherwise the whole dialog becomes a link to the exchange.
 */
#include "view/ui/dizi/train/starRise/QixiaLevelUpAlert.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/rtools/Lookups.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/effects/PJumpUpDown.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Display.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/train/starRise/QixiaPageBox.h"

namespace {

constexpr int kExchangeFeature = 7040;

constexpr Point kHeaderAt{200, 52};
constexpr Point kNeededAt{630, 56};
constexpr Rect kListFrame{58, 96, 754, 372};
constexpr Point kListAt{73, 108};
constexpr Rect kNoHeroFrame{58, 90, 754, 400};
constexpr Point kPictureAt{90, 120};
constexpr double kPictureHeight = 340;
constexpr Point kNoticeAt{416, 140};
constexpr Point kGoToAt{500, 370};

}  // namespace

void QixiaLevelUpAlert::show() { DiziDataManager::getInstance().keep(make<QixiaLevelUpAlert>()); }

QixiaLevelUpAlert::QixiaLevelUpAlert() : RSprite(true) {
  const DiziDataManager& cache = DiziDataManager::getInstance();
  // The count is fixed here from the rate of the disciple on show, who must be in the cache at
  // this moment.
  controller_ = make<QixiaListController>(QixiaListController::neededFor(*cache.findDizi(cache.currNpcID)));
  sheet_ = CBigImages::open(*this, "assets/images/ui/nowDizi/manager", [this] { open(); });
}

void QixiaLevelUpAlert::open() {
  // Created closed, so that the title is set and the OK button is disabled before autoShow()
  // brings the dialog up. The button then waits for enough ticks.
  const auto dialog = PAlertPanel::showMyPanel(
      "qixiaLevelUp", this, 870, 545, {.ok = true, .onOk = guard([this] { controller_->diziMove(); }), .open = false});
  dialog->setTitle(sheet_->getBitmap("qixia_title"));
  dialog->setBtnOKURL({}, {0, 20});
  dialog->btnOK()->setEnabled(false);
  dialog->autoShow();
  dialog_ = dialog;

  DiziDataManager& cache = DiziDataManager::getInstance();
  // Registered before the request, so an answer that comes at once is not missed. It listens once,
  // because a second load would lay another list over the first.
  listen(cache, DiziEvents::DATA_GOLD_QIXIA_LOADED, [this] { showOffer(); }, {.once = true});
  cache.getUnFightDizi();
}

void QixiaLevelUpAlert::showOffer() {
  const DiziDataManager& cache = DiziDataManager::getInstance();
  auto heroes = cache.getNoLineupList();
  // Only gold heroes can be spent, and the hero who gains the star cannot be spent on himself.
  std::erase_if(heroes, [&](const auto& hero) {
    return hero->colors != InfoDiziNpc::kGoldQuality || hero->npcID == cache.currNpcID;
  });
  heroes.empty() ? showNoHero() : showList(std::move(heroes));
}

void QixiaLevelUpAlert::showList(std::vector<Ref<InfoDiziNpc>> heroes) {
  addPicture(kHeaderAt, sheet_, "qixia_tab");
  addAt<CBmpNumEasy>(kNeededAt, controller_->needed());
  addAt<PGrid9Panel>(kListFrame.topLeft(), kListFrame.width, kListFrame.height, "img_guid9_4");
  const auto list = addAt<RPageMovePanel<QixiaPageBox>>(
      kListAt, PageLayout{4, 1, {187, 315}, {723, 317}},
      [sheet = sheet_, controller = controller_] { return make<QixiaPageBox>(sheet, controller); });
  list->setData(std::move(heroes));
  list->openPageText(true, -20);
  // Runs on each tick and untick, so the button is also disabled again when the number falls below
  // the need.
  listen(controller_, Events::kChange, [this] { dialog_->btnOK()->setEnabled(controller_->isComplete()); });
}

void QixiaLevelUpAlert::showNoHero() {
  dialog_->btnOK()->setVisible(false);
  addAt<PGrid9Panel>(kNoHeroFrame.topLeft(), kNoHeroFrame.width, kNoHeroFrame.height, "img_guid9_4");
  // Scaled by its own height to stand 340 high: a picture 680 high gets a scale of 0.5, and its
  // width follows in proportion.
  addAt<PSwfBitmap>(kPictureAt, "assets/images/img/shipBG1.png", 0, 0,
                    [](PSwfBitmap& picture) { picture.setScale(kPictureHeight / picture.height()); });
  addPicture(kNoticeAt, sheet_, "no_qixia_tip");

  const auto link = addAt<RSprite>(kGoToAt, true);
  link->add<PBmpButton>(sheet_, "goto_");
  link->addImage({176, 4}, "assets/images/img/img_arrow_right.png");
  make<PJumpUpDown>(link, kGoToAt.x, kGoToAt.y, 10, 0, 500ms)->startMove();

  // Listening in the capture phase takes a click wherever it lands in the panel, before the arrow
  // button or another child handles it. The dialog closes even if the exchange is not open to the
  // player yet.
  on(Mouse::kClick,
     [this] {
       dialog_->discard();
       if (RTools::systemModeIsOpen(kExchangeFeature)) Screens::open(GameManager::SCENE_EXCHANGE_DIZI);
     },
     {.capture = true});
  // The transparent sprite gives the gaps between the pictures something to be clicked on. Index 0
  // keeps it beneath the visible parts.
  addChildAt(RTools::getAlphaSprite(true, dialog_->frameSize().width, dialog_->frameSize().height), 0);
}
