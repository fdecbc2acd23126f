/*
 * Offers two ways to pay for inspiring a city, by social experience or by gold, on the two buttons
 * of a confirmation frame. open wires the buttons to the scene's control and gives the content its
 * social button; from then on the manager's countdown events make showCooldown switch that side
 * between price and waiting time.
 */
#include "view/scene/allianceBattle/alert/ABAlertInspire.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/rtools/Html.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/button/RButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/AllianceBattleControl.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/allianceBattle/InfoABManager.h"
#include "view/scene/allianceBattle/alert/ABAlertParts.h"

namespace {

constexpr char kKind[] = "inspireCity";
constexpr char kFolder[] = "alert/inspire/";
constexpr char kRed[] = "#E60000";
constexpr uint32_t kTextInspire = 34033, kTextWait = 34034;
// Under the frame's two buttons.
constexpr double kCostY = 374, kSocialCostX = 170, kGoldCostX = 400;
const LabelStyle kCost{.color = 0x530E06, .size = 18};

}  // namespace

ABAlertInspire::ABAlertInspire(InfoABManager& manager, int city_id) : RSprite(true), manager_(&manager) {
  const InfoABPanel& info = *manager.infoPanel;
  // May be null for an unknown id, in which case the bonus is shown as 0.
  const InfoABCity* city = info.city(city_id);
  addPicture(ABAlertParts::kHintAt, ABAlertParts::sheet(), concat(kFolder, "小提示"));
  ABAlertParts::addPlateText(*this,
                             Lan::t(kTextInspire, city ? city->num_city_add_attr : 0,
                                    RTools::textAddColor(concat(info.num_per_add_attr, "%"), kRed),
                                    RTools::textAddColor(std::to_string(info.support_add_rank), kRed)),
                             true);
  // Left blank, as showCooldown writes it; open calls that once the button is known.
  social_ = addAt<CAssetsTFText>({kSocialCostX, kCostY}, "", kCost);
  addAt<CAssetsTFText>({kGoldCostX, kCostY}, concat("{gold}", info.support_need_source[1].toInt()), kCost);
  // Both events lead to the same method, which reads the cooldown itself, so it does not matter
  // which one comes.
  listen(manager, InfoABManager::EVENT_GUWU_COUNT_UPDATE, [this] { showCooldown(); });
  listen(manager, InfoABManager::EVENT_GUWU_COUNT_END, [this] { showCooldown(); });
}

void ABAlertInspire::showCooldown() {
  const auto manager = manager_.lock();
  if (!manager || !manager->infoPanel) return;
  const InfoABPanel& info = *manager->infoPanel;
  // Above zero, the social side shows the wait and its button is disabled; at zero it shows the
  // price and is enabled. With add_city_attr_cd at 1 it still waits. The gold side has no cooldown
  // here.
  const int cd = info.my_info.add_city_attr_cd;
  social_->update(cd > 0 ? Lan::t(kTextWait, "#530E06", RTools::secToClockStr2(cd))
                         : concat("{social}", info.support_need_source[0].toInt()),
                  kCost.color, kCost.size);
  if (const auto button = socialButton_.lock()) button->setEnabled(cd <= 0);
}

void ABAlertInspire::open(InfoABManager& manager, int city_id) {
  if (!manager.infoPanel) return;
  const auto sheet = ABAlertParts::sheet();
  const auto content = make<ABAlertInspire>(manager, city_id);
  // Makes a button handler from a control method. The control is looked up when the button is
  // pressed, not when the dialog opens, since the scene may have none by then.
  const auto inspire = [city_id](void (AllianceBattleControl::*by)(int)) {
    return [city_id, by] {
      if (auto* control = AllianceBattleScene::getInstance().control()) (control->*by)(city_id);
    };
  };
  // The frame's Cancel button is used as the second way to pay: it runs inspireByGold and does not
  // mean a refusal.
  const auto dialog = ABAlertParts::confirm(kKind, kFolder, content,
                                            {.ok = true,
                                             .onOk = inspire(&AllianceBattleControl::inspireBySocial),
                                             .cancel = true,
                                             .onCancel = inspire(&AllianceBattleControl::inspireByGold),
                                             .open = false});
  const auto images = [&](const std::string& name) {
    const std::string prefix = concat(kFolder, name);
    return std::tuple{sheet->getBitmapData(prefix + "1"), sheet->getBitmapData(prefix + "2"),
                      sheet->getBitmapData(prefix + "3")};
  };
  const auto [socialUp, socialDown, socialOff] = images("阅历鼓舞");
  dialog->setBtnOKBitmapData(socialUp, socialDown, socialOff);
  // Has to come before showCooldown, which skips the button while this handle is empty and would
  // leave it enabled during a cooldown.
  content->socialButton_ = dialog->btnOK();
  const auto [goldUp, goldDown, goldOff] = images("黄金鼓舞");
  dialog->setBtnCancelBitmapData(goldUp, goldDown, goldOff);
  // Sets the first state directly, as otherwise the price would stay blank until the next event.
  content->showCooldown();
  dialog->autoShow();
}
