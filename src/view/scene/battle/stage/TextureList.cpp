/*
 * Loads the battle's atlases in two stages and hands out their textures by key. `load` decodes the
 * sheets needed early and only reads the bytes of those marked `fighting`; `loadFighting` decodes
 * these later, once, however many callers ask. Both stages end in `build`, which fills the one map
 * that the lookups use. The state lives in two singletons, so it serves one play at a time: `load`
 * has to finish before `loadFighting`, and `clear` empties both.
 */
#include "view/scene/battle/stage/TextureList.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "core/assets/AssetReader.h"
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

// `key` names the atlas in the queue, in the map and for callers; `stem` is the path that the
// picture and its regions share.
struct Source {
  const char* key;
  const char* stem;
  double scale = 1;
  bool fighting = false;  // Shown only once blows fall.
};

constexpr Source kSources[] = {
    {kHit, "assets/images/battle/effect/battleEffect", 1, true},
    {kSkillHit, "assets/images/battle/effect/battleSkillAttackEffect", 1, true},
    {kGathering, "assets/images/battle/effect/battleJuqiEffect", 0.5},
    {kPetPotential, "assets/images/battle/effect/qianzhiPetEffect"},
    {kUi, "assets/images/battle/ui/1"},
    {kGuard, "assets/images/effects/pk/pkyuanh"},
};

using Atlases = std::map<std::string_view, Ref<TextureAtlas>>;
// The keys are views of the constant arrays named in `kSources`, so they outlast the map.
Atlases& atlases() { return singleton<Atlases>(); }

std::string pictureOf(const Source& source) { return concat(source.stem, ".png"); }
std::string regionsOf(const Source& source) { return concat(source.stem, ".xml"); }

// Decoded behind the loading screen, the fighting's sheets held it up, though the bout's banners, buffs and pets'
// potential show for seconds before the first blow.
struct FightingFiles {
  struct File {
    const Source* source;
    Bytes picture, regions;
  };
  std::vector<File> files;
  bool decoding = false;
  bool decoded = false;
  std::vector<Action> waiting;
};
FightingFiles& fightingFiles() { return singleton<FightingFiles>(); }

// Serves both queues: it goes over all sources and skips those for which its queue has no picture.
void build(const CLoadPNGAndXML& files) {
  for (const Source& source : kSources) {
    const auto sheet = files.getPNG(source.key);
    if (!sheet) continue;
    const XmlElement* regions = files.getXML(source.key);
    atlases()[source.key] = make<TextureAtlas>(make<Texture>(sheet, source.scale), regions ? *regions : XmlElement());
    PSwfToBitmapData::reloadFromSource(sheet);
    RenderAhead::add(sheet);
  }
}

void fightingDecoded() {
  FightingFiles& state = fightingFiles();
  state.decoding = false;
  state.decoded = true;
  // Taken out of the state first, as a callback may change the list. `decoded` is already set, so
  // a `loadFighting` called from one of them runs its `done` at once.
  for (const Action& waiting : std::exchange(state.waiting, {})) waiting();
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
  // Any other key, known or not, counts as shown.
  return true;
}

void load(Object& owner, const InfoPKBattleData& report, Action done) {
  // Starts at one for the queue and grows by one for each file read apart from it: with the two
  // blow atlases 1 + 2 + 2 = 5. The queue loads last, so even reads that finish at once cannot
  // bring it to zero early.
  const auto left = std::make_shared<int>(1);
  const auto oneDone = [left, done = std::move(done)] {
    if (--*left == 0) done();
  };
  const auto queue = owner.keep(make<CLoadPNGAndXML>([oneDone](CLoadPNGAndXML& files) {
    build(files);
    oneDone();
  }));
  FightingFiles& later = fightingFiles();
  // Drops the bytes and the waiting callbacks of the play before, and lets `loadFighting` decode
  // anew.
  later = {};
  for (const Source& source : kSources) {
    if (!isShown(source.key, report)) continue;
    if (!source.fighting) {
      queue->addPNG(source.key, pictureOf(source));
      queue->addXML(source.key, regionsOf(source));
      continue;
    }
    // An index, not a reference, as a later `push_back` may move the files while reads are under
    // way.
    const std::size_t index = later.files.size();
    later.files.push_back({&source, {}, {}});
    *left += 2;
    for (const bool picture : {true, false}) {
      AssetReader::read(owner, picture ? pictureOf(source) : regionsOf(source),
                        picture ? AssetReader::kImage : AssetReader::kUnchanged,
                        [index, picture, oneDone](std::optional<Bytes> bytes) {
                          FightingFiles::File& file = fightingFiles().files.at(index);
                          if (bytes) (picture ? file.picture : file.regions) = std::move(*bytes);
                          oneDone();
                        });
    }
  }
  queue->load();
}

void loadFighting(Object& owner, Action done) {
  FightingFiles& state = fightingFiles();
  if (state.decoded) return done();
  // Queued before the check below, so that a call made during decoding just waits for the run in
  // progress.
  state.waiting.push_back(std::move(done));
  if (std::exchange(state.decoding, true)) return;
  const auto queue = owner.keep(make<CLoadPNGAndXML>([](CLoadPNGAndXML& files) {
    build(files);
    fightingDecoded();
  }));
  bool any = false;
  for (FightingFiles::File& file : state.files) {
    if (file.picture.empty()) continue;  // Not there: the blows show without it.
    // The bytes move out of the state, which would otherwise hold them until the next `load` or
    // `clear`.
    queue->addPNG(file.source->key, pictureOf(*file.source), std::exchange(file.picture, {}));
    queue->addXML(file.source->key, regionsOf(*file.source), std::exchange(file.regions, {}));
    any = true;
  }
  // No picture was read: whoever waits is still called, this caller included.
  if (!any) return fightingDecoded();
  queue->load();
}

void clear() {
  atlases().clear();
  fightingFiles() = {};
}

Ref<Texture> getManagerTexture(std::string_view key, std::string_view name) {
  // Checked first because `operator[]` would insert an empty entry, which would then pass for a
  // loaded atlas. Only a missing region is logged, as `load` leaves out atlases that the report
  // does not show.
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
