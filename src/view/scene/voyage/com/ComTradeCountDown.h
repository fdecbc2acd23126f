// The port's refresh countdown and trade count, with a tip while trading is closed or the last trade of the period
// has begun. It watches the voyage countdown rather than running a timer of its own.
#pragma once

#include <string>

#include "ui/base/RSprite.h"
#include "view/scene/voyage/dataModel/ITimeObserver.h"

class PGrid9BasicPanel;
class PSwfBitmap;

class ComTradeCountDown : public RSprite, public ITimeObserver {
 public:
  static constexpr int kLastTrade = 3;

  explicit ComTradeCountDown(bool showTips = true);

  void updateTime(int secondsLeft) override;
  // Makes the tip box on first use; later only re-texts it.
  void showTips(const std::string& html);
  void dispose() override;
  // The "Refresh in" plate, whose words a dialog's title must not cut into.
  DisplayObject* refreshPlate() const;

 private:
  bool tipsOn_;
  Ref<PSwfBitmap> refresh_;
  Ref<TextField> time_;
  Ref<TextField> trades_;
  Ref<RSprite> tipBox_;
  Ref<TextField> tipText_;
};
