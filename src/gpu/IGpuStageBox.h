// Marks the GPU part of a scene: a container that GpuStageStart shows beneath the classic layers.
#pragma once

// A box also has a function `SSStart`, with parameters of its own choosing, that builds its content. It is called once,
// when the box has been added to the layer.
class IGpuStageBox {
 public:
  virtual ~IGpuStageBox() = default;
};
