/*
 * Builds the battlefield in SSStart as a stack of background, five fires, the box of figures and a
 * sixth fire, then passes each "npc_info" on to the figures. Everything is a child of this sprite,
 * so centring the background moves the fires and figures with it. Updates that come before SSStart
 * or after dispose are dropped.
 */
#include "view/scene/xiangyangkill/gpu/XiangyangKillScene3D.h"

#include <cmath>
#include <numbers>

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"
#include "gpu/movie/Movie3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/base/Random.h"
#include "platform/data/Value.h"
#include "view/scene/xiangyangkill/gpu/Players3D.h"

namespace xiangyangkill {

namespace {

constexpr char kBackground[] = "assets/images/ui/xiangyangkill/bg.swf";
constexpr char kEffects[] = "assets/images/effects/xiangyangkill/1";
constexpr int kFireFps = 12;

struct Fire {
  Point at;
  Size size;
  double skew;  // Radians.
  double alpha;
};

// The last burns in front of the enemies.
constexpr Fire kFireTable[XiangyangKillScene3D::kFires] = {
    {{241, 135}, {42, 92}, -0.236, 0.8}, {{269, 52}, {36, 72}, -0.136, 0.6},  {{1060, 113}, {42, 87}, -0.18, 0.8},
    {{836, 237}, {28, 116}, 0, 0.8},     {{420, 180}, {24, 142}, 0.513, 0.5}, {{200, 210}, {184, 368}, 0, 1},
};

}  // namespace

XiangyangKillScene3D::XiangyangKillScene3D() : CSprite3D(true) {}

// Defined here, where Players3D is a complete type; the header only declares it.
XiangyangKillScene3D::~XiangyangKillScene3D() = default;

void XiangyangKillScene3D::SSStart() {
  add<CImage3D>(kBackground, 0, 0, [this](CImage3D& background) { centre(background); }, BlendMode::None);
  effects_ = CTextureAtlas::open(*this, kEffects);
  const auto makeFire = [this](int i) {
    const Fire& fire = kFireTable[i];
    const auto movie = add<Movie3D>(effects_, kFireFps, fire.at.x, fire.at.y, BlendMode::Add);
    movie->setWidth(fire.size.width);
    movie->setHeight(fire.size.height);
    // The table holds radians and the movie takes degrees: 0.513 becomes about 29.4.
    movie->setSkew(0, fire.skew * 180 / std::numbers::pi);
    movie->setAlpha(fire.alpha);
    movie->setMouseEnabled(false);
    // A random delay for each fire keeps them from flickering in step.
    movie->delayPlay(std::chrono::milliseconds(1 + Random::below(1000)));
    fires_[i] = movie;
  };
  for (int i = 0; i < kFires - 1; ++i) makeFire(i);
  npcBox_ = add<CSprite3D>(true);
  makeFire(kFires - 1);
  players_ = make<Players3D>(*npcBox_);
}

void XiangyangKillScene3D::centre(const CImage3D& background) {
  const double width = background.width();
  const double height = background.height();
  // A background wider than the stage overhangs equally on both sides: 1400 on a stage of 1280
  // gives x = -60. A narrower one leaves x alone, while y is centred in either case.
  if (width > GameManager::stageWidth) setX(std::floor((GameManager::stageWidth - width) / 2));
  setY(std::floor((GameManager::stageHeight - height) / 2));
}

void XiangyangKillScene3D::update(const Value& data) {
  if (players_ && data.has("npc_info")) players_->addNPC(data["npc_info"]);
}

void XiangyangKillScene3D::setNpcBoxVisible(bool visible) {
  if (npcBox_) npcBox_->setVisible(visible);
}

void XiangyangKillScene3D::dispose() {
  // The figures go first, while their box still stands. The effects atlas goes after the base
  // class has disposed of the children, since the fires draw from it.
  if (players_) players_->dispose();
  players_ = nullptr;
  CSprite3D::dispose();
  if (effects_) effects_->dispose();
  effects_ = nullptr;
  npcBox_ = nullptr;
  fires_ = {};
}

}  // namespace xiangyangkill
