// The early screens and the ways into the login road.
#include "app/StartPorts.h"
#include "app/Wiring.h"
#include "core/GameManager.h"
#include "loadAssets/AssetsLoading.h"
#include "loadAssets/LoadAlert.h"
#include "loadAssets/Xieyi.h"
#include "view/ResultCodes.h"
#include "view/developer/TestSeleteShow.h"
#include "view/game/FramePorts.h"
#include "view/login/UserLogin.h"
#include "view/login/publisher/LoginPalPanel.h"

namespace {

void openLogin() { UserLogin::open(GameManager::gameBox); }

void updateAssets(const std::string& baseUrl, const std::string& listName, Action done) {
  const auto step = GameManager::gameBox->add<AssetsLoading>(baseUrl, listName);
  // Listens before starting, so that a completion raised during start() is not missed.
  step->on(Events::kComplete, std::move(done));
  step->start();
}

const Wiring kStartUp([] {
  StartPorts::showDeveloperScreen.wire([](Action done) { GameManager::gameBox->add<TestSeleteShow>(std::move(done)); });
  StartPorts::updateAssets.wire(updateAssets);
  StartPorts::showAlert.wire([](const std::string& html, Action onOk, Action onCancel) -> Action {
    // The alert gets its own copy of `onCancel`, because the returned action needs one too. That
    // action holds the alert only weakly and so does not keep it alive.
    const Weak<LoadAlert> alert = LoadAlert::show(html, std::move(onOk), onCancel != nullptr, onCancel);
    return [alert, onCancel] {
      const Ref<LoadAlert> shown = alert.lock();
      if (!shown) return;
      // An alert without a Cancel button can still be withdrawn, hence the check. The strong
      // reference in `shown` keeps the alert alive until close(), even if the callback drops it
      // elsewhere.
      if (onCancel) onCancel();
      shown->close();
    };
  });
  StartPorts::showWaiting.wire(LoadAlert::showWaiting);
  StartPorts::closeWaiting.wire(LoadAlert::closeWaiting);
  StartPorts::askAgreement.wire(Xieyi::ask);
  StartPorts::openLogin.wire(openLogin);
  StartPorts::openPublisherLogin.wire([] { LoginPalPanel::getInstance().start(); });
});

// These share openLogin() with start-up, so a later login opens in the same game box.
const Wiring kInGame([] {
  ResultCodes::logInAgain.wire(openLogin);
  FramePorts::openStartUpLogin.wire(openLogin);
});

}  // namespace
