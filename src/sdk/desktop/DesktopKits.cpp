/*
 * Plays the part of the native kits on a desktop. `install` defines functions under the ids and
 * names that the kit facades call, and these answer with dialogs, the browser or values of the
 * device. A sign-in returns at once; its result follows as a status event when the player presses
 * the button. Handlers share one `State`, which holds the accounts and the open dialogs for this
 * run.
 */
#include "sdk/desktop/DesktopKits.h"

#include "core/ConfigManager.h"
#include "core/Settings.h"
#include "core/channel/IosKiller.h"
#include "core/rtools/Values.h"
#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/data/Encoding.h"
#include "platform/data/Pattern.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/device/Device.h"
#include "sdk/channel/AndroidNRX.h"
#include "sdk/channel/GameKorea.h"
#include "sdk/desktop/KitDialog.h"
#include "sdk/device/Android.h"
#include "sdk/device/AndroidGetVersion.h"
#include "sdk/share/AndroidTWFacebook.h"

namespace {

struct Account {
  std::string name;
  std::string token;
};

// The dialogs are weak references, so one that is gone tests as null and can be opened anew.
struct State {
  Account korean;
  bool onFacebook = false;
  Weak<KitDialog> signIn;
  Weak<KitDialog> waiting;
};

State& state() { return singleton<State>(); }

// Defines a function that may ignore its arguments, and may have no result.
template <class F>
void offer(const std::string& id, const std::string& name, F function) {
  // The function's signature picks the branch: one callable without arguments is called that way,
  // and others get the argument list. A void function yields an empty `Value`, so
  // `twFacebookLogout` and `isFacebookLogin` can be defined alike.
  NativeExtension::define(id, name, [function](const Value& arguments) -> Value {
    const auto run = [&] {
      if constexpr (std::is_invocable_v<F>) {
        return function();
      } else {
        return function(arguments);
      }
    };
    if constexpr (std::is_void_v<decltype(run())>) {
      run();
      return {};
    } else {
      return run();
    }
  });
}

// Builds the form that the adapters parse, as `AdYuenanAne::onStatus` does: a root element with
// one child for each pair.
std::string xmlOf(const Form& elements) {
  XmlElement root{.name = "root"};
  for (const auto& [name, text] : elements) root.children.push_back({.name = name, .text = text});
  return Xml::stringify(root);
}

void askToSignIn(const std::string& title, bool cancellable, std::function<void(const Account&)> done) {
  // One sign-in is open at a time. A new request discards the old dialog, whose caller gets no
  // result.
  if (state().signIn) state().signIn->discard();
  std::vector<KitDialog::Button> buttons;
  // Cancel has no action, so nothing is reported.
  if (cancellable) buttons.push_back({"Cancel"});
  // The buttons exist before their dialog does, so the action finds it through `state()` when
  // pressed. Field 0 is the account and field 1 the token: " player1 " with no token gives
  // "player1" and this device's identifier.
  buttons.push_back({"Sign in", [done = std::move(done)] {
                       const std::string name = trim(state().signIn->entered(0));
                       const std::string token = trim(state().signIn->entered(1));
                       done({name.empty() ? "guest" : name, token.empty() ? Device::identifier() : token});
                     }});
  state().signIn = KitDialog::open(title, "Enter your details, or leave them empty to be this computer's guest.",
                                   buttons, {{"Account"}, {"Access token", true}});
}

void installPublisher() {
  offer(AndroidNRX::kId, "NRXLogin", [](const Value& arguments) {
    // The caller's id is kept until the button is pressed and goes back as "data", next to the
    // token and the name.
    askToSignIn("Publisher login", true, [guid = arguments[0].toString()](const Account& account) {
      NativeExtension::report(AndroidNRX::kId,
                              {AndroidNRX::kLoginResult,
                               xmlOf({{"asscesstoken", account.token}, {"data", guid}, {"userName", account.name}})});
    });
  });
  // The first argument is the order text that `AdYuenanAne` builds.
  offer(AndroidNRX::kId, "NRXPay",
        [](const Value& arguments) { DesktopKits::showPayment("Order " + arguments[0].toString()); });
  offer(AndroidNRX::kId, "NRXPassword", [] {
    KitDialog::open("Change of password", "On this computer, your password is changed on the publisher's web site.",
                    {{"Cancel"}, {"Open site", [] { Device::openUrl(ConfigManager::settings().publisherLoginPage); }}});
  });
}

void installKoreanPublisher() {
  using DesktopKits::kKoreanKitId;
  offer(kKoreanKitId, "login", [] {
    // The login road has no way back from here.
    askToSignIn("Publisher login", false, [](const Account& account) {
      // Stored before the report, because `GameKorea::onStatus` answers the event by asking this
      // kit for the token, name and device key.
      state().korean = account;
      NativeExtension::report(kKoreanKitId, {GameKorea::kLoggedIn});
    });
  });
  offer(kKoreanKitId, "loginOut", [] {
    // Cleared before the report, so whoever hears of the logout finds no account left.
    state().korean = {};
    NativeExtension::report(kKoreanKitId, {GameKorea::kLoggedOut});
  });
  offer(kKoreanKitId, "ToKen", [] { return state().korean.token; });
  offer(kKoreanKitId, "InstantId", [] { return state().korean.name; });
  offer(kKoreanKitId, "DeviceKey", Device::identifier);
}

// The post itself is made in the browser, whose page shows the text and asks for the post: the player, who has said
// yes to sharing in the game already, is asked nothing more here.
void offerFacebookPost(const Value& arguments) {
  const std::string page = withQuery(ConfigManager::settings().facebookUrl + "sharer/sharer.php",
                                     {{"u", arguments[3].toString()}, {"quote", arguments[2].toString()}});
  // An opened browser is what counts as success here, and the event goes out without waiting for
  // the page.
  if (Device::openUrl(page)) return NativeExtension::report(AndroidTWFacebook::kId, {AndroidTWFacebook::kShareSuccess});
  // Without a browser nothing is posted, and the player is told so rather than left waiting for a reward.
  KitDialog::open("Share on Facebook", "No browser opened on this computer, so nothing was posted.", {{"OK"}});
}

void installFacebook() {
  offer(AndroidTWFacebook::kId, "isFacebookLogin", [] { return state().onFacebook; });
  offer(AndroidTWFacebook::kId, "twFacebookLogout", [] { state().onFacebook = false; });
  offer(AndroidTWFacebook::kId, "twFacebookShare", offerFacebookPost);
  offer(AndroidTWFacebook::kId, "twFacebookLogin", [] {
    askToSignIn("Facebook login", true, [](const Account& account) {
      // The flag is set before the report, so a listener that asks `isFacebookLogin` gets true. It
      // lasts until the logout or the end of the run.
      state().onFacebook = true;
      NativeExtension::report(AndroidTWFacebook::kId,
                              {AndroidTWFacebook::kLoginResult, xmlOf({{"sessionId", account.token}})});
    });
  });
}

void showBox(const Value& arguments) {
  // A null caption takes the fallback text. The result is kept as a bare pointer, which holds
  // because the callers pass string literals.
  const auto button = [](const Value& caption, const char* fallback, const char* result) -> KitDialog::Button {
    return {caption.isNull() ? fallback : caption.toString(),
            [result] { NativeExtension::report(Android::kId, {"close_alert", xmlOf({{"result", result}})}); }};
  };
  std::vector<KitDialog::Button> buttons;
  // The third argument says whether there is a Cancel button. It reports "no" and the other button
  // "yes", both under "close_alert".
  if (arguments[2].toBool()) buttons.push_back(button(arguments[4], "Cancel", "no"));
  buttons.push_back(button(arguments[3], "OK", "yes"));
  KitDialog::open(arguments[0].toString(), arguments[1].toString(), buttons);
}

void installDevice() {
  offer(Android::kId, "AndroidLibAlert", showBox);
  offer(Android::kId, "AndroidLibWaiting", [](const Value& arguments) {
    // Each call first removes the earlier notice, so at most one is up. A true third argument
    // means just that; otherwise a new one opens without buttons, and a later call takes it away.
    if (state().waiting) state().waiting->discard();
    if (!arguments[2].toBool()) state().waiting = KitDialog::open(arguments[0].toString(), arguments[1].toString(), {});
  });
  offer(Android::kId, "AndroidLibLog", [](const Value& arguments) { Log::line(arguments[2].toString()); });
  offer(Android::kId, "AndroidLibImei", Device::identifier);
  offer(Android::kId, "AndroidLibUpdateManager",
        [](const Value& arguments) { Device::openUrl(arguments[0].toString()); });
  offer(AndroidGetVersion::kId, "getVersion", [] {
    // Takes the first run of digits and dots, so "Linux 6.8.0" gives "6.8.0". A description
    // without any gives an empty string.
    const auto version = Pattern(R"([\d.]+)").find(Device::systemDescription());
    return version ? (*version)[0] : std::string();
  });
  offer(IosKiller::kId, "zopexitprocess", [] { Loop::quit(); });
}

}  // namespace

// The kits' functions exist only from here on, so this must run before the game calls one.
void DesktopKits::install() {
  installDevice();
  installPublisher();
  installKoreanPublisher();
  installFacebook();
}

// Both `DesktopChannel::buy` and the publisher's `NRXPay` end here. No status event is reported,
// so the game gets no sign of a payment from this dialog.
void DesktopKits::showPayment(const std::string& order) {
  KitDialog::open("Payment",
                  order +
                      "\n\nThis computer cannot take payments, so nothing has been charged. Gold arrives only "
                      "when the game server confirms an order.",
                  {{"Close"}});
}
