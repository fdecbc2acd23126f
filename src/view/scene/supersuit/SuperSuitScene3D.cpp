/*
 * Builds the furnace's GPU scene and switches between its two panels. SSStart() opens two atlases,
 * and when both are loaded build() adds the buttons and asks the server for the furnaces. The
 * answer then waits for the loading cover to end, after which switchPanel() shows the ring. A
 * click on a furnace leads to the control panel, and the back button returns to the ring.
 */
#include "view/scene/supersuit/SuperSuitScene3D.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "gpu/GpuStageStart.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImage3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "model/UserDataManager.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/supersuit/SuperSuitScene.h"
#include "view/scene/supersuit/control/ControlPanel3D.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/model/SuperSuitDataManager.h"
#include "view/scene/supersuit/select/ItemScroll.h"
#include "view/scene/supersuit/select/SelectPanel3D.h"

namespace {

constexpr char kAtlas[] = "assets/images/ui/supersuit/1";
constexpr char kEffects[] = "assets/images/effects/suit/1";
constexpr char kBackground[] = "assets/images/ui/supersuit/bg.png";
constexpr char kHelpPicture[] = "assets/images/ui/supersuit/help.png";
constexpr int kCloseFromRight = 90;
constexpr int kHelpFromRight = 180;
constexpr Size kHelpWindow{930, 600};
constexpr Point kHelpArrow{0, 40};
constexpr Point kCloseArrowTip{8, 38};

}  // namespace

// To be called only while this scene is on the GPU stage, since the child found there is
// dereferenced at once.
SuperSuitScene3D& SuperSuitScene3D::current() { return *GpuStageStart::getChild<SuperSuitScene3D>(); }

void SuperSuitScene3D::SSStart() {
  TextureCacheManager::getInstance().creation(1024, 1024);
  // Nothing of this scene lies beneath the background, so it can be drawn without blending.
  const auto background = add<CImage3D>(
      kBackground, 0, 0, [](CImage3D& picture) { picture.setSize(GameManager::stageWidth, GameManager::stageHeight); },
      BlendMode::None);
  background->setMouseEnabled(false);
  // The order of adding is the order of drawing: the panels go into bottom_, and the buttons in
  // midLayer_ stay above them.
  bottom_ = add<CSprite3D>();
  midLayer_ = add<CSprite3D>();
  topLayer_ = add<CSprite3D>();
  atlas_ = CTextureAtlas::open(*this, kAtlas, [this] { atlasLoaded(); });
  effects_ = CTextureAtlas::open(*this, kEffects, [this] { atlasLoaded(); });
}

void SuperSuitScene3D::atlasLoaded() {
  // Both atlases report here, in either order, and the second one starts the build, which needs
  // the button pictures.
  if (++loadedAtlases_ == 2) build();
}

void SuperSuitScene3D::build() {
  // Against the right edge of what the screen shows.
  const double right = StageArea::shown().width;
  // Shares its place with the back button below. switchPanel() shows one of the two at a time:
  // close on the ring, back on the control panel.
  close_ = midLayer_->addAt<CButton3DEasy>({right - kCloseFromRight, 0}, atlas_, "btn_close", [this] { close(); });
  back_ = midLayer_->addAt<CButton3DEasy>({right - kCloseFromRight, 0}, atlas_, "button_back_", [this] {
    switchPanel(kRing, SuperSuitDataManager::getInstance().initInfo());
  });
  back_->setVisible(false);
  for (const auto& way : {close_, back_}) {
    GuideManager::getInstance().registerWayBack(way, kCloseArrowTip, SuperSuitGuide::kGuide);
  }
  const auto help = midLayer_->addAt<CButton3DEasy>({right - kHelpFromRight, 0}, atlas_, "btn_help", [] {
    GuideManager::getInstance().done({SuperSuitGuide::kHelp});
    make<HelpAlert>(kHelpPicture, kHelpWindow.width, kHelpWindow.height, 0, 70);
  });

  on(SBasicImageBox3D::ITEM_CLICK, [this](const AnyRecord& record) {
    // A click whose record is not a furnace is ignored.
    if (const auto furnace = record.as<HuoluData>()) switchPanel(kControl, furnace);
  });
  SuperSuitDataManager& data = SuperSuitDataManager::getInstance();
  // Listens before it asks, so that a quick answer is not missed. It listens once, because a later
  // load of the same data would otherwise throw the player from the control panel back to the
  // ring.
  listen(data, SuperSuitDataManager::kInfoLoaded, [this] { showRingWhenCovered(); }, {.once = true});
  data.sendEvents(SuperSuitDataManager::FURNACESERVICE_GETINFO, {playerId()});

  GuideMaskTxtData::getInstance().regist(*this, SuperSuitGuide::kMaskKey);
  GuideManager::getInstance().registerTargets(
      *this, {{nullptr, SuperSuitGuide::kGuide, SuperSuitGuide::kMaskText, {}, GuideDirection::Up},
              {help, SuperSuitGuide::kGuide, SuperSuitGuide::kHelp, kHelpArrow, GuideDirection::Right}});
}

// The ring waits for both the answer and the end of the loading cover, whichever comes last.
void SuperSuitScene3D::showRingWhenCovered() {
  // Looks at the flag each frame and does not wait for the cover's event, which may have passed
  // before the answer came.
  waitForCover_ = onFrame([this] {
    if (!SuperSuitScene::getInstance().isLoadingUIClose()) return;
    // Ends the frame job before the switch; otherwise the ring would be hidden and shown again on
    // each frame.
    waitForCover_.cancel();
    switchPanel(kRing, SuperSuitDataManager::getInstance().initInfo());
  });
}

void SuperSuitScene3D::switchPanel(Kind kind, const AnyRecord& data) {
  // There is no panel yet on the first call. Later calls hide the old one while current_ still
  // points to it, and a call for the same kind hides and reshows it with the new data.
  if (current_) current_->hide();
  if (kind == kRing) {
    current_ = &SelectPanel3D::getInstance();
    // The pool is a child of SuperSuitScene and not of a panel, so it has to be taken away here
    // when the ring comes up.
    SuperSuitScene::getInstance().hidePool();
  } else {
    current_ = &ControlPanel3D::getInstance();
  }
  back_->setVisible(kind == kControl);
  close_->setVisible(kind == kRing);
  current_->show(*bottom_, data);
}

void SuperSuitScene3D::close() { SuperSuitScene::getInstance().leave(); }

void SuperSuitScene3D::dispose() {
  // Takes back the mask and the two guide targets that build() registered with managers that
  // outlive this scene.
  GuideMaskTxtData::getInstance().clearKey(SuperSuitGuide::kMaskKey);
  GuideManager::getInstance().clear({SuperSuitGuide::kMaskText, SuperSuitGuide::kHelp});
  SuperSuitDataManager::getInstance().dispose();
  PAlertObject::manager().clearAll();
  CSprite3D::dispose();
  // The base class has disposed of the scene by now. These references are dropped so that they do
  // not keep the atlases, layers and buttons alive.
  atlas_.reset();
  effects_.reset();
  bottom_.reset();
  midLayer_.reset();
  topLayer_.reset();
  current_.reset();
  close_.reset();
  back_.reset();
  // A count left at 2 would never equal 2 again on the next load, and build() would not run.
  loadedAtlases_ = 0;
}
