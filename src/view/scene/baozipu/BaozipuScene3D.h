// The bun-shop game on the GPU layer: two customers, a column of food served left or right against a 60-second clock,
// a bar of three reward steps, and the claim of the score at the end.
#pragma once

#include <array>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"
#include "view/scene/baozipu/BaoziRules.h"

class CButton3D;
class CText3D;
class CTextureAtlas;
class Value;
class PAlertPanel;

namespace baozipu {
class Emitter;
class FoodTips;
class ReadyPanel;
class RolePanel;
class SprogressBar3D;
class TimePanel;
}  // namespace baozipu

class BaozipuScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr int kSeconds = 60;
  static constexpr int kWrongCost = 2;
  static constexpr Duration kRunGap = 400ms;

  // Empty while the game has no GPU layer.
  static Ref<BaozipuScene3D> current();

  BaozipuScene3D();
  ~BaozipuScene3D() override;
  void dispose() override;

  void SSStart();
  // The back button: pauses and asks during a game, else leaves.
  void back();
  void serve(bool isLeft);

  static inline Ref<CSprite3D> topLayer;
  static inline Ref<CSprite3D> midLayer;
  static inline Ref<CTextureAtlas> txtureAtals;
  static inline int leaveNum = 0;

  const baozipu::ServeTally& tally() const { return tally_; }
  bool isPlaying() const { return started_ && !over_; }

 private:
  void build();
  void info(const Value& content);
  void addCover();
  void start();
  void endGame();
  void claim();
  void flipWishes();
  void leave();

  Ref<CSprite3D> bottomLayer_;
  Ref<CText3D> plays_;
  std::array<Ref<baozipu::RolePanel>, 2> roles_;
  std::array<Ref<baozipu::FoodTips>, 2> wishes_;
  Ref<baozipu::Emitter> emitter_;
  Ref<baozipu::SprogressBar3D> bar_;
  Ref<baozipu::TimePanel> clock_;
  Weak<PAlertPanel> asking_;
  baozipu::ServeTally tally_;
  UniqueHandle runTimer_;
  UniqueHandle keys_;
  bool started_ = false;
  bool over_ = false;
  bool claimed_ = false;
  bool paused_ = false;
};
