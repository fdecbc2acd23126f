/*
 * Sets the slots around a centre button and plays each answer as floating texts and flying dots.
 * updateData gives the slots their points, which addCricle relies on to find a slot by its node.
 * addCricle then floats the messages, plays the spurt and sends dots from a pool to the slots or
 * the centre. In the automatic mode the next pick is scheduled by addCricle when no dot flies, and
 * otherwise by the last dot to land, which is found by comparing sent_ with landed_.
 */
#include "view/scene/hospital/TurntablePanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/movie/PMovieClip.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/scene/hospital/AcuRules.h"
#include "view/scene/hospital/BgGuaBtn.h"
#include "view/scene/hospital/HospitalScene.h"
#include "view/scene/hospital/TurnTableItem.h"

namespace hospital {
namespace {

constexpr int kSlotPoint = 209002;
constexpr int kGuidedSlot = 4;  // The top one.

constexpr Point kCentreAt{188, 160};
constexpr Point kSlotsFrom{190, 160};
constexpr double kSlotRadius = 185;
constexpr Point kMarkerFrom{230, 200};
constexpr double kMarkerRadius = 92;
constexpr Point kBubbleAt{250, 130};
constexpr double kBubbleLow = 135;
constexpr Duration kBubbleBounce = 0.4s;
constexpr int kBubbleBounces = 100000;
constexpr Point kSpurtFromOrigin{225, 190};
constexpr double kSpurtAlpha = 0.2;
constexpr Point kDotFromOrigin{223, 195};
constexpr Point kDotIntoTarget{28, 28};
// The first dot waits 0.15 seconds and the tenth 1.5, so they leave as a stream.
constexpr double kDotStagger = 0.15;  // Seconds.
constexpr Duration kDotLeg1 = 0.4s;
constexpr Duration kDotLeg2 = 0.5s;
constexpr Duration kNextPick = 1s;
constexpr int kMostDotsEach = 10;
constexpr int kMostDots = 60;
constexpr int kFullTimes = 20;

constexpr uint32_t kReturnedText = 41096;
constexpr uint32_t kGainText = 41097;
constexpr uint32_t kQualityText = 41098;
constexpr uint32_t kCentreText = 41106;
constexpr uint32_t kExtraText = 41114;
constexpr char kExtraColor[] = "#FF9878";

enum ReturnStatus { kQualityChange = 1, kExperience = 2, kToCentre = 3 };

// From the right, clockwise on a screen whose y points down.
Point atAngle(Point from, double radius, int slot) {
  // Slot 0 lies at 30 degrees and each next one 60 further. Slot 4 comes to 270 degrees, straight
  // up: from {190, 160} with radius 185 that is {190, -25}.
  const double angle = (slot * 60 + 30) * std::numbers::pi / 180;
  return {from.x + radius * std::cos(angle), from.y + radius * std::sin(angle)};
}

std::string inColor(const std::string& text, const std::string& color) {
  return concat("<font color='", color, "'>", text, "</font>");
}

HospitalScene& scene() { return HospitalScene::getInstance(); }

}  // namespace

void TurntablePanel::dispose() {
  // Pooled dots have been taken off the display list, so disposing of the panel's children would
  // not reach them.
  for (auto& [key, pool] : pools_) {
    for (const auto& dot : pool) dot->dispose();
  }
  pools_.clear();
  RSprite::dispose();
  slots_.clear();
  sheet_ = nullptr;
  wheel_ = marker_ = nullptr;
  bgGauBtn_ = nullptr;
  spurt_ = nullptr;
  bubble_ = nullptr;
  bubbleCount_ = nullptr;
  dotLayer_ = nullptr;
  content_ = {};
  sent_ = landed_ = 0;
}

void TurntablePanel::initPanel(Arg<CBigImages> sheet, SelectHandler onSelect) {
  sheet_ = sheet.get();
  onSelect_ = std::move(onSelect);
  wheel_ = addPicture({}, sheet_, "turntable");
  marker_ = addPicture({}, sheet_, "point");
  // With the pivot in the middle the marker turns in place, and its position is that of its
  // centre.
  marker_->setPivot(marker_->width() / 2, marker_->height() / 2);
  marker_->setVisible(false);
  bgGauBtn_ = addAt<BgGuaBtn>(kCentreAt);
  bgGauBtn_->initPanel([this] {
    // The bubble goes at the tap, without waiting for the scene's answer.
    bubble_->setVisible(false);
    scene().getBugua();
  });
  for (int i = 0; i < AcuRules::kSlots; ++i) {
    const auto slot = addAt<TurnTableItem>(atAngle(kSlotsFrom, kSlotRadius, i));
    slot->initPanel(sheet_, i, [this](TurnTableItem& tapped) {
      GuideManager::getInstance().done({kSlotPoint});
      // `num` counts from 0 and selectItem from 1.
      const Ref<TurnTableItem> chosen = selectItem(tapped.num + 1);
      if (chosen && onSelect_) onSelect_(chosen);
    });
    slots_.push_back(slot);
  }
  spurt_ = add<PMovieClip>("assets/images/swf/texiao/hospital/spurt.swf", 0, 0, 1, [this] {
    spurt_->stop();
    spurt_->setVisible(false);
  });
  spurt_->setAlpha(kSpurtAlpha);
  spurt_->setVisible(false);
  spurt_->setMouseEvent(false);

  bubble_ = addAt<RSprite>(kBubbleAt);
  bubble_->addImage({}, "assets/images/img/talkImg");
  bubble_->addImage({30, 7}, "assets/images/img/baGua");
  bubbleCount_ = bubble_->addAt<CBmpNumEasy>({70, 7}, 0, 1);
  bubble_->setVisible(false);
  dotLayer_ = add<RSprite>();

  // Registered after the loop, since the guided slot has to exist.
  GuideManager::getInstance().registerTargets(
      *this, {{slots_[kGuidedSlot], HospitalScene::kGuide, kSlotPoint, {60, 90}, GuideDirection::Up}});
}

Size TurntablePanel::wheelSize() const { return wheel_ ? Size(wheel_->width(), wheel_->height()) : Size(); }

void TurntablePanel::updateData(const Value& content) {
  content_ = content;
  const double energy = content["user_info"]["energy"].toNumber();
  const double full = content["full_energy"].toNumber();
  const bool canCollect = content["can_get_yuandan"].toInt() == 1;
  bgGauBtn_->status(canCollect, content);
  // In the automatic mode the scene is told once the energy reaches twenty times the full amount:
  // with a full amount of 50, from 1000 on.
  if (energy >= kFullTimes * full && scene().autoStatusBoo) scene().fullTurntableHandler();
  canCollect ? showBubble(AcuRules::collectable(energy, full)) : bubble_->setVisible(false);
  int i = 0;
  // Entries fill the slots by their order in the list, not by node. Entries beyond the last slot
  // are ignored, and a shorter list leaves the remaining slots as they were.
  for (const Value& entry : content["user_acu"]) {
    if (i == AcuRules::kSlots) break;
    slots_[i++]->updateBitMap(AcuPoint(entry));
  }
}

void TurntablePanel::showBubble(int count) {
  bubbleCount_->update(count);
  bubble_->setVisible(true);
  // A bounce under way goes on and only the number changes; starting again would make the bubble
  // jump.
  if (Tween::isTweening(bubble_)) return;
  bubble_->setY(kBubbleAt.y);
  tween(bubble_, kBubbleBounce, {.y = kBubbleLow}, {.ease = Ease::Linear, .repeat = kBubbleBounces, .yoyo = true});
}

// An index that matches no slot clears the rings and returns null, and the marker is left as it
// is.
Ref<TurnTableItem> TurntablePanel::selectItem(int index) {
  Ref<TurnTableItem> chosen;
  for (const auto& slot : slots_) {
    const bool on = slot->num == index - 1;
    slot->select(on);
    if (on) chosen = slot;
  }
  if (chosen) {
    marker_->setPosition(atAngle(kMarkerFrom, kMarkerRadius, chosen->num));
    // The same angle as in atAngle, so the two have to change together.
    marker_->setRotation(chosen->num * 60 + 30);
    marker_->setVisible(true);
  }
  return chosen;
}

Ref<TurnTableItem> TurntablePanel::slotOfNode(int node) const {
  for (const auto& slot : slots_) {
    if (slot->node == node) return slot;
  }
  return nullptr;
}

void TurntablePanel::addCricle(const Value& content) {
  const auto hit = slotOfNode(content["rand_location"].toInt());
  // A node that no slot holds falls back to the direction of slot 0.
  const int angleIndex = hit ? hit->num : 0;
  // Measured from zero, so it is only an offset; the spurt and the dots each add their own base
  // point.
  const Point origin = atAngle({}, kMarkerRadius, angleIndex);
  floatMessages(content, angleIndex);
  // Listeners hear this before the spurt and the dots have started.
  emit(ANIMATION_OVER);
  spurt(origin);
  // A result of 0 returns needles and sends no dots, so no landing would bring the next pick; it
  // is scheduled here.
  if (content["result"].toInt() == 0) {
    if (scene().autoStatusBoo) after(kNextPick, [] { scene().selectMedicineHandler(); });
    return;
  }
  const int quality = content["rand_qxq_quality"].toInt();
  sendDots(targetsOf(content), quality, AcuRules::effectPrefix(quality), origin);
  // An answer that sends no dot to land would leave the automatic mode waiting for ever.
  if (sent_ == 0 && scene().autoStatusBoo) after(kNextPick, [] { scene().selectMedicineHandler(); });
}

void TurntablePanel::floatMessages(const Value& content, int) {
  auto& floats = SFloatTextEff::getInstance();
  const int quality = content["rand_qxq_quality"].toInt();
  const std::string color = AcuRules::qualityHtmlColor(quality, true);
  if (content["result"].toInt() == 0)
    return floats.addHtmlFloat(Lan::t(kReturnedText, content["return_needle"].toInt()));

  const int status = content["return_status"].toInt();
  for (const Value& entry : content["return_result"]) {
    const int acu = entry["acu"].toInt();
    const auto slot = acu > 0 ? slotOfNode(acu) : nullptr;
    // The name's text id is the base plus this index, so 3 gives 41101. An entry without a slot
    // uses 1.
    const int n = slot ? AcuRules::nodeIndex(slot->node) : 1;
    const std::string name = Lan::t(kQualityText + n);
    if (status == kQualityChange) {
      if (slot) {
        // Brought forward first, so that the slot's dimming also covers its neighbours.
        slot->bringToFront();
        slot->changeItemColor();
      }
      // The old quality comes from the slot and the old level from the scene's entry, so the text
      // is right only while neither has taken this answer's values.
      const int oldQuality = slot ? slot->quality : 0;
      const AcuEffect* before = scene().getEffectEntry(acu);
      const std::string was = inColor(AcuRules::qualityText(oldQuality, before ? before->level : 0),
                                      AcuRules::qualityHtmlColor(oldQuality, true));
      const std::string now = inColor(AcuRules::qualityText(entry["quality"].toInt(), entry["level"].toInt()), color);
      floats.addHtmlFloat(Lan::t(kQualityText, name, was, now));
    } else if (status == kExperience) {
      floats.addHtmlFloat(Lan::t(kGainText, name, inColor(concat(entry["exp"].toInt()), color)));
    } else if (status == kToCentre) {
      floats.addHtmlFloat(Lan::t(kCentreText, entry["exp"].toInt()));
    }
  }
  // Extra energy is announced in addition to the messages above, whatever the status.
  if (const int extra = content["extra_energy"].toInt(); extra > 0)
    floats.addHtmlFloat(Lan::t(kExtraText, inColor(concat(extra), kExtraColor)));
}

void TurntablePanel::spurt(Point origin) {
  spurt_->setPosition(origin + kSpurtFromOrigin);
  spurt_->setVisible(true);
  spurt_->play(1);
}

std::vector<TurntablePanel::Target> TurntablePanel::targetsOf(const Value& content) {
  std::vector<Target> targets;
  const int status = content["return_status"].toInt();
  if (status == kToCentre) {
    bgGauBtn_->dots = nullptr;
    targets.push_back({bgGauBtn_, [button = bgGauBtn_](const Ref<DisplayObject>& dot) { button->play(dot); }});
  } else if (status >= 1 && status < kToCentre) {
    for (const Value& entry : content["return_result"]) {
      const auto slot = slotOfNode(entry["acu"].toInt());
      // An entry whose node is not on the wheel gets no target, so the list may be empty and no
      // dot is sent.
      if (!slot) continue;
      // Emptied for the new answer; otherwise the slot's play would return at once and its light
      // would stay dark.
      slot->dots = nullptr;
      targets.push_back({slot, [slot](const Ref<DisplayObject>& dot) { slot->play(dot); }});
    }
  }
  return targets;
}

Ref<MovieBigImages> TurntablePanel::takeDot(const std::string& key) {
  auto& pool = pools_[key];
  // The last stored dot is held back: with two stored one is handed out, with one or none the
  // scene supplies another.
  if (pool.size() > 1) {
    Ref<MovieBigImages> dot = std::move(pool.back());
    pool.pop_back();
    return dot;
  }
  return scene().getEffect(key);
}

void TurntablePanel::sendDots(const std::vector<Target>& targets, int perTarget, const std::string& key, Point origin) {
  sent_ = 0;
  landed_ = 0;
  // A quality names the dots of each target; one beyond the ten qualities, or many targets, must not flood the wheel.
  perTarget = std::clamp(perTarget, 0, kMostDotsEach);
  for (const Target& target : targets) {
    // Quality 4 with two targets sends 8 dots. The total limit cuts off later targets first: at
    // ten each, a seventh target would get none.
    for (int i = 0; i < perTarget && sent_ < kMostDots; ++i) {
      const auto dot = takeDot(key);
      // Set before flyDot, which works out the bend from this position.
      dot->getRender()->setPosition(origin + kDotFromOrigin);
      dotLayer_->addChild(dot->getRender());
      dot->play();
      // All dots are counted in this one pass, while the earliest landing comes after 0.15 + 0.4 +
      // 0.5 = 1.05 seconds, so landed_ is compared with the final total.
      ++sent_;
      flyDot(dot, target, key, Seconds(kDotStagger * sent_));
    }
  }
}

void TurntablePanel::flyDot(const Ref<MovieBigImages>& dot, const Target& target, const std::string& key,
                            Duration delay) {
  const auto render = dot->getRender();
  const Point end = target.object->position() + kDotIntoTarget;
  const Point bend = AcuRules::flightBend(render->position(), end);
  // The flight has two legs, to the bend and then to the target. The delay applies to the first
  // only, so a dot does not pause at the bend.
  tween(render, kDotLeg1, {.x = bend.x, .y = bend.y},
        {.delay = delay, .onComplete = [this, dot, render, end, target, key] {
           tween(render, kDotLeg2, {.x = end.x, .y = end.y}, {.onComplete = [this, dot, render, target, key] {
                   render->removeFromParent();
                   dot->stop();
                   // Stored under the key it was taken with, so later answers with the same effect
                   // can use it again.
                   pools_[key].push_back(dot);
                   target.play(render);
                   // The mode is read at the landing, so switching it off during the flight
                   // schedules no further pick.
                   if (++landed_ == sent_ && scene().autoStatusBoo)
                     after(kNextPick, [] { scene().selectMedicineHandler(); });
                 }});
         }});
}

}  // namespace hospital
