// The idle and run frames of a character, from its fighter archive. Several figures may share one source.
#pragma once

#include "core/AdaptiveHandler.h"
#include "gpu/texture/IMovie3D.h"

class LoadPlayer3D : public IMovie3D {
 public:
  using Handler = AdaptiveHandler<void(LoadPlayer3D&), Takes<0>, Takes<>>;

  static constexpr int kFallbackFigure = 9999999;

  // The handler runs as a later turn, also when the archive is of no use; there is then no atlas.
  explicit LoadPlayer3D(int id, Handler onDone = {}) : id_(id), onDone_(std::move(onDone)) {}

  void load();
  // The figure that was loaded: the fallback when the store lacks the one asked for.
  int id() const { return id_; }

  static std::string archivePath(int id);

 private:
  int id_;
  Handler onDone_;
  UniqueHandle decode_;
};
