/*
 * Shows the gathered energy as the height of a clip inside a loaded movie, and switches between
 * collecting on a tap and explaining itself by a tip. status() sets that mode from the server's
 * answer, and setValue() moves only the fill. The numbers are kept in fields, so they may arrive
 * before the movie does.
 */
#include "view/scene/hospital/BgGuaBtn.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "platform/movie/MovieClip.h"
#include "ui/movie/PMovieClip.h"
#include "ui/tips/CTips.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/LandingLight.h"
#include "view/scene/hospital/TipsPanel.h"

namespace hospital {
namespace {

constexpr Point kFillAt{65, 65};
constexpr uint32_t kEnergyText = 41117;

}  // namespace

void BgGuaBtn::dispose() {
  CTips::delBinding(this);
  RSprite::dispose();
  fill_ = light_ = nullptr;
  dots = nullptr;
  collectable_ = false;
}

void BgGuaBtn::initPanel(Action onCollect) {
  onCollect_ = std::move(onCollect);
  fill_ = addAt<PMovieClip>(kFillAt, "assets/images/swf/texiao/hospital/hospital_Btn.swf", 0, 0, 0, nullptr, true);
  // Values set while the movie was loading could not be applied, so they are applied once it
  // completes.
  listen(fill_, Events::kComplete, [this] { applyValue(); });
  light_ = addAt<LandingLight>(kFillAt, "assets/images/swf/texiao/hospital/btnLight.swf");
  on(Mouse::kClick, [this] {
    if (collectable_ && onCollect_) onCollect_();
  });
}

void BgGuaBtn::status(bool collectable, const Value& content) {
  const Value& user = content["user_info"];
  energy_ = user["energy"].toNumber();
  full_ = content["full_energy"].toNumber();
  setValue(energy_, full_);
  collectable_ = collectable;
  if (collectable) return CTips::delBinding(this);
  // A light that is still playing is left to finish.
  if (!light_->running()) light_->setVisible(false);
  bindTip();
}

void BgGuaBtn::setValue(double energy, double full) {
  energy_ = energy;
  full_ = full;
  applyValue();
}

void BgGuaBtn::applyValue() {
  if (!fill_ || !fill_->getMC()) return;
  if (const auto level = fill_->getMC()->childByName("mc")) level->setY(AcuRules::centreFillY(energy_, full_));
}

// The text is fixed when the tip is bound, so new numbers reach it through another status() call,
// not through setValue().
void BgGuaBtn::bindTip() {
  const std::string text = concat("<font color='#ff9878'>", Lan::t(kEnergyText), "</font><font color='#00c800'>",
                                  energy_, "</font>/", full_);
  CTips::binding(this, [text] {
    const auto tip = TipsPanel::getInstance();
    tip->initPanle();
    tip->show(Value::object({{"txt", text}}));
    return tip.as<DisplayObject>();
  });
}

void BgGuaBtn::play(const Ref<DisplayObject>& dot) {
  // While `dots` holds a dot, later landings are ignored; it must be emptied before the light can
  // play again.
  if (dots) return;
  dots = dot;
  light_->playOnce();
}

}  // namespace hospital
