/*
 * Loads the city's picture in a chain, backdrop, then foreground, then atlas, and only at its end
 * does build() place the bust, the name plate and the bubble. build() closes with the city's
 * initServer(), so whatever that leads to finds the bubble already in place. Once dispose() has
 * dropped the references, say() does nothing.
 */
#include "view/scene/celebrity/CelebrityCityScene3D.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "gpu/image/CImage3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/texture/Image.h"
#include "view/scene/celebrity/CelebrityCityScene.h"

namespace {

constexpr char kBackdrop[] = "assets/images/ui/celebrityHouse/bg";
constexpr char kForeground[] = "assets/images/ui/celebrityHouse/bg_1";
constexpr char kAtlas[] = "assets/images/ui/celebrityHouse/3";
constexpr double kBustAboveForeground = 290;
// The least y of the bust: a foreground at y 500 gives 500 - 290 = 210, but one at y 400 would
// give 110, and 130 is taken instead.
constexpr double kHighestTop = 130;
constexpr Point kPlateAt{95, 250};
constexpr Point kBubbleAt{240, 10};
constexpr Point kTalkAt{245, 20};
constexpr double kTalkWidth = 200;
constexpr double kTalkHeight = 100;  // Within the bubble's lower edge, at the bubble's scale.
constexpr double kBubbleScale = 0.9;
constexpr uint32_t kFirstTalk = 41144;

constexpr int kNameSize = 26;
constexpr double kNameMargin = 12;

}  // namespace

void CelebrityCityScene3D::SSStart() {
  TextureCacheManager::getInstance().creation(1024, 1024);
  backdrop_ = add<CImage3D>(
      kBackdrop, 0, 0,
      [this](CImage3D& picture) {
        // The larger ratio fills the stage both ways and lets the other side run over: a picture
        // of 800 by 600 on a stage of 1000 by 600 gives 1.25 and 1, and becomes 1000 by 750.
        picture.setScale(
            std::max(GameManager::stageWidth / picture.width(), GameManager::stageHeight / picture.height()));
        foreground_ = add<CImage3D>(kForeground, 0, 0, [this](CImage3D& front) {
          // Width divided by scale is the backdrop's own width, so the foreground stretches
          // sideways in proportion to that picture; the 1.0 keeps the divisor above zero.
          front.setScaleX(GameManager::stageWidth / std::max(1.0, backdrop_->width() / backdrop_->scaleX()));
          front.setPosition((GameManager::stageWidth - front.width()) / 2, GameManager::stageHeight - front.height());
          atlas_ = CTextureAtlas::open(*this, kAtlas, [this] { build(); }, true);
        });
        foreground_->setMouseEnabled(false);
      },
      BlendMode::None);
  backdrop_->setMouseEnabled(false);
}

void CelebrityCityScene3D::build() {
  const auto& celebrity = CelebrityCityScene::getInstance().celebrity();
  if (!celebrity) return;
  // On a short screen the bust would rise into the relation strip.
  const double top = std::max(kHighestTop, foreground_->y() - kBustAboveForeground);
  bustLayer_ = make<CSprite3D>(false);
  // Taking the foreground's index puts the bust beneath it, so the foreground covers the bust
  // where they overlap; plate and bubble are added later and lie above both.
  addChildAt(bustLayer_, childIndex(foreground_));
  bustLayer_->setPosition(0, top);
  bustLayer_->add<CImage3D>(celebrity->npcTb->busts())->setMouseEnabled(false);
  const auto plate = add<CImageLayer>(atlas_->texture("txt_bg"));
  plate->setPosition(kPlateAt.x, top + kPlateAt.y);
  plate->setMouseEnabled(false);
  const auto name = add<CText3D>(celebrity->npcTb->name(), RTools::getTipsTFColor(celebrity->colors), kNameSize, true);
  // A long title and name is shrunk to stay on its plate rather than run past its end.
  const double room = plate->width() - 2 * kNameMargin;
  // On a plate 200 wide the margins leave 176, so a name 220 wide is scaled by 0.8.
  const double scale = name->textWidth() > room ? room / name->textWidth() : 1.0;
  name->setScale(scale);
  // textWidth() is used as the unscaled width, hence the factor. The last term lowers a shrunk
  // name by half the height it lost: 26 * 0.2 / 2 = 2.6 at scale 0.8.
  name->setPosition(plate->x() + (plate->width() - name->textWidth() * scale) / 2,
                    plate->y() + 5 + kNameSize * (1 - scale) / 2);
  name->setMouseEnabled(false);
  img = add<CSprite3D>(false);
  img->setPosition(kBubbleAt.x, top + kBubbleAt.y);
  img->add<CImageLayer>(atlas_->texture("rect"))->setMouseEnabled(false);
  img->setScale(kBubbleScale);
  // The least size is divided by the bubble's scale because npc_txt is scaled by it below: the
  // product comes out at kReadableSize again.
  const auto field = RTextField::label({}, "",
                                       {.color = 0x000000,
                                        .size = 22,
                                        .bold = true,
                                        .width = kTalkWidth,
                                        .wrap = true,
                                        .height = kTalkHeight,
                                        .least = TextField::kReadableSize / kBubbleScale});
  npc_txt = add<CText3D>(Lan::t(kFirstTalk), field);
  // The talk is a child of the scene and not of img, so it needs its own position and scale, and
  // say() has to show both.
  npc_txt->setPosition(kTalkAt.x, top + kTalkAt.y);
  npc_txt->setScale(kBubbleScale);
  npc_txt->setMouseEnabled(false);
  CelebrityCityScene::getInstance().initServer();
}

void CelebrityCityScene3D::say(const std::string& text) {
  // A text that comes before build() is dropped, not kept for later.
  if (!npc_txt) return;
  npc_txt->setHtmlText(text);
  npc_txt->setVisible(true);
  img->setVisible(true);
}

void CelebrityCityScene3D::dispose() {
  CSprite3D::dispose();
  atlas_ = nullptr;
  npc_txt = nullptr;
  img = nullptr;
  backdrop_ = foreground_ = nullptr;
  bustLayer_ = nullptr;
}
