/*
 * Draws one enemy on the GPU layer with its shadow, frame, health bar, figure, name and flying
 * damage numbers. Each record goes through update, which swaps the figure if the kind has changed,
 * renews the name and hands the health to updateHP. The fixed parts need the atlas of the kind, so
 * buildParts adds them once that is ready; until then their fields are null and have to be tested.
 * The health decides whether the enemy is faded in or out, and whether a press on it is passed on
 * to the scene.
 */
#include "view/scene/xiangyangkill/gpu/Player3D.h"

#include <cmath>

#include "core/rtools/Colors.h"
#include "gpu/base/CMouseEvent3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/movie/Movie3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/base/Random.h"
#include "platform/data/Strings.h"
#include "platform/texture/TextureAtlas.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"
#include "view/scene/xiangyangkill/XiangYangKillScene.h"
#include "view/scene/xiangyangkill/gpu/Players3D.h"

namespace xiangyangkill {

namespace {

constexpr char kBoss[] = "boss";
constexpr char kFirstKind[] = "npc1";
constexpr char kSecondKind[] = "npc2";
constexpr int kFps = 8;
constexpr Point kShadowAt{23, 285};
constexpr Point kBarAt{16, 41};
constexpr double kBarWidth = 126;
constexpr double kBarHeight = 14;
constexpr Rect kTouchArea{0, 41, 142, 234};
constexpr double kLabelY = 5;
constexpr double kNameInset = 6;  // From the frame's ends to the name.
constexpr uint32_t kGlow = 0xB90000;
constexpr Duration kGlowTime = 500ms;
constexpr double kDigitOverlap = 5;
constexpr double kDamageWidth = 145;

struct Placement {
  const char* kind;
  Point shadow;
  double shadowScaleX;
  double movieY;
};

constexpr Placement kPlacements[] = {
    {kFirstKind, {23, 312}, 1.5, -80},
    {kSecondKind, {23, 306}, 1.5, -90},
    {kBoss, {23, 310}, 1, -110},
};

// A kind that is not in the table gets the first entry, so the reference returned is valid for any
// text.
const Placement& placementOf(const std::string& kind) {
  for (const Placement& placement : kPlacements) {
    if (kind == placement.kind) return placement;
  }
  return kPlacements[0];
}

// A wait of 1 to 1000 milliseconds keeps enemies created together from moving in step.
Duration randomDelay() { return std::chrono::milliseconds(1 + Random::below(1000)); }

}  // namespace

// Any name other than the two tested counts as the second kind, so the result is never empty.
std::string Player3D::kindOf(const std::string& actionName) {
  if (actionName == "6600001") return kBoss;
  return actionName == "6600003" ? kFirstKind : kSecondKind;
}

Player3D::Player3D(Players3D& players) : CSprite3D(true), players_(&players) {}

void Player3D::update(const Value& record) {
  record_ = record;
  const std::string kind = kindOf(record["action_name"].toString());
  const auto players = players_.lock();
  // The figure is replaced only when the kind changes; records that merely bring new health keep
  // the running movie.
  if (kind != kind_ && players) {
    kind_ = kind;
    if (movie_) movie_->discard();
    atlas_ = players->getTexture(kind_);
    movie_ = make<Movie3D>(atlas_, kFps, kWidth / 2, 0, BlendMode::Normal, false, true);
    movie_->setMouseEnabled(false);
    movie_->delayPlay(randomDelay(), "idle");
    // The hurt movie hands back to idle when it is over; the end of any other movie changes
    // nothing here.
    listen(movie_, Movie3D::kOver, [this] {
      if (movie_->typeName() == std::optional<std::string>("hurt")) movie_->play("idle");
    });
    // Fixed parts that are already there only need the new kind's positions; otherwise they wait
    // for the atlas.
    if (built_) {
      place();
    } else {
      atlas_->isOkFun(*this, [this] { buildParts(); });
    }
  }
  const std::string color = RTools::getHTMLColor(record["colors"].toInt(), false);
  // The name is escaped before the colour tag goes round it, so a < in it shows as a character and
  // opens no tag.
  const std::string name = concat("<font color='", color, "'>", escapeHtml(record["name"].toString()), "</font>");
  pname_ = name;
  darkName_ = RTools::isDarkInk(color);
  // The outline is chosen when the label is made, so a change between dark and light ink needs a
  // new label, which is shown only if the old one was. A change of text alone keeps the label.
  if (label_ && labelLifted_ != darkName_) {
    const bool shown = label_->parent() != nullptr;
    label_->removeFromParent();
    label_.reset();
    if (shown) txtName(true);
  } else if (label_ && label_->htmlText() != name) {
    label_->setHtmlText(name);
    label_->setX(std::floor((kWidth - label_->textWidth()) / 2));
  }
  updateHP(static_cast<int64_t>(record["now_hp"].toNumber()), static_cast<int64_t>(record["max_hp"].toNumber()));
}

void Player3D::buildParts() {
  // A kind that changes before its atlas is ready can lead here twice; only the first call adds
  // the parts.
  if (built_ || !atlas_) return;
  built_ = true;
  const auto& atlas = atlas_->textureAtls();
  // Later children lie over earlier ones: the shadow goes in first, and the touch area comes after
  // the figure so that it gets the presses.
  shadow_ = addAt<CImageTextture3D>(kShadowAt, atlas->texture("battle_yz_bmp"));
  add<CImageTextture3D>(atlas->texture("底3"));
  addAt<CImageTextture3D>(kBarAt, atlas->texture("底2"));
  fill_ = addAt<CImageTextture3D>(kBarAt, atlas->texture("底1"));
  if (movie_) addChild(movie_);
  const auto area = addAt<CImageTextture3D>({kTouchArea.x, kTouchArea.y}, atlas->texture("2_2"), true);
  area->setSize(kTouchArea.width, kTouchArea.height);
  CMouseEvent3D::addMouseEvent(*this, area, CMouseEvent3D::MouseEvent_Down, [this] { touched(); });
  place();
  // The boss's name stands over his frame.
  if (label_ && label_->parent() == this) addChild(label_);
  // Health that came before the bar existed is applied to it now. The difference to itself is 0,
  // so no damage number flies up.
  updateHP(now_hp_, max_hp_);
}

void Player3D::place() {
  const Placement& placement = placementOf(kind_);
  if (shadow_) {
    shadow_->setPosition(placement.shadow);
    shadow_->setScaleX(placement.shadowScaleX);
  }
  if (movie_) {
    movie_->setY(placement.movieY);
    if (built_ && movie_->parent() != this) addChild(movie_);
  }
}

void Player3D::updateHP(int64_t now, int64_t max) {
  // Compared before the old value is overwritten. With no earlier health, as at the first record,
  // there is nothing to compare and no number appears.
  if (max_hp_ > 0 && now_hp_ > 0) showDamage(now_hp_ - now);
  now_hp_ = now;
  max_hp_ = max;
  if (movie_) {
    // A maximum of 0 means that no health is known yet, so the enemy stays visible; it is hidden
    // only when a known health is used up.
    if (max_hp_ != 0 && now_hp_ <= 0) {
      movie_->pause();
      hide();
    } else {
      movie_->Continue();
      show();
    }
  }
  if (fill_) {
    // 30 of 100 gives a share of 0.3 and a bar 37 wide, 37.8 rounded down. Health below 0 counts
    // as 0, and a maximum of 0 gives an empty bar without dividing.
    const double share = max_hp_ > 0 ? static_cast<double>(std::max<int64_t>(now_hp_, 0)) / max_hp_ : 0;
    fill_->setClipRect(Rect{0, 0, std::floor(share * kBarWidth), kBarHeight});
  }
}

// Takes the health lost: 30 is written as -30, and a gain of 20, which comes in as -20, as 20
// without a sign. The digits are pictures of the atlas, so nothing is shown before it is ready.
void Player3D::showDamage(int64_t difference) {
  if (difference == 0 || !atlas_ || !atlas_->isOK()) return;
  const auto& atlas = atlas_->textureAtls();
  const auto group = add<CSprite3D>(false);
  double x = 0;
  for (const char character : std::to_string(-difference)) {
    const auto picture = atlas->texture(std::string(1, character));
    // A character without a picture is skipped and leaves no gap, since x moves on only after a
    // digit is added.
    if (!picture) continue;
    const auto digit = group->addAt<CImageTextture3D>({x, 0}, picture);
    x = digit->x() + digit->width() - kDigitOverlap;
  }
  group->setPosition(std::floor((kDamageWidth - group->width()) / 2), 0);
  group->setAlpha(0);
  // The number rises 50 while it fades in, rests for half a second, then rises another 50 while it
  // fades out and is discarded.
  tween(group, 0.5s, {.y = -50, .alpha = 1},
        {.ease = Ease::QuartInOut, .onComplete = [this, group] {
           tween(group, 0.3s, {.y = -100, .alpha = 0},
                 {.delay = 0.5s, .ease = Ease::QuartInOut, .onComplete = [group] { group->discard(); }});
         }});
  if (movie_) movie_->play("hurt");
  if (const auto players = players_.lock()) players->startMovieHurt(*this);
}

void Player3D::txtName(bool on) {
  if (!on) {
    // The label is only taken off the display and kept, so switching the name on again need not
    // make a new one.
    if (label_) label_->removeFromParent();
    return;
  }
  if (!label_) {
    // A red or other dark name gets the pale glow: on the dark plate above the figure it could hardly be read.
    // Set smaller where it is longer than the frame above the figure, which it ran past at both ends.
    LabelStyle style{.color = 0xFFFFFF, .size = 22, .width = kWidth - 2 * kNameInset};
    if (darkName_) style.outline = RFilter::GLOW_PALE;
    label_ = make<CText3D>(pname_, RTextField::label({}, "", style));
    labelLifted_ = darkName_;
  }
  label_->setHtmlText(pname_);
  label_->setPosition(std::floor((kWidth - label_->textWidth()) / 2), kLabelY);
  addChild(label_);
}

void Player3D::show() {
  // updateHP comes here with each record of a living enemy, so one that is fully visible must not
  // start its fade again.
  if (visible() && alpha() >= 1) return;
  setVisible(true);
  setAlpha(0);
  fade_ = tween(Ref<Player3D>(this), kFade, {.alpha = 1}, {.ease = Ease::QuartInOut});
  if (TextNameImage) {
    TextNameImage->setVisible(true);
    TextNameImage->setAlpha(0);
    tween(TextNameImage, kFade, {.alpha = 1}, {.ease = Ease::QuartInOut});
  }
}

void Player3D::hide() {
  if (!visible()) return;
  fade_ = tween(Ref<Player3D>(this), kFade, {.alpha = 0}, {.ease = Ease::QuartInOut, .onComplete = [this] {
                                                             // Switched off only when the fade has ended, as the
                                                             // enemy could not be seen fading otherwise.
                                                             setVisible(false);
                                                             if (TextNameImage) TextNameImage->setVisible(false);
                                                           }});
  if (TextNameImage) tween(TextNameImage, kFade, {.alpha = 0}, {.ease = Ease::QuartInOut});
}

void Player3D::touched() {
  setFilter(GlowFilter{.color = kGlow, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 3});
  glow_ = after(kGlowTime, [this] { clearFilters(); });
  // The glow answers any press, but the scene hears of it only while the enemy has health left.
  if (now_hp_ > 0) XiangYangKillScene::getInstance().touchNpc(record_["npc_task_id"].toInt());
}

void Player3D::dispose() {
  // Disposed on its own because txtName may have taken it off the display, where the base class
  // would not reach it.
  if (label_) label_->dispose();
  label_ = nullptr;
  CSprite3D::dispose();
  movie_ = nullptr;
  shadow_ = nullptr;
  fill_ = nullptr;
  atlas_ = nullptr;
  TextNameImage = nullptr;
  // With built_ and kind_ reset, the next update makes a figure again and buildParts can run once
  // more.
  built_ = false;
  kind_.clear();
}

}  // namespace xiangyangkill
