/*
 * The presence of the atlas is the readiness itself, so waiting callers are answered through one
 * event when it arrives.
 */
#include "gpu/texture/IMovie3D.h"

void IMovie3D::dispose() {
  forgetAtlas();
  Object::dispose();
}

Handle IMovie3D::isOkFun(Object& owner, Action action) {
  if (!isOK()) return owner.listen(*this, Events::kComplete, std::move(action), {.once = true});
  action();
  return {};
}

void IMovie3D::becomeReady(Ref<TextureAtlas> atlas, const Action& first) {
  atlas_ = std::move(atlas);
  first();
  // `first` may have dropped the atlas again, for instance by starting a new load.
  if (isOK()) emit(Events::kComplete);
}
