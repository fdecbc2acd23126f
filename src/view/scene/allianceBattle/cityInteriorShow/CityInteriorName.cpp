/*
 * Draws one city's row and keeps its texts aligned as they change. update sets the scale first,
 * then, if the record is this row's, fills in pictures and texts, starts or drops the countdown,
 * and lays the row out again. The tip is bound once, on the first matching record, and looks the
 * city up afresh when it is asked for.
 */
#include "view/scene/allianceBattle/cityInteriorShow/CityInteriorName.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/base/PCountdown.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/tipsPanel/CityTipsDefendOther.h"

namespace {

constexpr uint32_t kTextNoHolder = 34046;
constexpr double kPadding = 8;
const LabelStyle kText{.color = 0xFFF3D6, .size = 17, .outline = GlowFilter{0x301A08}};

}  // namespace

const char* CityInteriorName::stateMark(int city_state) {
  switch (city_state) {
    case 0:
    case 3: return "空";
    case 1: return "护";
    default: return "守";
  }
}

CityInteriorName::CityInteriorName(int id, Ref<CBigImages> sheet) : RSprite(true), id(id), sheet_(std::move(sheet)) {
  // The body reads sheet_ because the parameter of the constructor has been moved from.
  background_ = addPicture({}, sheet_, "defend/color_1");
  name_ = addPicture({}, sheet_, concat("defend/name_", id));
  mark_ = addPicture({}, sheet_, "defend/护");
  holder_ = addLabel({}, {}, kText);
  members_ = addLabel({}, {}, kText);
  clock_ = addLabel({}, {}, {.color = 0xFFEA00, .size = 17, .outline = GlowFilter{0x301A08}});
  layOut(1);
}

void CityInteriorName::layOut(double scale) {
  scale_ = scale;
  background_->setScale(scale);
  name_->setScale(scale);
  name_->setPosition(kPadding * scale, kPadding * scale);
  const double right = kWidth * scale - kPadding;
  mark_->setPosition(right - mark_->width(), kPadding * scale);
  members_->setPosition(mark_->x() - members_->textWidth() - 4, kPadding * scale + 4);
  const double lower = kHeight * scale - kPadding - 22;
  holder_->setPosition(kPadding, lower);
  clock_->setPosition(right - clock_->textWidth(), lower);
}

void CityInteriorName::update(const InfoABCity& city, const InfoABPanel& info, double scale) {
  layOut(scale);
  // The row is laid out before this test, since its scale may change with a record of another
  // city.
  if (city.city_id != id) return;
  // A colour below 1 takes the picture of colour 1.
  background_->setBitmapData(sheet_->getBitmapData(concat("defend/color_", std::max(city.city_color, 1))));
  mark_->setBitmapData(sheet_->getBitmapData(concat("defend/", stateMark(city.city_state))));
  const auto* holder = info.alliance(city.alliance_id);
  holder_->setHtml(holder ? RTools::escapePlayerName(holder->alliance_name) : Lan::t(kTextNoHolder));
  members_->setHtml(concat(city.total_num, "/", city.max_num));
  if (city.state_cd > 0) {
    countdown_ = PCountdown::run(
        *this, city.state_cd, nullptr,
        [this] {
          clock_->setText({});
          countdown_ = nullptr;
        },
        [this](int left) {
          clock_->setText(RTools::secToClockStr(left));
          // The clock's width changes with its digits. scale_ is read here, not the scale of the
          // call that started the countdown, as the row may have been resized since.
          layOut(scale_);
        });
  } else {
    countdown_ = nullptr;
    clock_->setText({});
  }
  layOut(scale);
  if (!tipBound_) bindTip(city);
}

// The tip reads the battle's own record of the city, which pushes change in place, so it shows what holds now.
void CityInteriorName::bindTip(const InfoABCity&) {
  tipBound_ = true;
  CTips::binding(
      *this,
      [id = id, self = Weak<CityInteriorName>(this)]() -> Ref<DisplayObject> {
        // Everything is looked up when the tip is asked for, by the copied id; if the panel, the
        // control, the city or the row itself is gone, there is no tip.
        auto& scene = AllianceBattleScene::getInstance();
        auto* control = scene.control();
        const InfoABCity* city =
            scene.infoManager() && scene.infoManager()->infoPanel ? scene.infoManager()->infoPanel->city(id) : nullptr;
        if (!control || !city || !self) return nullptr;
        // The one tip panel serves every name: its close hides the tip of the name that opened it.
        CityTipsDefendOther::tips = CTips::getCTips(*self.lock());
        auto& tips = control->cityTipsDefendOther();
        tips.update(*city);
        return &tips;
      },
      false);
}
