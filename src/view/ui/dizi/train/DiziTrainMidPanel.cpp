/*
 * Draws the middle column and keeps it in step with the shared disciple cache through three
 * events. CHANGE_SHOW_DIZI replaces disciple_ and redraws the plate, figure, facts and stars;
 * CHANGE_TRAiNS_TYPE then fills the progress bar for that same disciple; CHANGE_DIZI_NAME
 * refreshes only the plate. Because showProgress reads the disciple_ that showDizi stored, the
 * change of disciple has to arrive before the training type.
 */
#include "view/ui/dizi/train/DiziTrainMidPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/formation/FormationTb.h"
#include "model/tb/skill/XinjinTb.h"
#include "platform/display/Bitmap.h"
#include "ui/button/PBmpButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/progress/ProgressBarRed.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/train/DiziChangeName.h"
#include "view/ui/dizi/train/TrainProgress.h"
#include "view/ui/dizi/widgets/DiziPlate.h"
#include "view/ui/dizi/widgets/DiziTexiaoMovie.h"
#include "view/ui/dizi/widgets/QualifiedStarLevel.h"

namespace {

enum Text { kHighest = 1131, kMindLevel = 21068 };

constexpr Point kFigureAt{37, 92};
constexpr Point kHeroMaskAt{0, 416};
constexpr Point kPlateAt{85, 400};
constexpr Point kPlateDrop{0, 55};  // Into the place of the bar.
constexpr Point kPencilAt{250, -8};
constexpr Point kBarAt{20, 478};
constexpr Point kHelpAt{250, 72};
constexpr Point kFormationAt{346, 14};

}  // namespace

DiziTrainMidPanel::DiziTrainMidPanel() : RSprite(true) {
  addImage({}, "assets/images/ui/nowDizi/bg_role.swf");
  figure_ = addAt<DiziTexiaoMovie>(kFigureAt);
  heroMask_ = addPicture(kHeroMaskAt, diziSheet(), "train/hero_mask");
  heroMask_->setVisible(false);
  plate_ = addAt<DiziPlate>(kPlateAt);
  plate_->addPicture(kPencilAt, diziSheet(), "train/修改");
  plate_->setMouseEnabled(true);
  // The whole plate takes the click, the pencil being only a picture on it. Before the first
  // disciple is shown, and after an id that the cache does not know, a click does nothing.
  listen(plate_, Mouse::kClick, [this] {
    if (disciple_) DiziChangeName::open(disciple_->npcID);
  });
  bar_ = add<ProgressBarRed>(kBarAt.x, kBarAt.y, true);
  bar_->setOpenTexiao(true);
  addFacts();

  DiziDataManager& cache = DiziDataManager::getInstance();
  listen(cache, DiziEvents::CHANGE_SHOW_DIZI,
         [this, &cache](const DiziEvents::Shown& shown) { showDizi(cache.findDizi(shown.npcID)); });
  // The renamed id is not compared: if another disciple was renamed, the plate simply draws the
  // shown one again.
  listen(cache, DiziEvents::CHANGE_DIZI_NAME, [this] { plate_->update(disciple_); });
  listen(cache, DiziEvents::CHANGE_TRAiNS_TYPE, [this](DiziEvents::TrainType type) { showProgress(type); });
}

void DiziTrainMidPanel::addFacts() {
  const LabelStyle style{.color = ColorManager::TXT_COLOR_BLUE, .size = 20, .width = 210};
  addPicture({14, 12}, diziSheet(), "弟子信息/本阶心境");
  mindState_ = addLabel({126, 12}, "", style);
  addPicture({14, 42}, diziSheet(), "弟子信息/下阶心境");
  nextMindState_ = addLabel({126, 42}, "", style);
  addPicture({14, 78}, diziSheet(), "弟子信息/资质");
  stars_ = addAt<QualifiedStarLevel>({122, 72}, 0);

  const auto help = addAt<RSprite>(kHelpAt, true);
  help->addPicture({}, diziSheet(), "else/img_help");
  listen(help, Mouse::kClick, [] { openDiziHelp(); });
  formationButton_ = addAt<PBmpButton>(kFormationAt, diziSheet(), "train/阵法0");
  formationButton_->setVisible(false);
}

// The disciple is null when the cache has none for the id. Each part then has to be emptied here,
// or it would go on showing the previous disciple.
void DiziTrainMidPanel::showDizi(Ref<InfoDiziNpc> disciple) {
  disciple_ = std::move(disciple);
  plate_->update(disciple_);
  showFormation();
  showMindState();
  stars_->updateStar(disciple_ ? toInt(disciple_->rate) : 0);
  if (disciple_) return figure_->update(disciple_->systemNpcID, disciple_->getBustsURL());
  figure_->clear();
  bar_->setMsgVisible(false);
  // Without a disciple showProgress returns early, so the bar must be emptied at this point.
  bar_->update(0, 10);
}

void DiziTrainMidPanel::showFormation() {
  const int formationId = disciple_ ? disciple_->location_value : 0;
  // The old tip goes first, because a new one is bound only when the table has the formation;
  // otherwise the previous disciple's formation would stay on the button.
  CTips::delBinding(formationButton_);
  formationButton_->setVisible(formationId > 0);
  if (const auto formation = getTb<FormationTb>(formationId)) {
    CTips::bindingTxt(formationButton_,
                      "在" + RTools::textAddColor(formation->name, ColorManager::HTML_COLOR_RED_LIGHT) + "上助威");
  }
}

// Both lines stay empty without a mind-state entry. The second names the next state only if there
// is one and canRaiseMindState allows it; in the other cases it says that the highest is reached.
void DiziTrainMidPanel::showMindState() {
  std::string now, next;
  if (disciple_ && disciple_->xinjinTb) {
    now = disciple_->xinjinTb->name + Lan::t(kMindLevel, disciple_->xinjing_level);
    const auto& coming = disciple_->xinjinNextTb;
    next = coming && canRaiseMindState(*disciple_) ? coming->name + Lan::t(kMindLevel, coming->xinjing_level)
                                                   : Lan::t(kHighest);
  }
  // Set in every case, so that empty strings wipe the former disciple's texts.
  mindState_->setHtml(now);
  nextMindState_->setHtml(next);
}

void DiziTrainMidPanel::showProgress(DiziEvents::TrainType type) {
  using enum DiziEvents::TrainType;
  if (!disciple_) return;
  const bool isSectLeader = disciple_->npcID == DiziDataManager::getInstance().zm_id;
  // A gold hero's stars are bought with other heroes, so he has no progress towards them.
  const bool masked = type == Aptitude && !isSectLeader && disciple_->colors == InfoDiziNpc::kGoldQuality;
  // All three are set on each call, since the previous call may have left the other arrangement.
  // For a gold hero the Aptitude tab shows the mask, hides the bar and puts the plate at y 400 +
  // 55 = 455; the Level tab brings it back to 400. The position is computed from kPlateAt, so
  // repeated events do not push the plate further down.
  heroMask_->setVisible(masked);
  bar_->setVisible(!masked);
  plate_->setPosition(masked ? kPlateAt + kPlateDrop : kPlateAt);

  const TrainProgress progress = TrainProgress::of(*disciple_, type, isSectLeader);
  // Level has its own caption picture; aptitude and mind state share the other.
  bar_->setBgMsg(diziSheet().getBitmapData(type == Level ? "train/img_exp" : "train/img_xiulian"));
  bar_->setMsgVisible(progress.showsNumbers);
  bar_->update(progress.current, progress.total);
}
