/*
 * Lists the applications to join, five a page, and turns taps into action. BindData fills the list
 * from the answer's members, or shows the no-applications picture when there are none. Agreeing to
 * or refusing one row sends nothing here: the row raises an event with the applicant's id and name
 * for a listener to act on. Refusing all calls the server directly and empties the list once that
 * succeeds.
 */
#include "view/ui/alliance/allianceInfo/PanelAudit.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"

namespace {

constexpr int kAllRefusedText = 34067;
constexpr Size kRow{740, 80};

struct Applicant {
  explicit Applicant(const Value& row)
      : uid(row["uid"].toInt()), zm_name(row["zm_name"].toString()), level(row["level"].toInt()), power(row["power"]) {}
  // Two rows are the same application when their uid matches, even if the level or power differs.
  bool operator==(const Applicant& other) const { return uid == other.uid; }

  int uid;
  std::string zm_name;
  int level;
  // Kept as received and shown through toString, so a large power is not squeezed into an int.
  Value power;
};

}  // namespace

// One application: name, level, power, agree and refuse.
class ItemMangerAudit : public BasicPageRender<Applicant> {
 public:
  explicit ItemMangerAudit(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {}

 protected:
  void render() override {
    disposeChildren();
    const Applicant& row = data();
    addImage({}, "assets/images/ui/allianceInfo/list1/bg_itemAudit.png");
    addLabel({24, 24}, escapeHtml(row.zm_name),
             {.color = RTools::getTFColor(Stools::getUserColorByLevel(row.level)), .size = 24, .width = 200});
    addAt<CBmpNumEasy>({240, 26}, row.level, 2);
    addLabel({330, 24}, row.power.toString(), {.color = 0x530E06, .size = 24});
    const auto raise = [this](const AllianceEvent::Type& type) {
      AllianceEvent event;
      // Read from data() at the tap, not copied at render, so the event names the row the cell
      // holds at that moment.
      event.apply_info = Value::object({{"applyId", data().uid}, {"userName", data().zm_name}});
      dispatch(type, event);
    };
    addAt<PBmpButton>({480, 14}, sheet_, "manger/btn_agree", [raise] {
      raise(AllianceEvent::AGREE_APPLY);
    })->moveClickNum = Tap::kTravel;
    addAt<PBmpButton>({610, 14}, sheet_, "manger/btn_refuse", [raise] {
      raise(AllianceEvent::REFUZE_APPLY);
    })->moveClickNum = Tap::kTravel;
  }

 private:
  Ref<CBigImages> sheet_;
};

PanelAudit::PanelAudit(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  addImage({20, 10}, "assets/images/ui/allianceInfo/list1/title_audit");
  refuseAll_ = addAt<PBmpButton>({600, 8}, sheet_, "manger/btn_allRefuse", [this] { refuseAll(); });
  refuseAll_->setEnabled(false);
  // Each row takes 84 in height, 80 plus a gap of 4, so the page of five is 420 high.
  list_ = addAt<RPageMovePanel<ItemMangerAudit>>(
      {14, 70}, PageLayout{1, 5, {kRow.width, kRow.height + 4}, {kRow.width, 5 * (kRow.height + 4)}},
      [sheet = sheet_] { return make<ItemMangerAudit>(sheet); });
  list_->openPageText(true, -34);
}

void PanelAudit::BindData(const Value& content) {
  const Value& members = content["members"];
  // The picture is taken down before the members are looked at, so a second empty answer does not
  // stack another over the first.
  if (none_) none_->removeFromParent();
  if (!members.isList() || members.empty()) {
    refuseAll_->setEnabled(false);
    none_ = addImage({200, 180}, "assets/images/ui/allianceInfo/list1/tips_noApply");
    return;
  }
  refuseAll_->setEnabled(true);
  list_->setData({members.begin(), members.end()});
}

void PanelAudit::refuseAll() {
  RCircleLoading::send("AllianceService.disagreeApplyAll", {playerId(), UserDataManager::getInstance().alliance},
                       {.success = guard([this] {
                          SFloatTextEff::getInstance().addNormalFloat(Lan::t(kAllRefusedText));
                          // The button stays off until BindData next brings at least one
                          // application.
                          refuseAll_->setEnabled(false);
                          list_->setData({});
                        })});
}
