/*
 * Rebuilds a whole card each time the grid gives it an entry, and for a befriended celebrity lets
 * update() choose which exchange controls show. The exchange state is kept in the entry, not in
 * the card: a positive value means a countdown is running, and two named values stand for finished
 * and idle. tick() moves a countdown on to finished, and clearCD() does so at once. Taps are only
 * reported as events, for the page to act on.
 */
#include "view/ui/celebrity/MingrenBox.h"

#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/hero/NpcTrainTb.h"
#include "platform/text/TextField.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "ui/text/RTextField.h"
#include "view/guide/GuideManager.h"
#include "view/scene/celebrity/CelebrityRules.h"
#include "view/ui/celebrity/MingrenSkillBox.h"
#include "view/ui/celebrity/PavilionImages.h"

namespace {

constexpr char kGlow[] = "effect_SmallBtn_MC";
constexpr Rect kBustWindow{0, 10, 155, 135};
constexpr double kBustScale = 0.5;
constexpr Point kBandAt{0, 115};
constexpr double kBooksX = 176, kBookPitch = 43;
constexpr Point kButtonAt{15, 165};
constexpr Point kAddAt{140, 165};
constexpr Point kTimeAt{10, 170};
constexpr double kTimeSpan = 130;
constexpr Point kRenownAt{20, 172};
constexpr Point kGlowShift{-2, -2};
constexpr double kBustTop = 15, kBustBottom = 145;
constexpr int kPointDetail = 101802, kPointExchange = 102802, kPointInvite = 102003;

}  // namespace

MingrenBox::MingrenBox() { setMouseEvent(true); }

void MingrenBox::render() {
  // Stopped first, since a tick between here and the rebuild would write to a label that is being
  // disposed.
  countdown_.cancel();
  // The guide may still point at the invite button of the previous entry, which goes with the
  // children below.
  GuideManager::getInstance().clear({kPointInvite});
  disposeChildren();
  // A null jiaoliu_ is how update() knows that the exchange controls have not been built.
  jiaoliu_ = get_ = add_ = jiejiao_ = nullptr;
  time_ = nullptr;
  glow_ = nullptr;
  // Only a befriended celebrity's card answers a tap of its own, on the bust; a stranger's only shows, and only its
  // invite button takes a tap: a press on the card goes on to the grid.
  const bool empty = isNull() || !data();
  setMouseEnabled(!empty && data()->invited, empty ? InputOff::kEmpty : InputOff::kShowOnly);
  if (empty) return;
  const auto& celebrity = data();
  addChild(PavilionImages::picture("mingren/img_mingren_bogBg_1"));
  face_ = add<RSprite>(true);
  face_->setClipRect(kBustWindow);
  face_->add<PSwfBitmap>(celebrity->npcTb->busts(), 0, kBustWindow.y)->setScale(kBustScale);
  const auto band = addChild(PavilionImages::picture("mingren/img_mingrenName_bg", kBandAt));
  addChild(PavilionImages::cardName(celebrity->npcTb->name(), celebrity->colors, band->bounds()));

  if (celebrity->invited) {
    // Only a befriended celebrity's bust opens a detail; a stranger's only shows.
    face_->on(Mouse::kClick, [this](const MouseEvent& event) {
      const double y = event.local().y;
      // The entry is read again at the tap, as it may have changed since the card was drawn. The
      // limits keep taps at the very top of the bust, and below y 145, from opening the detail.
      if (!info() || !info()->invited || y <= kBustTop || y >= kBustBottom) return;
      GuideManager::getInstance().done({kPointDetail});
      emit(MINGREN_BOX_CLICK_EVENT);
    });
    // This button and the award button share one place, which works because update() shows at most
    // one of them.
    jiaoliu_ = addChild(PavilionImages::button("mingren/btn_jiaoliu_",
                                               [this] {
                                                 GuideManager::getInstance().done({kPointExchange});
                                                 emit(MINGREN_BTN_JIAOLIU_CLICK_EVENT);
                                               }),
                        kButtonAt);
    get_ = addChild(PavilionImages::button("mingren/btn_get_", [this] { emit(MINGREN_BTN_GETAWARD_CLICK_EVENT); }),
                    kButtonAt);
    add_ = addChild(PavilionImages::button("else/btn_add_", [this] { emit(MINGREN_BTN_CLEAR_CD_EVENT); }), kAddAt);
    time_ = addLabel(kTimeAt, "", {.color = 0x530E06, .size = 32, .width = kTimeSpan, .align = TextAlign::Center});
    glow_ = addAt<CMovieBigImagesTexiao>(kButtonAt + kGlowShift, kGlow);
    // The glow lies over the button and would otherwise take its taps.
    glow_->setMouseEnabled(false);
    // All controls exist now and would show together; this leaves only those that fit the state.
    update();
  } else {
    const auto row = getTb<NpcTrainTb>(celebrity->systemID);
    // A celebrity without a table row counts as needing no renown.
    const int condition = row ? row->condition : 0;
    // With a condition of 500, a player with 499 sees the requirement and one with 500 gets the
    // invite button.
    if (condition > UserDataManager::getInstance().credit) {
      addAt<RUserAssetsTF>(kRenownAt, UserDataManager::TYPE_CREDIT, 0x530E06, 0, 0, false, condition);
    } else {
      jiejiao_ = addChild(PavilionImages::button("mingren/btn_jiejiao_",
                                                 [this] {
                                                   GuideManager::getInstance().done({kPointInvite});
                                                   emit(MINGREN_BTN_JIEJIAO_CLICK_EVENT);
                                                 }),
                          kButtonAt);
      addAt<CMovieBigImagesTexiao>(kButtonAt + kGlowShift, kGlow)->update(true);
      GuideManager::getInstance().registerTargets(*this,
                                                  {{jiejiao_, 1020, kPointInvite, {60, 50}, GuideDirection::Up}});
    }
  }
  // The skill books run down the right side at y 0, 43, 86 and so on, for strangers too.
  for (std::size_t i = 0; i < celebrity->skillList.size(); ++i) {
    addAt<MingrenSkillBox>({kBooksX, kBookPitch * static_cast<double>(i)}, celebrity->skillList[i], celebrity->num);
  }
}

void MingrenBox::update() {
  // The flag alone is not enough: an entry can turn befriended while the card still shows the
  // stranger's layout, and then the controls are missing until the next render().
  if (isNull() || !data() || !data()->invited || !jiaoliu_) return;
  // Everything is reset before the state is read, so update() can be called at any time, also
  // during a countdown, without leaving two timers or a stale button.
  countdown_.cancel();
  glow_->update(false);
  for (const auto& control : {jiaoliu_, get_, add_}) control->setVisible(false);
  time_->setVisible(false);
  const bool exchanges = RTools::systemModeIsOpen(kExchangeFeature);
  const double state = data()->jiaoliu;
  if (state > 0) {
    // A running countdown shows even while the exchange feature is closed; the start and award
    // buttons need it open.
    time_->setVisible(true);
    add_->setVisible(true);
    countdown_ = every(1000ms, [this] { tick(); });
    // Called once by hand, or the label would stay blank for the first second.
    tick();
  } else if (state == InfoMingrenTeacher::kFinished) {
    get_->setVisible(exchanges);
    glow_->update(exchanges);
  } else if (state == InfoMingrenTeacher::kIdle) {
    jiaoliu_->setVisible(exchanges);
  }
}

// What is left is read from the clock: the page's cards are rebuilt often, and time runs while it is closed.
void MingrenBox::tick() {
  const int left = data()->secondsLeft();
  if (left > 0) {
    timeText_ = CelebrityRules::countdownText(left);
    time_->setText(timeText_);
    return;
  }
  // Written to the entry, so that a later render() agrees. update() then stops the timer that
  // called this and shows the award button.
  data()->jiaoliu = InfoMingrenTeacher::kFinished;
  update();
}

void MingrenBox::clearCD() {
  // The card may have been emptied between the request and its answer.
  if (isNull() || !data()) return;
  data()->jiaoliu = InfoMingrenTeacher::kFinished;
  update();
}

void MingrenBox::dispose() {
  countdown_.cancel();
  // The guide's entry is held outside the card and is not removed with its children.
  GuideManager::getInstance().clear({kPointInvite});
  BasicPageRender::dispose();
  face_ = nullptr;
  jiaoliu_ = get_ = add_ = jiejiao_ = nullptr;
  time_ = nullptr;
  glow_ = nullptr;
}
