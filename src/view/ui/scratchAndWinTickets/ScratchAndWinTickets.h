// The scratch tickets: scratching the cover registers the ticket for the next draw; after the draw the digits shared
// with the winning number are marked and up to four prize tiers can be claimed. Every outcome is the server's.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "view/ui/BasicUI.h"

class Bitmap;
class PCountdown;
class ScratchAndWinTickets_Gift_Panel;
class ScratchAndWinTickets_Touch_Panel;

class ScratchAndWinTickets : public BasicUI {
 public:
  static constexpr char SEND_INFO[] = "LuckyService.getInfo";
  static constexpr char SEND_GETLOTTERNUM[] = "LuckyService.getLotterNum";
  static constexpr char SNED_GETARROW[] = "LuckyService.getAward";

  struct Digit {
    char digit;
    bool marked;
  };

  static ScratchAndWinTickets& getInstance() { return singleton<ScratchAndWinTickets>(); }

  // The player's digits, each marked as often as it also occurs in the winning number; nothing is marked unless the
  // winning number reads above 0.
  static std::vector<Digit> checkNum(const std::string& player, const std::string& winning);
  // "3,0,7,5" for the ticket 3075.
  static std::string commaDigits(const std::string& number);
  // Whether tickets are scratched at this moment of the server's day, which the seconds until the draw tell against
  // the schedule's draw time: its "from|until|draw|prizes" hours. A schedule that cannot be read leaves it to the
  // server. The schedule's four hours in red, in their sentence.
  static std::string scheduleText(const std::string& lotterTime);
  static bool scratchesNow(const std::string& lotterTime, double secondsToDraw);

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;
  void initInfo();
  void getLotterNum();
  // The first touch on the cover outside the tickets' hours is refused in words, before the cover gives anything away.
  bool mayScratch();
  void getArrow(int id);

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  bool closes() const { return isClose_; }
  bool isHaveGift = false;

 protected:
  void onShow(const Value& data) override;
  void onBtnClose() override;

 private:
  void build();
  void onState(const Value& content);
  void rebuildTimeStrip();
  void openHistory();

  Value state_;
  int64_t stateAt_ = 0;  // The wall clock when the state came, from which its countdown runs.
  Ref<Bitmap> title_;
  Ref<ScratchAndWinTickets_Touch_Panel> ticket_;
  Ref<ScratchAndWinTickets_Gift_Panel> gifts_;
  Ref<RSprite> timeStrip_;
  Ref<TextField> cue_;
  Ref<PCountdown> countdown_;
  bool isClose_ = true;
};
