// A source of pictures and frames whose atlas arrives later.
#pragma once

#include "platform/base/Object.h"
#include "platform/texture/TextureAtlas.h"

class IMovie3D : public Object {
 public:
  void dispose() override;

  bool isOK() const { return static_cast<bool>(atlas_); }
  // Calls `action` now if the atlas is there, else when it is.
  Handle isOkFun(Object& owner, Action action);
  // Empty until the source is ready.
  const Ref<TextureAtlas>& textureAtls() const { return atlas_; }

 protected:
  void forgetAtlas() { atlas_.reset(); }
  // Takes the atlas, runs `first`, and then answers those who wait.
  void becomeReady(Ref<TextureAtlas> atlas, const Action& first);

 private:
  Ref<TextureAtlas> atlas_;
};
