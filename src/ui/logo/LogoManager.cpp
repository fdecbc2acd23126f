/*
 * Builds each logo as a PBitmapLoader through one helper, which joins the path and passes on the
 * position and the load callback.
 */
#include "ui/logo/LogoManager.h"

#include "core/StageArea.h"

namespace {

constexpr Point kLoadingLogo{-257, -345};
constexpr int kUpdateLogoWidth = 292;

Ref<PBitmapLoader> logo(const std::string& name, Point at = {}, Action onLoaded = nullptr) {
  return make<PBitmapLoader>("logo/" + name + ".png", at.x, at.y, true, std::move(onLoaded));
}

}  // namespace

Ref<PBitmapLoader> LogoManager::getLoading() {
  if (!loading_) loading_ = logo("loading", kLoadingLogo);
  return loading_;
}

Ref<PBitmapLoader> LogoManager::getServerList(Action callBack) { return logo("serverList", {}, std::move(callBack)); }

Ref<PBitmapLoader> LogoManager::getAssetsLoading() {
  // Worked out at each call, from the stage's top right corner with an x offset of -292.
  return logo("assetsLoading", StageArea::fromTopRight({-kUpdateLogoWidth, 0}));
}

Ref<PBitmapLoader> LogoManager::getForum() { return logo("forum"); }
