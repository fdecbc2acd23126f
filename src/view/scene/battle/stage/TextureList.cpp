#include "view/scene/battle/stage/TextureList.h"

#include <algorithm>
#include <map>

#include "model/battle/InfoPKBattleData.h"
#include "model/battle/PetInfo.h"
#include "platform/base/Log.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/display/BitmapData.h"
#include "platform/render/RenderAhead.h"
#include "platform/texture/TextureAtlas.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/loaders/queue/CLoadPNGAndXML.h"

namespace TextureList {
namespace {

struct Source {
  const char* key;
  const char* stem;
  double scale = 1;
};

constexpr Source kSources[] = {
    {kHit, "assets/images/battle/effect/battleEffect"},
    {kSkillHit, "assets/images/battle/effect/battleSkillAttackEffect"},
    {kGathering, "assets/images/battle/effect/battleJuqiEffect", 0.5},
    {kPetPotential, "assets/images/battle/effect/qianzhiPetEffect"},
    {kUi, "assets/images/battle/ui/1"},
    {kGuard, "assets/images/effects/pk/pkyuanh"},
};

using Atlases = std::map<std::string_view, Ref<TextureAtlas>>;
Atlases& atlases() { return singleton<Atlases>(); }

void build(const CLoadPNGAndXML& files) {
  for (const auto& [key, stem, scale] : kSources) {
    const auto sheet = files.getPNG(key);
    if (!sheet) continue;
    const XmlElement* regions = files.getXML(key);
    atlases()[key] = make<TextureAtlas>(make<Texture>(sheet, scale), regions ? *regions : XmlElement());
    PSwfToBitmapData::reloadFromSource(sheet);
    RenderAhead::add(sheet);
  }
}

bool anyAction(const InfoPKBattleData& report, bool (*wanted)(const InfoBattleSkillInfo&)) {
  for (const InfoBattleData& bout : report.battleData) {
    for (const InfoBattleData::SmallRound& round : bout.roundList) {
      for (const InfoRoundData& group : round) {
        if (std::ranges::any_of(group.skillList, wanted)) return true;
      }
    }
  }
  return false;
}

}  // namespace

bool isShown(std::string_view key, const InfoPKBattleData& report) {
  if (key == kGuard) return anyAction(report, [](const InfoBattleSkillInfo& action) { return action.yuanhu; });
  if (key == kGathering) {
    return std::ranges::any_of(report.battleData, [](const InfoBattleData& bout) {
      return bout.leftNpcInfo.specialBuff == 1 || bout.rightNpcInfo.specialBuff == 1;
    });
  }
  if (key == kPetPotential) {
    for (const auto& side : {report.loadData.leftPetInfo, report.loadData.rightPetInfo}) {
      if (std::ranges::any_of(side, [](const Ref<PetInfo>& pet) { return pet && pet->Tb && pet->extra_hp > 0; })) {
        return true;
      }
    }
    return false;
  }
  return true;
}

void load(Object& owner, const InfoPKBattleData& report, Action done) {
  const auto queue = owner.keep(make<CLoadPNGAndXML>([done = std::move(done)](CLoadPNGAndXML& files) {
    build(files);
    done();
  }));
  for (const Source& source : kSources) {
    if (!isShown(source.key, report)) continue;
    queue->addPNG(source.key, concat(source.stem, ".png"));
    queue->addXML(source.key, concat(source.stem, ".xml"));
  }
  queue->load();
}

void clear() { atlases().clear(); }

Ref<Texture> getManagerTexture(std::string_view key, std::string_view name) {
  if (!atlases().contains(key)) return nullptr;
  const auto texture = atlases()[key]->texture(name);
  if (!texture) Log::problem(Problem::MissingAsset, concat("sheet region ", name));
  return texture;
}

std::vector<Ref<Texture>> frames(std::string_view key, std::string_view prefix) {
  if (!atlases().contains(key)) return {};
  return atlases()[key]->textures(prefix);
}

}  // namespace TextureList
