// The slash game on the GPU layer: the intro with the challenges left, the play panel, the back button, the ticks
// that drive the blade and the targets, and the settlement of each game.
#pragma once

#include <string>
#include <vector>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"
#include "platform/data/Value.h"

class CTextureAtlas;
class IKillObserver;

class AssassinationScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr DataEventType<std::string> PANEL_CHANGE{"panel_change", true};
  static constexpr EventType<> KILL_GAME_OVER{"kill_game_over", true};

  // Empty while the game has no GPU layer.
  static Ref<AssassinationScene3D> current();

  AssassinationScene3D();
  ~AssassinationScene3D() override;
  void dispose() override;

  void SSStart();
  // The records of the settlement answer, moved to its top level.
  static Value normalised(const Value& answer);

  static void addObserver(IKillObserver* observer);
  static void removeObserver(IKillObserver* observer);

  static inline Ref<CTextureAtlas> txtureAtals;
  static inline Ref<CTextureAtlas> effectAtalas;
  static inline Ref<CSprite3D> midLayer;
  static inline Ref<CSprite3D> topLayer;

  const Value& record() const { return record_; }
  const std::string& panel() const { return panel_; }

 private:
  void sheetReady();
  void showPanel(const std::string& word);
  void back();
  void settle();
  void tick();

  Ref<CSprite3D> bottomLayer_;
  Value record_;
  std::string panel_ = "intro";
  int sheets_ = 0;
  int64_t lastFrame_ = 0;
  // Each game is settled once: by its end, or by the player's leave, whichever comes first.
  bool settling_ = false;
};
