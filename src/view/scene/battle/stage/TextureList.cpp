#include "view/scene/battle/stage/TextureList.h"

#include <map>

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

}  // namespace

void load(Object& owner, Action done) {
  const auto queue = owner.keep(make<CLoadPNGAndXML>([done = std::move(done)](CLoadPNGAndXML& files) {
    build(files);
    done();
  }));
  for (const Source& source : kSources) {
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
