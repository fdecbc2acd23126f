// The timed events window: a strip of the events that open at fixed times, and for the selected one its times, level
// and description, the way to its scene, the automatic escort and the escort log, or the world boss's report and
// chests.
#pragma once

#include <string>
#include <vector>

#include "model/PlayerState.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class TimeActivitySingle;

class TimeActivity : public RSprite {
 public:
  using Row = PlayerState::RightIcon;

  static constexpr char SERVICE_AUTO_INFO[] = "BiaojuService.autoBiaojuInfo";
  static constexpr char SERVICE_NEED_GOLD[] = "BiaojuService.autoBiaojuNeedGold";
  static constexpr char SERVICE_AUTO[] = "BiaojuService.autoBiaoju";
  static constexpr char SERVICE_LOG[] = "BiaojuService.biaojuLog";
  static constexpr char SERVICE_LAST_RECORD[] = "WorldBossService.lastRecord";

  static inline Ref<CBigImages> bigImages;
  static inline Weak<PAlertPanel> alert;
  // The automatic escort's status and the escort log's flag, as the server last gave them.
  static inline int auto_status = -1;
  static inline int yunbiao_log_status = 1;
  // At a log-out, which stops the automatic escort.
  static void resetEscort() {
    auto_status = -1;
    yunbiao_log_status = 1;
  }

  // The strip's order: by flag, then by type, both compared as text.
  static std::vector<Row> sorted(std::vector<Row> rows);
  // The registry key that Join opens for an event type, or none.
  static const char* sceneOf(int type);

  TimeActivity();
  void dispose() override;

 private:
  void build();

  Ref<CBigImages> sheet_;
  Ref<TimeActivitySingle> single_;
};
