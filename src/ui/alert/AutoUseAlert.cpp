/*
 * Offers an item when a refused reply names one, and uses it on confirmation. The last reply and
 * the last drop are kept in the singleton, where listeners can read them. EVENT_USE_OVER goes out
 * last, when the drop is stored and the dialog has been told to close.
 */
#include "ui/alert/AutoUseAlert.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/CountDialog.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/chooser/LfRtBotPanel.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/message/RCircleLoading.h"

namespace {

constexpr char kUseRequest[] = "PackageService.useMatter";
constexpr uint32_t kQuestionText = 23050;
constexpr int kMostAtOnce = 100;
constexpr int kIconSizeClass = 5, kIconWidth = 89;

// The content of one offer.
class Offer : public CountDialog {
 public:
  explicit Offer(const InfoAutoUse& offer) : CountDialog(kUseItemsTitle, 510), itemId_(offer.sysMatterID) {
    addLabel({kWidth / 2, 70}, Lan::t(kQuestionText, offer.addName), {.color = 0x530E06, .align = TextAlign::Center});
    addAt<ItemMatterIDBox>({(kWidth - kIconWidth) / 2, 100}, itemId_, 0, 0, kIconSizeClass)->openTips();
    // The highest count is what is held, up to the limit: 30 held allow 30, 250 held allow 100.
    addChooser(190, 1, std::min(offer.num, kMostAtOnce));
    // A unit price of 1 makes the cost the count itself: 4 chosen of 30 leave 26.
    addFooter(LfRtBotPanel::kNone, 1, offer.num);
  }

 private:
  void confirm(int count) override {
    // Only the closing is guarded, so the award and the event still come when the dialog has
    // already gone.
    const auto used = [done = guard([this] { forceClose(); })](const Value& drop) {
      AutoUseAlert& alert = AutoUseAlert::getInstance();
      alert.useResultData = drop;
      AwardDropPanel::showAward({DropRecord(drop)});
      done();
      alert.emit(AutoUseAlert::EVENT_USE_OVER);
    };
    RCircleLoading::send(kUseRequest, {playerId(), itemId_, count}, {.success = used});
  }

  int itemId_;
};

}  // namespace

bool AutoUseAlert::show(const Value& reply) {
  errorResultData = InfoAutoUse(reply);
  if (errorResultData.isAutoUse) make<Offer>(errorResultData);
  return errorResultData.isAutoUse;
}
