// Connects the dialogs and tips to the layers beneath them.
#include "app/Wiring.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "platform/data/Strings.h"
#include "server/ServerPorts.h"
#include "ui/alert/AutoUseAlert.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/tips/RTips.h"
#include "ui/tips/TipsManager.h"
#include "view/ResultCodes.h"

namespace {

// Binding and unbinding must reach the same manager, or a binding could not be removed.
const Wiring kTips([] {
  TipBinding::bind.wire([](DisplayObject& object, TipsFactory factory) {
    TipsManager::getInstance().binding(object, std::move(factory));
  });
  TipBinding::unbind.wire([](DisplayObject& object) { TipsManager::getInstance().delBinding(object); });
  TipBinding::showDescription.wire([](const Ref<RTipsData>& description) { RTips::getInstance().show(description); });
});

const Wiring kDialogs([] {
  // Gives back the alert's lifetime(), not the alert itself.
  ServerPorts::showForcedDialog.wire(
      [](const std::string& html, Action onOk) { return RAlert::forceShow(html, std::move(onOk))->lifetime(); });
  UserDataManager::getInstance().ports.showExpCapPrompt.wire(
      [](const std::string& text, const std::string& key) { RAlert::show(text, {.centered = false, .key = key}); });
  // The reason is escaped, so that a "<" or "&" in it shows as text and is not read as markup.
  TbResourceManager::reportFailure.wire([](const std::string& reason) { RAlert::show(escapeHtml(reason)); });
  ServerPorts::offerItemUse.wire([](const Value& reply) { return AutoUseAlert::getInstance().show(reply); });
  // Calls another port that the top-up wiring fills. It is looked up at the call, so it does not
  // matter which of the two wirings runs first.
  RUserAssetsTF::openTopUp.wire([] { ResultCodes::openTopUp(); });
});

}  // namespace
