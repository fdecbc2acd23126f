/*
 * Shares at once if the kit is logged in. Otherwise it keeps the post, opens the login and shares
 * from onStatus. There is one place for a waiting post, so a second share during the login
 * replaces the first.
 */
#include "sdk/share/AdFacebook.h"

#include "core/ConfigManager.h"
#include "core/storage/UserFile.h"
#include "platform/data/Xml.h"
#include "sdk/share/AndroidTWFacebook.h"
#include "server/PHPPlatformServer.h"

namespace {

AndroidTWFacebook& kit() { return AndroidTWFacebook::getInstance(); }

void registerToken(const std::string& token) {
  const ServerItemData record = UserFile::getUserData();
  PHPPlatformServer().sendData(ConfigManager::ServerAPIURL + "pick_facebook_token.php",
                               {{"token", token}, {"pt", record.userPT}, {"server", record.serverID}});
}

}  // namespace

void AdFacebook::share(const FacebookPost& post) {
  // Set up once and kept, since a listener for each share would handle every status several times.
  if (!listener_) {
    listener_ = make<Object>();
    listener_->listen(kit(), AndroidTWFacebook::kStatus, [this](const NativeStatus& status) { onStatus(status); });
  }
  if (kit().isFacebookLogin()) return kit().twFacebookShare(post);
  waitingPost_ = post;
  kit().twFacebookLogin();
}

void AdFacebook::onStatus(const NativeStatus& status) {
  // The result also comes after a failed login, so the kit's state is asked too before the post is
  // shared.
  if (status.code == AndroidTWFacebook::kLoginResult && kit().isFacebookLogin()) {
    registerToken(Xml::parse(status.level).valueOr().child("sessionId").text);
    kit().twFacebookShare(waitingPost_);
  } else if (status.code == AndroidTWFacebook::kShareSuccess) {
    // A copy, because the handler removes itself.
    if (const Action handler = onShared_) handler();
  }
}
