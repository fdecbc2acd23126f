/*
 * Builds the frame once, with a box for the screen and a close button, and lets show fill it. The
 * login form and the server list report a record through `callFun`, while the two edit forms get
 * the host itself, because they close it on their own.
 */
#include "view/login/account/UserManagement.h"

#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "loadAssets/VersionLine.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/movie/PMovieClip.h"
#include "view/login/account/EditPassword.h"
#include "view/login/account/EditUser.h"
#include "view/login/account/Login.h"
#include "view/login/account/UserServerBG.h"
#include "view/login/serverList/ServerList.h"

namespace {

constexpr int kPetalRepeats = 10000;
constexpr int kCloseFromRight = 86;

}  // namespace

UserManagement::UserManagement() : RSprite(true) {
  add<PMovieClip>("assets/images/ui/Login/mc.swf", 0, 0, kPetalRepeats, nullptr, true);
  box_ = add<RSprite>(true);
  addVersionLine(*this);
  const StatePaths pictures{"assets/images/button/btn_close1_up.swf", "assets/images/button/btn_close2_up.swf"};
  closeButton_ =
      addAt<PSwfLoaderButton>(StageArea::fromTopRight({-kCloseFromRight, 10}), pictures, [this] { leave(); });
}

void UserManagement::show(std::string_view type, ServerHandler callFun, bool cancel, Action closeFun) {
  closeButton_->setVisible(cancel);
  onLeave_ = std::move(closeFun);
  if (type == kLogin) box_->add<Login>(callFun);
  if (type == kEditPassword) box_->add<EditPassword>(*this);
  if (type == kEditUser) box_->add<EditUser>(*this);
  if (type == kServerList) box_->add<ServerList>(callFun);

  if (background_) background_->discard();
  // The background depends on the type, so it is made anew for each call.
  background_ = make<UserServerBG>(type);
  // Index 0 puts it beneath the box and the close button, which the constructor has already added.
  addChildAt(background_, 0);
}

void UserManagement::leave() {
  close();
  onLeave_ ? onLeave_() : Screens::goHome();
}
