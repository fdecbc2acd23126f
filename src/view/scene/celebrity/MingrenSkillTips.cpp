/*
 * Shows one shared tooltip for a celebrity's skill, with a button to study or to upgrade it, or
 * none. The caller sets the two handlers first and then calls show, which rebuilds the pieces from
 * the skill's table row, picks the button and places it once the tooltip is laid out. Hiding
 * throws the pieces away but keeps the frame and both buttons for the next show; disposing also
 * empties the shared slot, so that the next request makes a new tooltip.
 */
#include "view/scene/celebrity/MingrenSkillTips.h"

#include "model/celebrity/InfoMingrenSkill.h"
#include "model/celebrity/InfoMingrenSkillTips.h"
#include "model/rtools/Lookups.h"
#include "model/tb/skill/SkillTb.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/tips/TipsBgContainer.h"
#include "ui/tips/TipsContainerScalabel.h"
#include "ui/tips/TipsElementsContainer.h"
#include "ui/tips/TipsElementsTools.h"
#include "ui/tips/TipsLine.h"
#include "ui/tips/skill/TipsSkillAttr.h"
#include "ui/tips/skill/TipsSkillDesc.h"
#include "ui/tips/skill/TipsSkillEffect.h"
#include "ui/tips/skill/TipsSkillEffectAttr.h"
#include "ui/tips/skill/TipsSkillIconHead.h"
#include "ui/tips/skill/TipsSkillStudy.h"
#include "view/guide/GuideManager.h"

namespace {

constexpr Size kButtonRow{200, 70};
constexpr double kLineWidth = 380;
constexpr double kStudyArrowFromBottom = 45;
constexpr double kStudyArrowX = 300;
constexpr double kStudyArrowInto = 8;  // Of the study button's width, at its right end, under the arrow's tip.

// The slot owns the tooltip: it is filled on first use and emptied in dispose.
Ref<MingrenSkillTips>& instance() { return singleton<Ref<MingrenSkillTips>>(); }

// A piece that always shows its own record, whatever the panel is shown with.
class Pinned : public TipsElementsContainer {
 public:
  // The panel is shown with the pair of skill and teacher, while the pieces wrapped here read the
  // skill's table row. The study piece is added unwrapped, since it takes the pair itself.
  Pinned(Ref<TipsElements> piece, TipsRecord record) : record_(std::move(record)) { addElement(std::move(piece)); }
  void update(const TipsRecord&) override { TipsElementsContainer::update(record_); }

 private:
  TipsRecord record_;
};

}  // namespace

MingrenSkillTips& MingrenSkillTips::getInstance() {
  if (!instance()) instance() = make<MingrenSkillTips>();
  return *instance();
}

// Lets a caller ask for the tooltip without creating it, which getInstance would do.
bool MingrenSkillTips::exists() { return static_cast<bool>(instance()); }

MingrenSkillTips::MingrenSkillTips() {
  body_ = make<TipsBgContainer>();
  scroll_ = body_->append<TipsContainerScalabel>();
  buttonRow_ = make<TipsElementsContainer>(true);
  // An invisible fill gives the row a fixed 200 by 70, whichever button is visible, and the
  // centring counts on that width.
  buttonRow_->graphics().fillRect({0, 0, kButtonRow.width, kButtonRow.height}, 0x000000, 0);
  study_ = buttonRow_->add<PSwfLoaderButton>(
      StatePaths{"assets/images/button/btn_chuanshou_up", "assets/images/button/btn_chuanshou_down"}, [this] {
        // Without a handler the button merely closes the tooltip.
        if (onBtnChuanshouHandler) onBtnChuanshouHandler();
        hide();
      });
  upgrade_ = buttonRow_->add<PSwfLoaderButton>(
      StatePaths{"assets/images/button/btn_upgrade_up", "assets/images/button/btn_upgrade_down"}, [this] {
        if (onBtnUpgradeHandler) onBtnUpgradeHandler();
        hide();
      });
  addElement(body_);
}

void MingrenSkillTips::show(const Ref<InfoMingrenSkillTips>& pair) {
  const auto& skill = pair->infoSkill;
  const Ref<SkillTb> row = skill->skillTb;
  const bool learnt = skill->status == 1;
  const bool described = RTools::systemModeIsOpen(kDescriptionFeature);
  // A show that follows another without a hide would otherwise stack the new pieces under the old
  // ones.
  if (elements_) scroll_->removeElement(elements_);
  elements_ = scroll_->append<TipsElementsContainer>();
  if (row) {
    elements_->append<Pinned>(make<TipsSkillIconHead>(), row);
    elements_->append<TipsSkillStudy>();
    elements_->addElement(TipsElementsTools::getTipsLine(0, 0, kLineWidth));
    elements_->append<Pinned>(make<TipsSkillAttr>(), row);
    elements_->addElement(TipsElementsTools::getTipsLine(0, 0, kLineWidth));
    elements_->append<Pinned>(make<TipsSkillEffect>(), row);
    elements_->append<Pinned>(make<TipsSkillEffectAttr>(), row);
    if (described && learnt) {
      elements_->addElement(TipsElementsTools::getTipsLine(0, 0, kLineWidth));
      elements_->append<Pinned>(make<TipsSkillDesc>(), row);
    }
  } else {
    // Without a table row there is nothing for the other pieces to show, so the study piece stands
    // alone.
    elements_->append<TipsSkillStudy>();
  }
  // Being learnable comes first. Upgrading needs a learnt skill and the open feature, the same two
  // conditions that add the description above.
  button_ = skill->isLearn ? Button::Study : described && learnt ? Button::Upgrade : Button::None;
  study_->setVisible(button_ == Button::Study);
  upgrade_->setVisible(button_ == Button::Upgrade);
  if (button_ == Button::None) {
    // The row leaves the layout altogether; hiding its buttons alone would keep an empty strip 70
    // high.
    body_->removeElement(buttonRow_);
  } else {
    body_->addElement(buttonRow_);
  }
  BasicTips::show(pair);
  // The widths and the height used from here on depend on the filled pieces, so this follows the
  // base class's show.
  if (button_ != Button::None) centreButtons();
  if (button_ == Button::Study) {
    GuideManager::getInstance().registerTargets(
        *this,
        {{body_, kGuide, kStudyPoint, {kStudyArrowX, body_->height() - kStudyArrowFromBottom}, GuideDirection::Left}});
  }
}

// The background stacks its blocks at its left margin; the buttons stand in the middle. The study step's arrow stands
// at a fixed place, so the study button stands where the arrow ends on it, however wide its texts make the tooltip.
void MingrenSkillTips::centreButtons() {
  buttonRow_->setX(std::floor((body_->width() - kButtonRow.width) / 2));
  for (const auto& button : {study_, upgrade_}) button->setX(std::floor((kButtonRow.width - button->width()) / 2));
  // Puts the button's right end at 300 + 8 = 308. A button 150 wide stands at 25 in the row, so
  // the row goes to 308 - 25 - 150 = 133 and the button spans 158 to 308, with the arrow's tip 8
  // inside it.
  if (button_ == Button::Study) {
    buttonRow_->setX(std::floor(kStudyArrowX + kStudyArrowInto - study_->x() - study_->width()));
  }
}

void MingrenSkillTips::prepareHide() {
  // The guide's target lies on this tooltip, so it goes before the pieces do.
  GuideManager::getInstance().clear({kStudyPoint});
  if (buttonRow_) body_->removeElement(buttonRow_);
  if (elements_) {
    scroll_->removeElement(elements_);
    elements_->dispose();
    elements_ = nullptr;
  }
}

void MingrenSkillTips::dispose() {
  GuideManager::getInstance().clear({kStudyPoint});
  BasicTips::dispose();
  // Only the tooltip in the slot may empty it. This comes last, as the slot may hold the final
  // reference to this object.
  if (instance().get() == this) instance() = nullptr;
}
