/*
 * Builds the cover back to front, shade first and buttons last, then puts it on the top layer.
 */
#include "view/scene/formation/widgets/FormationCover.h"

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"
#include "view/scene/formation/FormationLook.h"
#include "view/scene/formation/FormationScene3D.h"

namespace {

constexpr double kShade = 0.7;
constexpr double kHeadBandWidth = 1024;
constexpr Point kTitleAt{20, 10};
// From the top right corner.
constexpr Point kCloseBackAt{-110, 0};
constexpr Point kCloseAt{-80, 6};

}  // namespace

FormationCover::FormationCover(const std::string& titleFrame) {
  const Point corner{GameManager::stageWidth, 0};
  add<Quad>(corner.x, GameManager::stageHeight, 0x000000)->setAlpha(kShade);
  // The band is stretched to the stage's width: on a stage 1280 wide the scale is 1.25.
  add<CImage3D>(formationPicture("bg_head.png"))->setScaleX(corner.x / kHeadBandWidth);
  addFrame(*this, corner + kCloseBackAt, "关闭按钮BG");
  addFrame(*this, kTitleAt, titleFrame);
  // Offsets from the corner have a negative x, so the button keeps its distance from the right
  // edge at any width.
  addButton(*this, corner + kCloseAt, "btn_alert_close", [this] { discard(); });
  FormationScene3D::current().topLayer().addChild(*this);
}
