/*
 * Shows one management panel at a time and carries out decisions on applications. The constructor
 * builds the sub-tab bar from the player's job and opens the first tab; open then replaces the
 * panel and sends the request that fills it. The agree and refuse events both end in answer, which
 * sends the decision and opens the audit tab again for a fresh list. type_, panelView_ and panel_
 * describe the open panel and are set together in open.
 */
#include "view/ui/alliance/allianceInfo/TabManager.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/alliance/allianceInfo/MemberRules.h"
#include "view/ui/alliance/allianceInfo/PanelAudit.h"
#include "view/ui/alliance/allianceInfo/PanelEvent.h"
#include "view/ui/alliance/allianceInfo/PanelStock.h"

namespace {

constexpr int kAgreedText = 31007;
constexpr int kRefusedText = 31006;
constexpr double kTabPitch = 110;

const char* requestOf(const std::string& type) {
  if (type == TabManager::kAuditTab) return "AllianceService.applyList";
  if (type == TabManager::kStockTab) return "AllianceService.stock";
  return "AllianceService.eventList";
}

}  // namespace

// A job other than leader or deputy, an unknown one included, gets the event log alone. The list
// is never empty, which the constructor relies on when it takes front().
std::vector<std::string> TabManager::tabsFor(int job) {
  if (job == AllianceJobs::kLeader) return {kAuditTab, kStockTab, kEventTab};
  if (job == AllianceJobs::kDeputy) return {kAuditTab, kEventTab};
  return {kEventTab};
}

TabManager::TabManager(Ref<CBigImages> sheet) : RSprite(true), sheet_(std::move(sheet)) {
  const auto tabs = tabsFor(AllianceInfoUI::getInstance().myinfo()["job_id"].toInt());
  const auto bar = add<RTabListPanel>([this](const std::string& type) { open(type); });
  // The sub-tabs stand 110 apart, starting 20 down: a leader's three are at 20, 130 and 240.
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const std::string picture = "manger/" + tabs[i];
    bar->addTabBitmapData(sheet_->getBitmapData(picture + "2"), sheet_->getBitmapData(picture + "1"), tabs[i], 6,
                          20 + kTabPitch * i);
  }
  bar->selectTabType(tabs.front());
  addImage({150, 0}, "assets/images/ui/allianceInfo/bg")->setScaleX(0.84);
  holder_ = addAt<Sprite>({160, 0});
  open(tabs.front());
  on(AllianceEvent::AGREE_APPLY,
     [this](AllianceEvent& event) { answer("AllianceService.agreeApply", kAgreedText, event.apply_info); });
  on(AllianceEvent::REFUZE_APPLY,
     [this](AllianceEvent& event) { answer("AllianceService.disagreeApply", kRefusedText, event.apply_info); });
}

// panel_ is a plain pointer to the object that panelView_ holds, so the two are cleared together
// and panel_ cannot outlive its panel.
void TabManager::dispose() {
  RSprite::dispose();
  panelView_ = nullptr;
  panel_ = nullptr;
}

void TabManager::open(const std::string& type) {
  if (panelView_) panelView_->dispose();
  type_ = type;
  std::pair<Ref<RSprite>, IAllianceTab*> made;
  if (type == kAuditTab) {
    const auto panel = make<PanelAudit>(sheet_);
    made = {panel, panel.get()};
  } else if (type == kStockTab) {
    const auto panel = make<PanelStock>(sheet_);
    made = {panel, panel.get()};
  } else {
    const auto panel = make<PanelEvent>(sheet_);
    made = {panel, panel.get()};
  }
  holder_->addChild(made.first);
  panelView_ = made.first;
  panel_ = made.second;
  // Applications are asked for by player and alliance; the stock and the event log go by the
  // player alone.
  const Value::List arguments =
      type == kAuditTab ? Value::List{playerId(), UserDataManager::getInstance().alliance} : Value::List{playerId()};
  // The answer belongs to the sub-panel that asked; another one opened meanwhile drops it.
  PHPServer::getInstance().sendData(
      requestOf(type), arguments,
      {.success = guard([this, type, asker = Weak<RSprite>(made.first)](const Value& content) {
         // type_ differs once another kind of tab is open; asker covers the same tab opened again,
         // where the type still matches but the panel is a new one.
         if (content.isNull() || content.empty() || type != type_ || !asker) return;
         panel_->BindData(content);
       })});
}

void TabManager::answer(const char* request, int textId, const Value& applyInfo) {
  const int uid = applyInfo["applyId"].toInt();
  const std::string name = applyInfo["userName"].toString();
  PHPServer::getInstance().sendData(request, {playerId(), UserDataManager::getInstance().alliance, uid},
                                    {.success = guard([this, textId, name](const Value& content) {
                                       if (content.isNull() || content.empty()) return;
                                       // The name was typed by a player and the message is markup,
                                       // so it is escaped first.
                                       RAlert::floatMsg(Lan::t(textId, escapeHtml(name)));
                                       open(kAuditTab);
                                     })});
}
