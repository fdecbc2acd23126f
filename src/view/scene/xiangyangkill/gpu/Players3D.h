// The enemies and the boss of the Xiangyang defence: four enemy figures at their places and one boss, their names in
// one shared texture, one hurt animation for all, and one atlas for each kind of figure.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Value.h"

class CImageTextture3D;
class CSprite3D;
class CTextTextures;
class CTextureAtlas;
class Movie3D;

namespace xiangyangkill {

class Player3D;

class Players3D : public Object {
 public:
  static constexpr int kEnemies = 4;
  static constexpr char kFolder[] = "assets/images/ui/xiangyangkill/";

  explicit Players3D(CSprite3D& box);

  // A wave of enemies, or a list of one entry: the boss.
  void addNPC(const Value& list);
  // Loaded on the first request, and kept until the layer goes.
  Ref<CTextureAtlas> getTexture(const std::string& name);
  void startMovieHurt(Player3D& figure);
  void disponse();
  void dispose() override;

  const std::array<Ref<Player3D>, kEnemies>& enemies() const { return enemies_; }
  const Ref<Player3D>& boss() const { return boss_; }

 private:
  void addWave(const Value& list);
  void addBoss(const Value& record);

  Weak<CSprite3D> figures_;
  Weak<CSprite3D> names_;
  Ref<Movie3D> hurt_;
  std::array<Ref<Player3D>, kEnemies> enemies_;
  Ref<Player3D> boss_;
  Ref<CTextTextures> nameTexture_;
  std::array<Ref<CImageTextture3D>, kEnemies> nameImages_;
  std::map<std::string, Ref<CTextureAtlas>> atlases_;
};

}  // namespace xiangyangkill
