/*
 * Builds the GPU side of the formation scene and moves between its list, discovery and detail
 * panels. SSStart sets up the layers, opens the sheet and requests the disciples; the buttons and
 * the list follow in build(), which runs from the sheet's callback. A selected card reaches
 * openCard, and the close button reaches goBack; both change panels through switchTo, which keeps
 * one panel shown. dispose() saves the cache before the two data singletons are cleared.
 */
#include "view/scene/formation/FormationScene3D.h"

#include <algorithm>

#include "core/GameManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImage3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "model/UserDataManager.h"
#include "ui/alert/HelpAlert.h"
#include "ui/message/RCircleLoading.h"
#include "view/guide/GuideManager.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/FormationScene.h"
#include "view/scene/formation/detail/FormationUsePanel.h"
#include "view/scene/formation/discovery/FormationDIYPanel.h"
#include "view/scene/formation/list/DarenAlert.h"
#include "view/scene/formation/list/FormationMainPanel.h"
#include "view/scene/formation/list/ItemZhenFaMove3D.h"
#include "view/scene/formation/model/CacheDataManger.h"
#include "view/scene/formation/model/FormationDataManger.h"

namespace {

// The size at which the background is taken to have scale 1.
constexpr Size kBackgroundSize{960, 640};
constexpr Point kTitleAt{10, 10};
// From the top right corner.
constexpr Point kCloseAt{-90, 6};
constexpr Point kCloseArrowTip{8, 38};
// The help and the experts stand well left of the close: beside the close stands the tutorial's bubble for the way back
// to the city, and below it, on a short screen, the chosen formation's title and its totals.
constexpr Point kHelpAt{-370, 6};
constexpr Point kExpertsAt{-470, 6};

}  // namespace

FormationScene3D& FormationScene3D::current() { return *GpuStageStart::getChild<FormationScene3D>(); }

void FormationScene3D::SSStart() {
  TextureCacheManager::getInstance().creation(1024, 1224);
  bottomLayer_ = add<CSprite3D>();
  const auto background = bottomLayer_->add<CImage3D>(formationPicture("bg.jpg"), 0, 0, nullptr, BlendMode::None);
  background->setMouseEnabled(false);
  // The larger ratio covers the stage without distorting the picture. On a stage of 1136 by 640
  // the ratios are about 1.18 and 1, so 1.18 is used and the picture runs past the bottom edge.
  background->setScale(
      std::max(GameManager::stageWidth / kBackgroundSize.width, GameManager::stageHeight / kBackgroundSize.height));
  holder_ = bottomLayer_->add<CSprite3D>();
  // Added after bottomLayer_, so that its choosers are drawn over the panels and the scene's
  // buttons.
  topLayer_ = add<CSprite3D>();
  sheet_ = CTextureAtlas::open(*this, formationPicture("3d"), [this] { build(); });
  on(ItemZhenFaMove3D::ITEM_SELECTED, [this](const Ref<OpenFormation>& card) { openCard(card); });

  // The stored cache is parsed before the disciples are requested, because updateCache works on it
  // when they arrive.
  CacheDataManger::getInstance().parseCacheData();
  FormationDataManger& data = FormationDataManger::getIntance();
  // Listening starts before loadDisciples(), so the event cannot be missed. It is handled once;
  // later loads of the disciples do not run this update again.
  listen(data, FormationDataManger::kDisciplesLoaded,
         [&data] { CacheDataManger::getInstance().updateCache(data.diziList); }, {.once = true});
  data.loadDisciples();
}

void FormationScene3D::dispose() {
  // The hash must be saved before the cache is disposed of.
  CacheDataManger::getInstance().saveHash();
  CacheDataManger::getInstance().dispose();
  FormationDataManger::getIntance().dispose();
  CSprite3D::dispose();
}

template <class Panel>
void FormationScene3D::switchTo(Ref<IFormationPanel>& panel, const Ref<OpenFormation>& data) {
  if (shown_) shown_->hide();
  if (!panel) panel = holder_->add<Panel>();
  shown_ = panel;
  shown_->setVisible(true);
  shown_->show(data);
}

void FormationScene3D::build() {
  // Offsets from this corner have a negative x. On a stage 960 wide the close button stands at x
  // 870, the help at 590 and the experts at 490.
  const Point corner{GameManager::stageWidth, 0};
  const auto close = bottomLayer_->addAt<CButton3DEasy>(corner + kCloseAt, sheet_, "btn_close", [this] { goBack(); });
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, FormationGuide::kGuide);
  bottomLayer_->addAt<CButton3DEasy>(corner + kHelpAt, sheet_, "btn_help",
                                     [] { make<HelpAlert>(formationPicture("help.png"), 890, 560, 0, 65); });
  bottomLayer_->addAt<CButton3DEasy>(corner + kExpertsAt, sheet_, "阵型达人按钮0", [this] { showExperts(); });
  addFrame(*bottomLayer_, kTitleAt, "title");
  // The list gets no card. These children join bottomLayer_ after holder_, so the buttons stay
  // above whichever panel holder_ shows.
  switchTo<FormationMainPanel>(list_);
  GuideManager::getInstance().registerTargets(*this, {{nullptr, FormationGuide::kGuide, FormationGuide::kSceneOpen}});
}

void FormationScene3D::openCard(const Ref<OpenFormation>& card) {
  // The discovery card is an entry of the list with a reserved id. It opens its own panel and does
  // not complete the guide's step of choosing a card.
  if (card->id == OpenFormation::kDiscoveryId) return switchTo<FormationDIYPanel>(discovery_, card);
  GuideManager::getInstance().done({FormationGuide::kChooseCard});
  switchTo<FormationUsePanel>(detail_, card);
}

void FormationScene3D::goBack() {
  // The way back has two levels: the detail and the discovery return to the list, and the list
  // leaves the scene.
  if (shown_ == list_) return FormationScene::getInstance().leave();
  switchTo<FormationMainPanel>(list_);
}

void FormationScene3D::showExperts() {
  RCircleLoading::send("FormationService.top", {playerId()},
                       {.success = guard([](const Value& content) { make<DarenAlert>(content["list"]); })});
}
