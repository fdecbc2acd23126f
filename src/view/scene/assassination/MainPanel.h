// The slash game's play panel: one game of 60 seconds and three lives, its score, items, countdown and effects.
#pragma once

#include "gpu/base/CSprite3D.h"
#include "platform/data/Value.h"
#include "view/scene/assassination/KillRules.h"

class CBmpNumLoad3D;
class CText3D;
class PCountdown;

namespace assassination {

class Blade;
class ComLife;
class ComOwnMatter;
class SEmitter;
struct ItemHit;

class MainPanel : public CSprite3D {
 public:
  // Made on the scene's middle layer on first use; forgotten when disposed.
  static MainPanel& getInstance();
  static std::string helpFile();

  MainPanel();
  ~MainPanel() override;
  void dispose() override;

  void show(const Value& record);
  void hide();
  void startGame(bool running);

  int num_scoreAdd() const { return _num_scoreAdd; }
  int num_jinnangAdd() const { return pouches_.gained; }
  int num_gujuanAdd() const { return scrolls_.gained; }
  bool hasOver() const { return _hasOver; }
  int lives() const { return _num_life; }
  int timeLeft() const { return _time_left; }

 private:
  void build();
  void onItemHit(const ItemHit& hit);
  void addPoints(int points);
  void tickClock(int left);
  void gameOver();
  void shake();

  bool built_ = false;
  bool running_ = false;
  int _num_life = kLives;
  int _num_score = 0;
  int _num_scoreAdd = 0;
  int _init_jinnang = 0, _init_gujuan = 0;
  ItemShare pouches_, scrolls_;
  int _time_left = kSeconds;
  bool _hasOver = false;
  bool _isPassYinDao = false;
  Point home_;
  Ref<SEmitter> emitter_;
  Ref<Blade> blade_;
  Ref<ComLife> life_;
  Ref<ComOwnMatter> matter_;
  Ref<CText3D> score_;
  Ref<CBmpNumLoad3D> clock_;
  Ref<PCountdown> countdown_;
  UniqueHandle shaking_;
};

}  // namespace assassination
