/*
 * Covers the stage with a shade, a centred picture and a prompt, then removes itself on the first
 * touch end and runs the caller's action.
 */
#include "view/scene/assassination/HelpPanel3D.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "gpu/base/Compose.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/display/InputEvents.h"
#include "view/scene/assassination/AssassinationScene3D.h"

namespace assassination {
namespace {

constexpr uint32_t kTapText = 1047;
constexpr double kPictureWidth = 923, kPictureHeight = 400, kTextAboveBottom = 40;

}  // namespace

HelpPanel3D::HelpPanel3D(Action onClose) : CSprite3D(true) {
  const double width = GameManager::stageWidth, height = GameManager::stageHeight;
  const auto shade = add<CImageTextture3D>(AssassinationScene3D::txtureAtals->texture("遮罩"), true);
  shade->setSize(width, height);
  shade->setAlpha(0.6);
  add<CImage3DCache>("assets/images/ui/assassination/help.png")
      ->setPosition(std::floor((width - kPictureWidth) / 2), std::floor((height - kPictureHeight) / 2));
  const auto text = addText(*this, {}, Lan::t(kTapText), {.color = 0x10FEC4, .size = 26, .bold = true});
  // The text has to exist before it is placed, since its measured size centres it.
  text->setPosition(std::floor((width - text->textWidth()) / 2), height - kTextAboveBottom - text->textHeight());
  listen(*this, Touch::kEnded, [this, onClose = std::move(onClose)] {
    // The local copy keeps the action callable even if discard frees this listener and its
    // captures.
    const Action close = onClose;
    discard();
    if (close) close();
  });
}

}  // namespace assassination
