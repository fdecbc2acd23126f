// The escort log: what an escort brought in and when it set out, with a card for each robbery battle, the gains
// before the losses. A tapped card replays its battle, after which the home city follows. The timed events open it
// with their answer's content:
//
//   YunBiaoLog::open(content);
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CAssetsTFText;
class SHSimpleScroll;

class YunBiaoLog : public RSprite {
 public:
  static constexpr char kKind[] = "yunbiao_log";
  static constexpr int kMinCards = 4;
  static constexpr double kCardStep = 220;

  // Without a record: zero amounts, no cards.
  static void open(const Value& record = nullptr);

  explicit YunBiaoLog(const Value& record);

  // The content width of the card row, for that many cards.
  static double rowWidth(int cards) { return kCardStep * cards - 10; }

 private:
  void bind(const Value& record);
  void writeSummary(int gains, int losses);

  Ref<CAssetsTFText> silver_;
  Ref<CAssetsTFText> credit_;
  Ref<TextField> startTime_;
  Ref<SHSimpleScroll> scroller_;
  Ref<RSprite> cards_;
  Ref<TextField> summary_;
};
