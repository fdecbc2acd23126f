/*
 * Draws one city of the battle map and answers taps on it. The constructor stacks the pictures,
 * labels, digits and effects once; update() then redraws them from the manager's info panel, at
 * first and on each EVENT_UPDATE_CITY that names this city. A redraw goes through clear() and then
 * fills in what the state needs, with setCount() running the digits. The members state_, members_
 * and color_ carry values from one redraw to the next, so that a change can be told from a repeat.
 * On a tap, tapOf() chooses between a message, a tip and a request to the control.
 */
#include "view/scene/allianceBattle/attack/ABMapCity.h"

#include <algorithm>
#include <utility>

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/RBmpNum.h"
#include "ui/movie/MovieBigImages.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/attack/ABMapCityTipsMovie.h"

namespace {

constexpr uint32_t kTextStartsIn = 34035, kTextNoHolder = 34036, kTextClearing = 34037, kTextNotStarted = 34038,
                   kTextProtected = 34039, kTextBeingCleared = 34040, kTextUnknownHolder = 34046;
constexpr int kTopColor = 8;  // The highest grade, reached with no fireworks.
constexpr int kDragPixels = 20;

// The parts of a city, from its top-left corner.
constexpr Point kCentreAt{90, -6}, kPictureAt{50, 8}, kPlateAt{60, 150}, kNameAt{70, 150}, kHolderPlateAt{64, 184};
constexpr double kHolderCentre = 150, kHolderY = 190, kHolderWidth = 164;
constexpr double kCountCentre = 150, kCountY = 222, kCountWidth = 200;
constexpr Point kReminderAt{200, 110}, kSmokeAt{130, -110}, kFireworksAt{115, 30};
// The countdown stands right-aligned at the hill's left; a longer one grows to the right, within the hill, and one too
// long for that room is set smaller: at the left edge it ran past the hill, onto the map.
constexpr double kDigitsRight = 80, kDigitsY = 64, kDigitsLeft = 20, kDigitsRoom = 140;
constexpr int kDigitWidth = 32;

const LabelStyle kHolder{
    .color = 0xFFF3D6, .size = 20, .width = kHolderWidth, .align = TextAlign::Center, .outline = GlowFilter{0x301A08}};
const LabelStyle kCount{.color = 0xFFF1D4,
                        .size = 30,
                        .bold = true,
                        .width = kCountWidth,
                        .align = TextAlign::Center,
                        .outline = GlowFilter{0x000000}};

}  // namespace

// The start countdown outranks the state: with startCD 30 a contested city still gives NotStarted.
// With startCD 0, state 2 gives TipBattleMine or TipBattleEnemy by the holder, while a state
// outside 0 to 2 counts as Clearing.
ABMapCity::TapResult ABMapCity::tapOf(int startCD, int cityState, bool ownAlliance) {
  if (startCD > 0) return TapResult::NotStarted;
  switch (cityState) {
    case 0: return TapResult::Enter;
    case 1: return ownAlliance ? TapResult::TipProtectMine : TapResult::ProtectedOther;
    case 2: return ownAlliance ? TapResult::TipBattleMine : TapResult::TipBattleEnemy;
    default: return TapResult::Clearing;
  }
}

bool ABMapCity::smokes(int rememberedMembers, int members) { return rememberedMembers > members; }

bool ABMapCity::fireworks(int rememberedColor, int color) { return rememberedColor < color && color != kTopColor; }

ABMapCity::ABMapCity(int id, InfoABManager& manager, AllianceBattleControl& control, Ref<CBigImages> sheet)
    : RSprite(true), id_(id), manager_(manager), control_(control), sheet_(std::move(sheet)) {
  button_ = add<PBmpButton>(sheet_, "attack/btn_city_", [this] { tap(); });
  button_->moveClickNum = kDragPixels;
  glow_ = addPicture({}, sheet_, "attack/受保护发光");
  picture_ = addPicture(kPictureAt, sheet_, "city/city_color_1");
  if (id_ == 1) addPicture(kCentreAt, sheet_, "attack/攻城城市中心");
  plate_ = addPicture(kPlateAt, sheet_, "city/bg_color_1");
  addPicture(kNameAt, sheet_, concat("city/name_", id_));
  addPicture(kHolderPlateAt, sheet_, "attack/同盟名称");
  holder_ = addLabel({kHolderCentre - kHolderWidth / 2, kHolderY}, {}, kHolder);
  count_ = addLabel({kCountCentre - kCountWidth / 2, kCountY}, {}, kCount);
  reminder_ = add<ABMapCityTipsMovie>(sheet_, kReminderAt);
  digits_ = addAt<RBmpNum>({kDigitsRight, kDigitsY}, sheet_->getBitmapData("attack/城市倒计时数字"), "0123456789", 0,
                           kDigitWidth);
  AllianceBattleScene& scene = AllianceBattleScene::getInstance();
  // Makes an effect that stays hidden until update() plays it and hides itself again on
  // completion. Without frames it returns a null reference, which is why update() tests smoke_ and
  // fireworks_ before using them.
  const auto effect = [this](Ref<CBigImages> frames, Point at) {
    if (!frames) return Ref<MovieBigImages>();
    const auto movie = keep(make<MovieBigImages>(frames, "", at.x, at.y, 1, Action(), false, false));
    const auto render = movie->getRender();
    render->setVisible(false);
    listen(render, MovieBasic::EVENT_MOVIE_COMPLETE, [render] { render->setVisible(false); });
    addChild(render);
    return movie;
  };
  smoke_ = effect(scene.effect_yan, kSmokeAt);
  fireworks_ = effect(scene.effect_yanhua, kFireworksAt);
  listen(manager_, InfoABManager::EVENT_UPDATE_CITY, [this] {
    if (manager_.idCityUpdate == id_) update();
  });
  update();
}

// Takes back what the former state drew, so each branch of update() needs to set only what
// differs. Dropping onCountEnd_ matters as much as the pictures: a leftover action would redraw
// the city at the end of a countdown it was not meant for. The remembered members and colour are
// left alone, as the effects compare against them.
void ABMapCity::clear() {
  plate_->setBitmapData(sheet_->getBitmapData("city/bg_color_1"));
  picture_->setBitmapData(sheet_->getBitmapData("city/city_color_1"));
  glow_->setVisible(false);
  setHolder({});
  reminder_->update(ABMapCityTipsMovie::kHidden);
  digits_->setVisible(false);
  if (countdown_) countdown_->stop();
  onCountEnd_ = nullptr;
}

void ABMapCity::setHolder(const std::string& text) { holder_->setText(text); }

// With no info panel or no entry for this city it returns before clear(), and the last drawing
// stays.
void ABMapCity::update() {
  if (!manager_.infoPanel) return;
  const InfoABPanel& info = *manager_.infoPanel;
  const InfoABCity* city = info.city(id_);
  if (!city) return;
  const InfoABTopAlliance* holder = info.alliance(city->alliance_id);
  clear();
  // The tip binding belongs to the former state, so it goes when the state changes; a redraw
  // within the same state keeps it.
  if (city->city_state != state_) CTips::delBinding(this);
  state_ = city->city_state;
  count_->setHtml(concat(RTools::textAddColor(std::to_string(city->total_num), "#E60000"), "/", city->max_num));

  // Before the start the city's state is not drawn, only the time left. This is the one countdown
  // whose end redraws the city; those of the states below just hide their digits at zero.
  if (info.start_cd > 0) {
    setHolder(Lan::t(kTextStartsIn));
    setCount(info.start_cd);
    onCountEnd_ = guard([this] { update(); });
    return;
  }
  // A holder missing from the alliance list counts as not the player's own and is shown under the
  // unknown holder's text.
  const bool own = holder && holder->alliance_id == info.alliance_id;
  const std::string holderName = holder ? holder->alliance_name : Lan::t(kTextUnknownHolder);
  switch (city->city_state) {
    case 0: setHolder(Lan::t(kTextNoHolder)); break;
    case 1:
      // Remembered though the pictures keep colour 1 here, so that the first contested redraw
      // compares with it: 3 under protection and then 5 in battle sets off the fireworks.
      color_ = city->city_color;
      glow_->setBitmapData(sheet_->getBitmapData(own ? "attack/受保护发光紫色" : "attack/受保护发光"));
      glow_->setVisible(true);
      setHolder(holderName);
      setCount(city->state_cd);
      reminder_->update(own ? holder->alliance_level : ABMapCityTipsMovie::kHidden);
      break;
    case 2:
      // Both effects are judged before the new values overwrite the remembered ones. A fall from
      // 12 members to 9 plays the smoke; members_ starts at 0, so the first contested redraw never
      // does. A colour going from 7 to 8 plays no fireworks.
      if (smokes(members_, city->total_num) && smoke_) {
        smoke_->getRender()->setVisible(true);
        smoke_->play();
      }
      members_ = city->total_num;
      if (fireworks(color_, city->city_color) && fireworks_) {
        fireworks_->getRender()->setVisible(true);
        fireworks_->play();
      }
      color_ = city->city_color;
      setHolder(holderName);
      // The clamp keeps the picture's name within 1 to 8, so colour 0 uses city/bg_color_1.
      plate_->setBitmapData(sheet_->getBitmapData(concat("city/bg_color_", std::clamp(color_, 1, kTopColor))));
      picture_->setBitmapData(sheet_->getBitmapData(concat("city/city_color_", std::clamp(color_, 1, kTopColor))));
      reminder_->update(own ? holder->alliance_level : ABMapCityTipsMovie::kGeneric);
      break;
    default:
      setHolder(Lan::t(kTextClearing));
      setCount(city->state_cd);
      break;
  }
}

// Starts the digits from the given seconds, or restarts them if a countdown already exists. The
// tick is handed over only when the countdown is created, so it works on members and must not
// depend on the seconds of one call.
void ABMapCity::setCount(int seconds) {
  digits_->setVisible(true);
  const auto tick = [this](int left) {
    digits_->updateNum(std::max(left, 0));
    // The width has to be measured at full size, or the last tick's scale would be counted twice.
    // Digits 32 wide stand at x 48 and digits 96 wide at x 20, both unscaled. Digits 160 wide
    // shrink to 140 / 160 = 0.875 and fill x 20 to 160; at a full height of 40 they move down 2.5
    // pixels, which keeps them centred on their line.
    digits_->setScale(1);
    const double width = digits_->width();
    const double scale = std::min(1.0, kDigitsRoom / std::max(width, 1.0));
    digits_->setScale(scale);
    digits_->setY(kDigitsY + (1 - scale) * digits_->height() / scale / 2);
    digits_->setX(std::max(kDigitsLeft, kDigitsRight - width * scale));
    if (left > 0) return;
    digits_->setVisible(false);
    // The action is moved out before it runs, because it calls update(), whose clear() resets
    // onCountEnd_ and which may set a new one.
    if (const Action end = std::exchange(onCountEnd_, nullptr)) end();
  };
  if (countdown_) {
    countdown_->setTime(seconds);
  } else {
    countdown_ = PCountdown::run(*this, seconds, nullptr, Action(), tick);
  }
}

// Decides from the panel as it is at the tap, not from the remembered state_, so the answer can be
// newer than the last redraw.
void ABMapCity::tap() {
  if (!manager_.infoPanel) return;
  const InfoABPanel& info = *manager_.infoPanel;
  const InfoABCity* city = info.city(id_);
  if (!city) return;
  const InfoABTopAlliance* holder = info.alliance(city->alliance_id);
  const bool own = holder && holder->alliance_id == info.alliance_id;
  switch (tapOf(info.start_cd, city->city_state, own)) {
    case TapResult::NotStarted: return void(RAlert::showMsgTip(Lan::t(kTextNotStarted)));
    case TapResult::Enter: return control_.enterCity(id_);
    case TapResult::TipProtectMine:
    case TapResult::TipBattleMine:
    case TapResult::TipBattleEnemy: return control_.showCityTips(this, id_);
    case TapResult::ProtectedOther: return void(RAlert::showMsgTip(Lan::t(kTextProtected)));
    case TapResult::Clearing: return void(RAlert::showMsgTip(Lan::t(kTextBeingCleared)));
  }
}

void ABMapCity::dispose() {
  // The countdown goes first, since its tick writes to digits_, which is released below.
  if (countdown_) countdown_->dispose();
  countdown_ = nullptr;
  onCountEnd_ = nullptr;
  button_ = nullptr;
  glow_ = plate_ = picture_ = nullptr;
  count_ = holder_ = nullptr;
  reminder_ = nullptr;
  digits_ = nullptr;
  smoke_ = fireworks_ = nullptr;
  RSprite::dispose();
}
