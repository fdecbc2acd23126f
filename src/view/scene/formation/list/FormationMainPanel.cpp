#include "view/scene/formation/list/FormationMainPanel.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "gpu/button/STabPanel3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/list/paged/SPageMovePanel3D.h"
#include "platform/data/Strings.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/FormationScene.h"
#include "view/scene/formation/list/ItemZhenFaMove3D.h"
#include "view/scene/formation/model/FormationDataManger.h"

namespace {

constexpr char kAllSizes[] = "0";
constexpr std::pair<const char*, const char*> kTabs[] = {
    {kAllSizes, "阵型全部"}, {"3", "阵型3"}, {"5", "阵型5"}, {"7", "阵型7"}};
constexpr int kTabPitch = 200;
constexpr Size kStrip{960, 102};
constexpr Point kSlide{0, 50};

constexpr double kCardPitch = 320;
constexpr double kCardWidth = 300;

// Three cards to a page, each at the left of its pitch: the row of cards, not the pitches, stands in the middle.
// Where the tutorial's arrow ends on the page list: low on the second card, the first formation, right of its bonuses
// button; the card is shorter than the page, whose lower band below the cards takes no tap.
constexpr Point kChooseArrow{575, 300};

Point pagesHome() { return StageArea::centered({960, 450}) + Point((kCardPitch - kCardWidth) / 2, 0); }
Point tabsHome() { return {(GameManager::stageWidth - 700) / 2, GameManager::stageHeight - 70}; }

}  // namespace

FormationMainPanel::FormationMainPanel() {
  add<CImage3D>(formationPicture("bg_bot.png"), 0, GameManager::stageHeight - kStrip.height)
      ->setScaleX(GameManager::stageWidth / kStrip.width);
  pages_ = addAt<SPageMovePanel3D>(pagesHome(), classOf<ItemZhenFaMove3D>(), 3, 1, kCardPitch, 340, 960, 440);
  pages_->openDian(true);
  tabs_ = addAt<STabPanel3D>(tabsHome(), [this](const std::string& type) { selectTab(type); });
  for (int index = 0; const auto& [type, frame] : kTabs) {
    tabs_->addTabTexture(formationFrame(concat(frame, 1)), formationFrame(concat(frame, 2)), type, index++ * kTabPitch,
                         0);
  }
  listen(FormationDataManger::getIntance(), FormationDataManger::kFormationsLoaded, [this] { rebuild(); });
}

void FormationMainPanel::show(const Ref<OpenFormation>&) {
  FormationDataManger& data = FormationDataManger::getIntance();
  data.openFormationDic ? rebuild() : data.loadFormations();

  pages_->setVisible(false);
  tabs_->setVisible(false);
  waitForCover_ = onFrame([this] {
    if (FormationScene::getInstance().loadingOK()) reveal();
  });

  using namespace FormationGuide;
  GuideMaskTxtData::getInstance().regist(pages_, "108104_1");
  GuideManager::getInstance().registerTargets(
      *this, {{nullptr, kGuide, kListShown}, {pages_, kGuide, kChooseCard, kChooseArrow, GuideDirection::Up}});
}

void FormationMainPanel::reveal() {
  pages_->setVisible(true);
  tabs_->setVisible(true);
  slideIn(*pages_, pagesHome(), kSlide * -1);
  slideIn(*tabs_, tabsHome(), kSlide);
  waitForCover_.cancel();
}

void FormationMainPanel::rebuild() {
  cards_ = listedFormations(FormationDataManger::getIntance().formations());
  selectTab(kAllSizes);
}

void FormationMainPanel::selectTab(const std::string& type) {
  tabs_->selectTabType(type);
  FormationList shown = cards_;
  if (type != kAllSizes) std::erase_if(shown, [size = toInt(type)](const auto& card) { return card->type != size; });
  pages_->setData(toRecordList(shown));
}
