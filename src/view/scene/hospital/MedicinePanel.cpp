/*
 * Lays out the row of medicine buttons and reports a tap by slot index to the callback given to
 * initPanle(). The records in medicineDataArr run parallel to the slots, and their need_needle is
 * the cost that the scene checks before sending. changeTxt() scales label and record together for
 * the quick mode, and update() leaves the cost of a stored record alone while that mode is on.
 */
#include "view/scene/hospital/MedicinePanel.h"

#include "platform/data/Strings.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/HospitalScene.h"

namespace hospital {
namespace {

constexpr int kMedicinePoint = 209003;
// The tutorial's arrow ends a little inside the first medicine's top edge: on a short screen the wheel's box reaches
// over that edge and takes a tap there.
constexpr Point kMedicineArrow{85, 20};
// Inside its left edge, at its middle height, from the free corner below the hint.
constexpr Point kMedicineArrowFromLeft{10, 50};
constexpr double kGap = 15;
constexpr Point kNeedleAt{0, 102};
constexpr Point kCostAt{50, 105};
constexpr LabelStyle kCostStyle{.color = 0xFFEA00, .size = 26, .outline = RFilter::BORDER_BLACK};
constexpr Point kHighlightFromSlot{5, 5};
constexpr Duration kHighlightTime = 0.4s;

}  // namespace

void MedicinePanel::dispose() {
  RSprite::dispose();
  slots_.clear();
  medicineDataArr.clear();
  highlight_ = nullptr;
}

void MedicinePanel::initPanle(Arg<CBigImages> sheet, std::function<void(int)> onTap) {
  for (int i = 0; i < AcuRules::kSlots; ++i) {
    Slot slot;
    slot.holder = add<RSprite>(true);
    slot.holder->setName(concat("name_", i));
    slot.button = slot.holder->add<PBmpButton>(sheet, concat("medicineBtn_", i + 1, "_"), [onTap, i] { onTap(i); });
    slot.holder->addPicture(kNeedleAt, sheet, "zhen");
    slot.cost = slot.holder->addLabel(kCostAt, "", kCostStyle);
    // The step uses the button's own width, so the row is even for buttons of one width: at 120
    // wide, slot 2 starts at (120 + 15) * 2 = 270.
    slot.holder->setX((slot.button->width() + kGap) * i);
    slots_.push_back(slot);
  }
  highlight_ = make<MovieBigImagesTexiao>("hotel", 0, 0, 0, nullptr, false, false);
  highlight_->getRender()->setVisible(false);
  addChild(highlight_->getRender());
}

void MedicinePanel::pointTutorial(bool fromLeft) {
  using enum GuideDirection;
  // Reads slots_[0], so initPanle() must have run before.
  GuideManager::getInstance().registerTargets(
      *this, {{slots_[0].holder, HospitalScene::kGuide, kMedicinePoint,
               fromLeft ? kMedicineArrowFromLeft : kMedicineArrow, fromLeft ? Right : Down}});
}

void MedicinePanel::update(const std::vector<AcuMedicine>& medicines) {
  const bool quick = HospitalScene::getInstance().quickSendStatusBoo;
  for (size_t i = 0; i < medicines.size(); ++i) {
    if (i >= medicineDataArr.size()) {
      medicineDataArr.push_back(medicines[i]);
      continue;
    }
    AcuMedicine& stored = medicineDataArr[i];
    // The quick mode's cost must survive the refresh: a cost of 2 that was raised to 6 stays 6
    // when the answer brings 2 again.
    const int cost = stored.need_needle;
    stored = medicines[i];
    if (quick) stored.need_needle = cost;
  }
  for (size_t i = 0; i < slots_.size() && i < medicines.size(); ++i) {
    const Slot& slot = slots_[i];
    if (!quick) slot.cost->setText(concat(medicines[i].need_needle));
    const bool usable = medicines[i].status != 0;
    slot.button->setMouseEnabled(usable,
                                 InputOff::kGreyed);  // The button itself is switched off, rather than its slot.
    usable ? slot.holder->clearFilters() : slot.holder->setFilter(RFilter::COLOR_MATRIX_BW);
  }
}

void MedicinePanel::addEffect(int slot) {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
  const auto render = highlight_->getRender();
  highlight_->stop();
  // The highlight is a sibling of the slot holders, so a holder's position can be used without
  // conversion.
  render->setPosition(slots_[slot].holder->position() + kHighlightFromSlot);
  render->setVisible(true);
  render->bringToFront();
  highlight_->play();
  after(kHighlightTime, [this, render] {
    highlight_->stop();
    render->setVisible(false);
  });
}

void MedicinePanel::changeTxt(const std::string& kind, int factor) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    const int shown = std::atoi(slots_[i].cost->text().c_str());
    // Works from the displayed number: "add" with 3 turns 2 into 6, and another kind with 3
    // divides 6 back to 2. When dividing, a factor of 0 leaves the cost as it is. An empty label
    // counts as 0.
    const int cost = kind == "add" ? shown * factor : (factor != 0 ? shown / factor : shown);
    if (i < medicineDataArr.size()) medicineDataArr[i].need_needle = cost;
    slots_[i].cost->setText(concat(cost));
  }
}

}  // namespace hospital
