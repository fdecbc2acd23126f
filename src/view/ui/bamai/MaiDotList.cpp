/*
 * Keeps the acupoints in step with the meridians of the answer, matched by position, and holds the
 * one selection. update fills the dots and, after a short delay, has EffManager light the line to
 * the newest open one. Selection changes through setMaiDotSelect, which stays silent, or through a
 * tap, which calls onChange. Both end in letTaps, since what a dot accepts depends on selected_ as
 * well as on its data.
 */
#include "view/ui/bamai/MaiDotList.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/base/RFilter.h"
#include "view/ui/bamai/BamaiUI.h"
#include "view/ui/bamai/EffManager.h"
#include "view/ui/bamai/ItemMaiDot.h"
#include "view/ui/bamai/MaiPos.h"
#include "view/ui/bamai/MaiRules.h"

namespace {

constexpr uint32_t kTextOpensAfter = 32000;
constexpr char kRed[] = "<font color='#B90000'>";
constexpr Point kBurstFromDot{-60, -115};

}  // namespace

MaiDotList::MaiDotList() : RSprite(true) {
  // Ids count from 1 and the vectors from 0, so dot id 1 stands at kPositions[0] and shows the
  // first meridian of the list.
  for (int id = 1; id <= std::ssize(MaiPos::kPositions); ++id) {
    const auto dot = addChild(make<ItemMaiDot>(MaiPos::kPositions[id - 1], id));
    // The listener belongs to the dot itself, so it holds the dot weakly; a strong reference would
    // keep the dot alive through its own listener.
    listen(dot, Mouse::kClick, [this, dot = Weak<ItemMaiDot>(dot)] {
      if (const auto shown = dot.lock()) tapped(*shown);
    });
    dots_.push_back(dot);
  }
}

void MaiDotList::dispose() {
  // Cancelled before the dots are cleared, because the delayed call uses this list and indexes
  // dots_.
  delay_.cancel();
  EffManager::getInstance().dispose();
  dots_.clear();
  selected_.reset();
  onChange = nullptr;
  RSprite::dispose();
}

void MaiDotList::update(const Value& list) {
  std::vector<MaiDotData> meridians;
  // The whole list is read before a dot is touched, so an absent entry throws while the map still
  // shows its old state.
  for (const Value& entry : list) meridians.emplace_back(entry);
  if (meridians.empty()) return;
  fullCycle_ = MaiRules::fullCycle(meridians);
  for (size_t i = 0; i < dots_.size() && i < meridians.size(); ++i) dots_[i]->updateData(&meridians[i], fullCycle_);
  letTaps();
  // With the first meridian and two others open this is 2, the third dot; the limit keeps a longer
  // answer within the dots there are.
  const int newest = std::min<int>(MaiRules::newestIndex(meridians), std::ssize(dots_) - 1);
  delay_ = after(kLineDelay, [this, newest] {
    const Ref<ItemMaiDot> dot = dots_[newest];
    EffManager::getInstance().updateLine(newest, dot->position() + kBurstFromDot,
                                         BamaiUI::GetInstance().eff_holder().get(), [dot = Weak<ItemMaiDot>(dot)] {
                                           if (const auto shown = dot.lock()) shown->showTextAnimate();
                                         });
  });
}

void MaiDotList::setMaiDotSelect(int index) {
  if (index < 0 || index >= std::ssize(dots_)) return;
  if (const auto marked = selected_.lock()) marked->changeStatus(ItemMaiDot::kOpen);
  dots_[index]->changeStatus(fullCycle_ ? ItemMaiDot::kSelectedFull : ItemMaiDot::kSelected);
  selected_ = dots_[index];
  letTaps();
}

// The marked acupoint and a closed one that names nothing to open it answer no tap, so they take none; the closed one
// is drawn greyed, as it poses as no acupoint to tap.
void MaiDotList::letTaps() {
  // Has to run after each change of selected_ or of the data. The chosen dot is shut off but keeps
  // its colours, while a dot that cannot be opened is shut off and greyed.
  for (const auto& dot : dots_) {
    const MaiDotData& data = dot->data();
    const bool chosen = selected_.get() == dot.get();
    const bool opens = data.active > 0 || data.pre_book;
    dot->setMouseEnabled(!chosen && opens, chosen ? InputOff::kChosen : InputOff::kGreyed);
    chosen || opens ? dot->clearFilters() : dot->setFilter(RFilter::COLOR_MATRIX_BW);
  }
}

void MaiDotList::tapped(ItemMaiDot& dot) {
  if (selected_.get() == &dot) return;
  const MaiDotData& data = dot.data();
  // An open dot becomes the selection; a closed one leaves the selection alone and only tells
  // which meridian, at what level, opens it.
  if (data.active > 0) {
    if (const auto marked = selected_.lock())
      marked->changeStatus(fullCycle_ ? ItemMaiDot::kOpenFull : ItemMaiDot::kOpen);
    dot.changeStatus(fullCycle_ ? ItemMaiDot::kSelectedFull : ItemMaiDot::kSelected);
    selected_ = &dot;
    letTaps();
    // Called once the marks and the input are settled, so the handler sees the new selection.
    if (onChange) onChange(data, dot.id());
    return;
  }
  if (!data.pre_book) return;
  const std::string message = Lan::t(kTextOpensAfter, concat(kRed, data.pre_book->name, "</font>"),
                                     concat(kRed, RTools::numToCN(data.pre_book->level), "</font>"));
  if (const auto alert = RAlert::show(message))
    alert->setBtnOKURL(StatePaths{"assets/images/button/btn_know1.png", "assets/images/button/btn_know2.png",
                                  "assets/images/button/btn_know3.png"});
}
