/*
 * Asks the charge service about one order a visit. The pause runs from the answer or the failure,
 * not from the sending, and an unconfirmed order is asked about again without a limit.
 */
#include "sdk/receipts/GoldQ7Manager.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "server/PHPPlatformServer.h"

namespace {

constexpr Duration kPace = 4s;

}  // namespace

void GoldQ7Manager::visit(const Value& entry) {
  const auto answered = [this](const std::string& text) {
    delConfirmed(text);
    visitAfter(kPace);
  };
  PHPPlatformServer(guard(answered), guard([this] { visitAfter(kPace); }))
      .sendData(withQuery(ConfigManager::settings().paymentUrl + "api/MobileKorVan/Chargeini", {{"oid", idOf(entry)}}));
}
