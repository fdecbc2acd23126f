/*
 * Takes a snapshot of the current pet and the pill costs, wraps the panel in an alert and sends
 * the chosen number of trainings when confirmed. The chooser reports each change to countChanged,
 * which keeps the count and redraws progress and cost from the snapshot. Confirming reads that
 * stored count, so the figures on screen and the request agree.
 */
#include "view/ui/pet/train/PetLianxuTrainPanel.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/pet/InfoPet.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/chooser/LfRtCancelOk.h"
#include "ui/chooser/LfRtSeletPanel.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/data/PetRules.h"

namespace {

enum Text { kProgress = 35059, kChooseCount = 35060, kFirstGradeWord = 35053 };

constexpr Size kDialog{680, 450};
constexpr double kProgressY = 110;
constexpr double kNowRight = 300;
constexpr double kAfterX = 380;
constexpr Point kArrowAt{312, 108};
// A longer progress is set smaller to end this far inside the dialog's edge, clear of its frame.
constexpr double kEdgeGap = 30;
constexpr Point kChooserAt{40, 160};
constexpr Point kCostAt{210, 250};

// The grade words have consecutive text ids, so grade 3 reads 35053 + 2 = 35055. The clamp keeps a
// grade outside the range from reaching an unrelated text.
std::string progressText(const PetLianxuTrainPanel::Figures& figures, int exp) {
  const int grade = std::clamp(figures.color, 1, PetRules::kTopGrade);
  return Lan::t(kProgress, Lan::t(kFirstGradeWord + grade - 1), figures.star,
                PetRules::percentOf(exp, figures.expNeeded));
}

}  // namespace

void PetLianxuTrainPanel::open() {
  const InfoPetManager& model = *PetUI::getInstance().infoManager;
  const Ref<InfoPet> pet = model.curPet;
  if (!pet || !model.infoPanel) return;
  const InfoPetPanel& page = *model.infoPanel;
  // Entry 0 of both lists belongs to the pill training; an empty list counts as 0.
  const Figures figures{pet->pet_color,
                        pet->pet_star,
                        pet->pet_exp,
                        PetRules::starExpNeeded(pet->pet_color, pet->pet_star),
                        page.star_need_matter_num.empty() ? 0 : page.star_need_matter_num[0],
                        page.star_add_exp.empty() ? 0 : page.star_add_exp[0],
                        page.shoudan};
  const auto content = make<PetLianxuTrainPanel>(figures);
  const auto dialog = PAlertPanel::showMyPanel(kQueue, content, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(PetUI::getInstance().bigImagesManager->getBitmap("train/lianxu/弹框头部"));
  // The buttons live inside the content, so strong references held by their callbacks would keep
  // panel and dialog alive in a cycle.
  const Weak<PAlertPanel> shown = dialog;
  content->addChild(make<LfRtCancelOk>(
      kDialog.width, kDialog.height,
      [shown, panel = Weak<PetLianxuTrainPanel>(content)] {
        const auto self = panel.lock();
        // With no training chosen confirm returns false, and the dialog stays open for another
        // try.
        if (self && self->confirm()) {
          if (const auto alert = shown.lock()) alert->close();
        }
      },
      [shown] {
        if (const auto alert = shown.lock()) alert->forceClose();
      }));
  // The dialog was made unopened, so it appears only once its title and buttons are in place.
  dialog->autoShow();
}

PetLianxuTrainPanel::PetLianxuTrainPanel(const Figures& figures)
    : RSprite(true),
      figures_(figures),
      most_(PetRules::mostPillTrainings(figures.expNow, figures.expNeeded, figures.expPerTraining,
                                        figures.pillsPerTraining, figures.pillsOwned)) {
  LabelStyle style{.color = RTools::getTFColor(figures.color), .size = 34, .bold = true};
  // Both labels get 270 of width: 300 - 30 here, and 680 - 380 - 30 for the one after the arrow.
  // This one is right-aligned, so it ends at 300, just before the arrow.
  style.width = kNowRight - kEdgeGap;
  style.align = TextAlign::Right;
  now_ = addLabel({kEdgeGap, kProgressY}, "", style);
  addImage(kArrowAt, "assets/images/img/img_arrow_right.png");
  style.width = kDialog.width - kAfterX - kEdgeGap;
  style.align = TextAlign::Left;
  after_ = addLabel({kAfterX, kProgressY}, "", style);
  const auto chooser = addAt<LfRtSeletPanel>(kChooserAt, 0, most_, [this](double count) { countChanged(count); });
  chooser->updateImgTipsURL("assets/images/img/youhua/comMax_continueNum.png", 10);
  cost_ = addAt<LfRtBotPanel>(kCostAt, LfRtBotPanel::kPetPills);
  // Fills the labels and the cost, which are still empty until a first count arrives.
  countChanged(0);
}

void PetLianxuTrainPanel::countChanged(int count) {
  count_ = count;
  now_->setText(progressText(figures_, figures_.expNow));
  // Grade and star stay those of the snapshot; only the percentage moves with the count.
  after_->setText(progressText(figures_, figures_.expNow + figures_.expPerTraining * count));
  // With 10 pills per training and 60 owned, a count of 5 shows a cost of 50 and 10 left.
  const int cost = count * figures_.pillsPerTraining;
  cost_->updateNum(cost, std::max(0, figures_.pillsOwned - cost));
}

bool PetLianxuTrainPanel::confirm() {
  if (count_ == 0) {
    RAlert::floatMsg(Lan::t(kChooseCount));
    return false;
  }
  if (const auto& control = PetUI::getInstance().control) control->addExp(1, count_);
  return true;
}
