/*
 * Runs one opening of the pet window as a chain of steps. onShow asks for the page, its arrival
 * picks position 1 and loads the sheets, and build then makes the request sender, the tab row and
 * the first view. Each step starts from the answer to the one before, so `control` and `tabs_`
 * stay null until the sheets are in. Switching a tab replaces the single child of the page sprite.
 * The window object is a singleton that is used again, so dispose clears what an opening has set.
 */
#include "view/ui/pet/PetUI.h"

#include "model/rtools/Lookups.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/BigImagesManager.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/pet/PetChangeNamePanel.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/lineup/PetLineupUI.h"
#include "view/ui/pet/petSourceBook/PetSourceBookPanel.h"
#include "view/ui/pet/potential/PetPotentialUI.h"
#include "view/ui/pet/soul/PetSoulUI.h"
#include "view/ui/pet/train/PetLianxuTrainPanel.h"
#include "view/ui/pet/train/PetTrainUI.h"

namespace {

constexpr char kSheets[] = "assets/images/ui/pet/";
constexpr const char* kSheetKeys[] = {"1", PetUI::kLineup, PetUI::kTrain, PetUI::kSoul, PetUI::kPotential};

// Gives the different view classes one function type, so that the tab table can hold a plain
// pointer to each maker.
template <class View>
Ref<RSprite> makeView() {
  return make<View>();
}

struct Tab {
  const char* type;
  // Looked up in sheet "1", which therefore has to be among the loaded sheets.
  const char* picture;  // Its regions end in 1 and 2.
  int feature;
  Ref<RSprite> (*view)();
};
// The order here is the order on screen: with a pitch of 150 the tabs start at x 0, 150, 300 and
// 450.
constexpr Tab kTabs[] = {
    {PetUI::kLineup, "宠兽布阵", 0, makeView<PetLineupUI>},
    {PetUI::kTrain, "宠兽培养", 0, makeView<PetTrainUI>},
    {PetUI::kSoul, "兽魂", 0, makeView<PetSoulUI>},
    {PetUI::kPotential, "潜质培养", PetUI::kPotentialFeature, makeView<PetPotentialUI>},
};
constexpr Point kTabsAt{24, 6};
constexpr int kTabPitch = 150;
constexpr Point kCatalogueAt{716, 1};

constexpr char kHelpQueue[] = "pet_help";
constexpr Size kHelpArea{880, 480};
constexpr Point kHelpPictureAt{10, 70};

}  // namespace

std::string PetUI::tabOfJump(const std::string& key) {
  static const std::pair<const char*, const char*> kJumps[] = {{"chongshou", kLineup},
                                                               {"chongshou_buzhen", kLineup},
                                                               {"chongshou_peiyang", kTrain},
                                                               {"chongshou_shouhun", kSoul}};
  for (const auto& [jumpKey, tab] : kJumps) {
    if (key == jumpKey) return tab;
  }
  return {};
}

// The listener is attached before the request goes out, so the page's arrival cannot be missed.
void PetUI::onShow(const Value& data) {
  initUI();
  setOpenHelp(true, [this] { showHelp(); });
  jump_ = InfoSystemJump::fromData(data);
  infoManager = make<InfoPetManager>();
  listen(infoManager, InfoPetManager::EVENT_INFO_INIT, [this] { pageArrived(); });
  infoManager->start();
}

// Position 1 is chosen before any tab exists, so the first view is made with a current choice
// already in the model.
void PetUI::pageArrived() {
  infoManager->setPositionInfo(1);
  std::vector<BigImagesManager::Sheet> sheets;
  // The key "train" asks for the picture "assets/images/ui/pet/train" and its region table
  // "assets/images/ui/pet/train.xml", and is also the name for getBigImages later.
  for (const char* key : kSheetKeys) sheets.push_back({concat(kSheets, key), concat(kSheets, key, ".xml"), key});
  bigImagesManager = BigImagesManager::openSheets(*this, std::move(sheets), [this] { build(); });
}

void PetUI::build() {
  control = make<PetControl>(infoManager, bigImagesManager);
  page_ = add<RSprite>(true);
  tabs_ = addAt<RTabListPanel>(kTabsAt, [this](const std::string& type) { changeTabPanel(type); });
  for (int x = 0; const Tab& tab : kTabs) {
    tabs_->addSheetTab(bigImagesManager->getBigImages("1"), tab.picture, tab.type, x, 0, tab.feature);
    x += kTabPitch;
  }
  addAt<PBmpButton>(kCatalogueAt, bigImagesManager->getBigImages(kPotential), "potential/petSourceBook",
                    [] { PetSourceBookPanel::open(); });
  raiseButtons();

  // A jump outranks the guide, and the line-up is the default without either. A jump whose key
  // names no tab gives an empty string, and no tab is selected here.
  std::string first = kLineup;
  if (jump_) {
    first = tabOfJump(jump_->key);
  } else if (GuideManager::getInstance().curPointID() == kPotentialGuidePoint) {
    first = kPotential;
  }
  if (!first.empty()) changeTabPanel(first);
}

void PetUI::changeTabPanel(const std::string& type) {
  // Calls made before build has created the tab row do nothing. Choosing the shown tab again keeps
  // its view instead of making it anew.
  if (!tabs_ || type == tabType_) return;
  tabs_->selectTabType(type);
  tabType_ = type;
  // The old view is discarded, not hidden. What must survive a switch belongs in the page model.
  page_->discardChildren();
  for (const Tab& tab : kTabs) {
    if (type == tab.type) page_->addChild(tab.view());
  }
}

void PetUI::showHelp() {
  RCircleLoading::show();
  const auto content = make<RSprite>();
  content->addImage(kHelpPictureAt, "assets/images/ui/pet/help");
  const Ref<PAlertPanel> dialog = PAlertPanel::showSimplePanel(kHelpQueue, content, kHelpArea.width, kHelpArea.height);
  // The dialog is shown when its title picture has loaded. The callback holds a reference, which
  // keeps the dialog alive until then, and takes down the loading sign put up at the start.
  PSwfToBitmapData::load(*dialog, "assets/images/img/img_help_title", [dialog](Ref<BitmapData> title) {
    RCircleLoading::close();
    dialog->setTitle(make<Bitmap>(std::move(title)));
    dialog->show();
  });
}

void PetUI::onBtnClose() {
  // A window opened by a jump that names its origin leads back there instead of closing in the
  // usual way.
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  BasicUI::onBtnClose();
}

void PetUI::dispose() {
  // The window's dialogs work on this opening's pet and sheets: they go with it.
  for (const char* queue :
       {kHelpQueue, PetLianxuTrainPanel::kQueue, PetChangeNamePanel::kQueue, PetSourceBookPanel::kQueue}) {
    PAlertObject::manager().clearAlertListByType(queue);
  }
  BasicUI::dispose();
  infoManager.reset();
  control.reset();
  bigImagesManager.reset();
  jump_.reset();
  tabs_.reset();
  page_.reset();
  // Without this, reopening on the tab that was last shown would look like a repeated choice in
  // changeTabPanel, and the new page would stay empty.
  tabType_.clear();
}
