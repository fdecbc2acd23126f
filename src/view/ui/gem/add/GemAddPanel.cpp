/*
 * Holds the inlay tab together: it makes the shared InfoGemAddManager, waits for its first data,
 * then builds the four parts, of which the board reaches back through current(). It also opens
 * locked holes: openGem asks how to pay, sendOpen sends the choice, and on success the data is
 * changed before EVENT_OPEN_GEM lets the board redraw. Both work on infoSelectEquip and do nothing
 * while it is null.
 */
#include "view/ui/gem/add/GemAddPanel.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/add/GemAddBox.h"
#include "view/ui/gem/add/GemEquipPanel.h"
#include "view/ui/gem/add/InfoGemAddManager.h"
#include "view/ui/gem/add/SelectGemAddPanel.h"
#include "view/ui/gem/add/SelectNpcPanel.h"

namespace {

constexpr int kGuide = 2031;
constexpr int kPointExplained = 203108;
constexpr uint32_t kTextOpenQuestion = 23013;
constexpr uint32_t kTextOpenFailed = 23007;
constexpr uint32_t kTextOpened = 23008;
constexpr int kByAwls = 0, kByGold = 1;
constexpr Size kDialog{600, 250};

constexpr Point kNpcRow{10, 70};
constexpr Point kEquips{14, 182};
constexpr Point kBoard{272, 182};
constexpr Point kStrip{272, 486};

StatePaths addButton(const char* stem) {
  const std::string path = std::string("assets/images/ui/gemUI/add/") + stem;
  return {path + "1.png", path + "2.png", path + "3.png"};
}

}  // namespace

GemAddPanel::GemAddPanel() {
  RCircleLoading::show();
  infoManager_ = keep(make<InfoGemAddManager>());
  // Once, since build adds the parts and a second run would add them twice. The loading sign stays
  // up from here until build closes it.
  listen(infoManager_, InfoGemAddManager::EVENT_INIT_INFO, [this] { build(); }, {.once = true});
}

void GemAddPanel::dispose() {
  GuideManager::getInstance().clear({kPointExplained});
  RUIComponent::dispose();
  // Only this panel's own entry is cleared, so a panel that has taken current_ in the meantime
  // keeps it.
  if (current_.get() == this) current_ = nullptr;
  infoManager_ = nullptr;
}

void GemAddPanel::build() {
  // Set before the parts are made, as the board's taps call current() to reach openGem.
  current_ = Ref<GemAddPanel>(this);
  addAt<SelectNpcPanel>(kNpcRow);
  addAt<GemEquipPanel>(kEquips);
  addAt<SelectGemAddPanel>(kStrip);
  addAt<GemAddBox>(kBoard);
  GuideManager::getInstance().registerTargets(*this, {{nullptr, kGuide, kPointExplained, {}, GuideDirection::Up}});
  RCircleLoading::close();
}

void GemAddPanel::openGem() {
  const Ref<InfoEquip> piece = infoManager_->infoSelectEquip;
  if (!piece) return;
  const int cost = InfoGemAddPanel::openingCost(*piece);
  const auto text = make<RSprite>();
  text->addLabel({40, 70}, Lan::t(kTextOpenQuestion, cost, cost),
                 {.color = 0x530E06, .width = kDialog.width - 80, .align = TextAlign::Center, .wrap = true});
  // Cancel is a second way to pay here, not a refusal: ok sends kByAwls, cancel sends kByGold, and
  // each button gets its own pictures below.
  const auto dialog = PAlertPanel::showPanel(
      text, kDialog.width, kDialog.height,
      {.ok = true, .onOk = guard([this] { sendOpen(kByAwls); }), .cancel = true, .onCancel = guard([this] {
                                                                                   sendOpen(kByGold);
                                                                                 })});
  dialog->setTitle(gemSheet()->getBitmap("title_tishi"));
  dialog->setBtnOKURL(addButton("btn_zhui_"));
  dialog->setBtnCancelURL(addButton("btn_gold_"));
}

void GemAddPanel::sendOpen(int way) {
  const Ref<InfoEquip> piece = infoManager_->infoSelectEquip;
  if (!piece) return;
  // The answer opens a hole of the piece that was sent, whatever is chosen by then.
  const auto shown = guard([this, piece] {
    if (infoManager_->infoSelectEquip == piece) infoManager_->sendEvent(InfoGemAddManager::EVENT_OPEN_GEM);
  });
  // The answer's handler holds the piece and the page itself, so the data changes without going
  // through this; only shown touches the panel, and it is guarded.
  const auto page = infoManager_->infoPanel;
  PHPServer::getInstance().sendData(kOpenHole, {playerId(), piece->id, piece->positionId, way},
                                    {.success = [piece, page, shown](const Value& content) {
                                      if (content["result"].toInt() != 1)
                                        return RAlert::floatMsg(Lan::t(kTextOpenFailed));
                                      RAlert::floatMsg(Lan::t(kTextOpened));
                                      // A balance that the answer leaves out keeps its old value.
                                      if (content.has("zhuizhi_num"))
                                        page->zhuizhi_num = content["zhuizhi_num"].toInt();
                                      if (content.has("gold_balance"))
                                        UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD,
                                                                                    content["gold_balance"].toInt());
                                      InfoGemAddManager::setHole(*piece, MatterTb::kClosedHole, MatterTb::kEmptyHole);
                                      // Last, as the board's opened() reads the zhuizhi_num set
                                      // above.
                                      shown();
                                    }});
}
