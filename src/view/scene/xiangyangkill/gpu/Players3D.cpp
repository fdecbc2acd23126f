/*
 * Puts a wave of up to four enemies, or the boss, into the box it is given, with the figures on
 * one layer and the names on another. Figures are made on first use; after that they are hidden,
 * refilled and shown again as waves and the boss take turns. The names of a wave are drawn as one
 * text with a line for each enemy, and drawn again only when that text changes.
 */
#include "view/scene/xiangyangkill/gpu/Players3D.h"

#include <cmath>

#include "gpu/base/CSprite3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/movie/Movie3D.h"
#include "gpu/texture/CTextTextures.h"
#include "gpu/texture/CTextureAtlas.h"
#include "view/scene/xiangyangkill/gpu/Player3D.h"

namespace xiangyangkill {

namespace {

constexpr Point kEnemyPlaces[Players3D::kEnemies] = {{341, 164}, {918, 164}, {519, 218}, {754, 218}};
constexpr Point kBossPlace{651, 164};
constexpr Point kHurtBy{-172, 64};
constexpr double kNameY = 5;
// Room that a name keeps from each end of its figure's plate.
constexpr double kNameMargin = 6;
constexpr int kHurtFps = 12;

}  // namespace

Players3D::Players3D(CSprite3D& box) {
  // The order of these adds sets the depth: the names lie over the figures, and the hurt animation
  // over both.
  const auto figures = box.add<CSprite3D>(true);
  const auto names = box.add<CSprite3D>(false);
  figures_ = figures;
  names_ = names;
  hurt_ = box.add<Movie3D>(getTexture("hurt"), kHurtFps);
  hurt_->setMouseEnabled(false);
  hurt_->setVisible(false);
  listen(hurt_, Movie3D::kOver, [this] {
    hurt_->pause();
    hurt_->setVisible(false);
  });
}

Ref<CTextureAtlas> Players3D::getTexture(const std::string& name) {
  // Indexing adds an empty entry for a new name, and the reference lets the next line fill it in
  // place.
  auto& atlas = atlases_[name];
  if (!atlas) atlas = CTextureAtlas::open(*this, kFolder + name);
  return atlas;
}

void Players3D::addNPC(const Value& list) {
  if (list.size() > 1) return addWave(list);
  addBoss(list[0]);
}

void Players3D::addWave(const Value& list) {
  const auto figures = figures_.lock();
  const auto names = names_.lock();
  if (!figures || !names) return;
  if (boss_) boss_->hide();
  const bool first = !enemies_[0];
  if (first) {
    // All four figures are made at once, even for a shorter wave, so the loops below need no null
    // check.
    for (auto& enemy : enemies_) enemy = figures->add<Player3D>(*this);
  }
  std::string text;
  const int shown = std::min<int>(kEnemies, static_cast<int>(list.size()));
  for (int i = 0; i < shown; ++i) {
    const auto& enemy = enemies_[i];
    enemy->txtName(false);
    enemy->setPosition(kEnemyPlaces[i]);
    enemy->update(list[i]);
    // Line i of the text must belong to enemy i, because its name image is fetched by the same
    // index.
    text += (i > 0 ? "\n" : "") + enemy->pname();
  }
  const bool changed = !nameTexture_ || nameTexture_->htmlText != text;
  if (changed) {
    if (nameTexture_) nameTexture_->dispose();
    // A name longer than the plate is fitted to it, rather than run past its ends or the screen's.
    nameTexture_ = make<CTextTextures>(text, true, Player3D::kWidth - 2 * kNameMargin);
    nameTexture_->loadTexture();
  }
  for (int i = 0; i < kEnemies; ++i) {
    auto& image = nameImages_[i];
    if (!image) {
      image = names->add<CImageTextture3D>(nameTexture_->getTexture(i));
    } else if (changed) {
      image->showTexture(nameTexture_->getTexture(i));
    }
    // Centres the name on the plate in whole pixels: an image 101 wide at the first place gets x =
    // 341 + floor(41 / 2) = 361 and y = 164 + 5 = 169.
    image->setPosition(kEnemyPlaces[i].x + std::floor((Player3D::kWidth - image->width()) / 2),
                       kEnemyPlaces[i].y + kNameY);
    if (!enemies_[i]->TextNameImage) enemies_[i]->TextNameImage = image;
    // A place that this wave leaves empty shows neither a figure nor a name.
    if (i >= shown) {
      enemies_[i]->hide();
    } else if (enemies_[i]->nowHp() > 0) {
      enemies_[i]->show();
    }
  }
}

void Players3D::addBoss(const Value& record) {
  const auto figures = figures_.lock();
  // A null record leaves the wave on show as it is.
  if (!figures || record.isNull()) return;
  for (const auto& enemy : enemies_) {
    if (enemy) enemy->hide();
  }
  if (!boss_) boss_ = figures->add<Player3D>(*this);
  boss_->show();
  boss_->txtName(true);
  boss_->setPosition(kBossPlace);
  boss_->update(record);
}

void Players3D::startMovieHurt(Player3D& figure) {
  // There is one animation for all figures, so a new hit takes it away from the figure hit before.
  hurt_->setVisible(true);
  hurt_->setPosition(figure.x() + kHurtBy.x, figure.y() + kHurtBy.y);
  hurt_->stop();
  hurt_->play();
}

void Players3D::disponse() {
  for (auto& [name, atlas] : atlases_) atlas->dispose();
  atlases_.clear();
  if (nameTexture_) nameTexture_->dispose();
  nameTexture_ = nullptr;
}

void Players3D::dispose() {
  disponse();
  Object::dispose();
  hurt_ = nullptr;
  enemies_ = {};
  boss_ = nullptr;
  nameImages_ = {};
}

}  // namespace xiangyangkill
