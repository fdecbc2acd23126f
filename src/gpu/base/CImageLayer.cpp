/*
 * Swaps an image's texture, with the shared placeholder standing in for null, and refits the
 * image's size.
 */
#include "gpu/base/CImageLayer.h"

#include "gpu/GpuStageStart.h"

void CImageLayer::showTexture(Ref<Texture> texture) {
  setTexture(texture ? texture : GpuStageStart::defaultTexture());
  readjustSize();
}
