// The loyalty hall, the tavern's second panel: one own disciple stationed with its loadout for other players to hire.
// It shows the silver earned, the time on guard and who hired it, asks the server for fresh figures every 10 seconds
// while it shows, and recalls the disciple to collect the commission.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/scene/rescuegirls/drunkery/IPanel.h"

class CAssetsTFText;
class CBigImages;
class PBmpButton;

namespace rescuegirls {

class BasicXiakePowerInfo;
class PlusBtn;
class VoXiake;
struct VoNpc;

class ZytPanel : public RSprite, public IPanel {
 public:
  static constexpr char GIRLSERVICE_STAGEINFO[] = "GirlService.stageInfo";
  static constexpr char GIRLSERVICE_DOSEND[] = "GirlService.doSend";
  static constexpr char GIRLSERVICE_DOBACK[] = "GirlService.doBack";
  static constexpr char GIRLSERVICE_STAGELADDER[] = "GirlService.stageLadder";
  static constexpr int kRecallAfter = 1800, kBlinkFrom = 259200;
  static constexpr auto kPoll = 10s;

  static ZytPanel& getInstance() { return singleton<ZytPanel>(); }

  ZytPanel() : RSprite(true) {}

  void show(Sprite& holder, const Value& value = {}) override;
  void hide() override;
  void dispose() override;

  // "1h 1min": whole hours and minutes, the hours left out when there are none.
  static std::string guardTime(int seconds, const std::vector<std::string>& units);
  // The employers as links to their cards, their chosen names escaped.
  static std::string employers(const Value& list);
  // The loadout that the hall sends with its disciple.
  static Value loadout(const VoXiake& slot);

  const Ref<VoXiake>& slot() const { return slot_; }
  bool polling() const { return poll_.active(); }

 private:
  void build();
  void ask(const std::string& request, Value::List args, bool busy);
  void answered(const std::string& command, const Value& content);
  void showState(const Value& content, bool refresh);
  void takeDisciple(const Value& station);
  void bindSlot(const Ref<VoXiake>& record);
  void writeFigures(const Value& station);
  void resetFigures(bool afterRecall);
  void showEmployers(const std::string& links);
  void blink();
  void startPolling();
  void choose();
  void chosen(const Ref<VoNpc>& disciple);
  void slotChanged();
  void showSendable();
  void adjust(int changeType, int skillPos, bool fromSkillBox = false);
  void send();
  void confirmSend();
  void recall();

  Ref<CBigImages> sheet_;
  Value state_;
  Ref<VoXiake> slot_;
  bool canChange_ = true;
  int totalSilver_ = 0, gotSilver_ = 0, baseSilver_ = 0, inTime_ = 0;
  std::vector<std::string> units_;
  Ref<RSprite> book_;
  Ref<DisplayObject> title_;  // The hall's title, above the book.
  Ref<PlusBtn> plus_;
  Ref<DisplayObject> hint_;
  Ref<BasicXiakePowerInfo> card_;
  Ref<CAssetsTFText> total_;
  Ref<TextField> time_;
  Ref<TextField> times_;
  Ref<TextField> employers_;
  Ref<PBmpButton> send_;
  Ref<PBmpButton> recall_;
  UniqueHandle poll_;
  UniqueHandle blink_;
  UniqueHandle cacheListener_;
  double bookX_ = 0;
};

}  // namespace rescuegirls
