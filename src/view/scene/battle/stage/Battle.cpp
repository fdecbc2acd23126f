#include "view/scene/battle/stage/Battle.h"

#include <algorithm>
#include <memory>

#include "core/GameManager.h"
#include "gpu/figure/LoadPet3D.h"
#include "model/battle/InfoPKBattleData.h"
#include "model/battle/PetInfo.h"
#include "model/tb/pet/PetTb.h"
#include "model/tb/skill/SkillTb.h"
#include "model/tb/skill/XinfaTb.h"
#include "platform/render/RenderAhead.h"
#include "ui/loaders/PSwfToBitmapData.h"
#include "ui/loaders/cache/CCache.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/fighter/Pet.h"
#include "view/scene/battle/fighter/Player.h"
#include "view/scene/battle/fighter/PlayerLoad.h"
#include "view/scene/battle/stage/BattleBgPanel.h"
#include "view/scene/battle/stage/BoutPlayer.h"
#include "view/scene/battle/stage/SkillMove.h"
#include "view/scene/battle/stage/Utils.h"

namespace {

constexpr int kSceneryHeight = 680;  // It stands on the bottom of the screen.
constexpr int kFighterX[] = {800, 1200};
constexpr int kPetOffset[] = {-190, 190};
constexpr int kPetLeash = 200;
constexpr int kConsecutiveWordWidth = 321;
constexpr int kConsecutiveWordY = 200;
// Bouts after the current one whose fighters are read before they begin.
constexpr size_t kBoutsAhead = 1;

}  // namespace

Battle::Battle() : CSprite3D(false) {}

Battle::~Battle() = default;

void Battle::start(NowPKBattleScene& scene) {
  scene_ = &scene;
  setX(GameManager::offsetX);
  const Point scenery(0, GameManager::windowsHeight - kSceneryHeight);
  fighterLayer_ = make<Sprite>();
  background_ = addAt<BattleBgPanel>(scenery, scene.battleInfo()->loadData, fighterLayer_);
  addChild(fighterLayer_, scenery);
  shadowLayer_ = fighterLayer_->add<Sprite>();
  skillEffects_ = fighterLayer_->add<SkillMove>();
  floatBox_ = add<Sprite>();
  animations_ = keep(make<PlayerLoad>([this] { loadOK(); }));
}

void Battle::dispose() {
  if (const auto player = std::exchange(boutPlayer_, nullptr)) player->dispose();
  CSprite3D::dispose();
  Utils::disposePlay();
  bout_ = nullptr;
  background_.reset();
  fighterLayer_ = shadowLayer_ = floatBox_ = nullptr;
  skillEffects_.reset();
  animations_.reset();
  fighters_ = {};
  pets_ = {};
  for (const auto& [id, sheet] : std::exchange(petSheets_, {})) sheet->dispose();
  if (const auto icons = std::exchange(iconsAhead_, nullptr)) icons->dispose();
}

Ref<InfoNPCData> Battle::record(int side) const { return scene_->battleInfo()->recordOf(bout_->fighter(side)); }

std::vector<Ref<InfoNPCData>> Battle::fightersRead(const InfoPKBattleData& report, int boutIndex) {
  // Had the first bout read every bout's fighters, a long fight's would all be held at once.
  std::vector<Ref<InfoNPCData>> fighters;
  const auto first = static_cast<size_t>(std::max(boutIndex, 0));
  for (size_t next = first; next < std::min(report.battleData.size(), first + kBoutsAhead + 1); ++next) {
    for (const int side : {0, 1}) fighters.push_back(report.recordOf(report.battleData[next].fighter(side)));
  }
  return fighters;
}

void Battle::round(int boutIndex) {
  if (const auto player = std::exchange(boutPlayer_, nullptr)) player->dispose();
  bout_ = &scene_->battleInfo()->battleData.at(boutIndex);
  clearFloaters();
  comingFighters_ = fightersRead(*scene_->battleInfo(), boutIndex);
  std::vector<std::string> names;
  SkillMove::Skills later;
  for (const auto& fighter : comingFighters_) {
    if (std::ranges::count(names, fighter->actionName) == 0) names.push_back(fighter->actionName);
    std::ranges::copy(fighter->skillList, std::back_inserter(later));
  }
  skillEffects_->update(record(0)->skillList, record(1)->skillList, later);
  animations_->clearUpIconID(names);
  // The first bout is the one under the loading screen. A bout begins once its own fighters are read.
  animations_->load(boutIndex == 0, {record(0)->actionName, record(1)->actionName});
}

const Ref<LoadPet3D>& Battle::petSheet(int figure) {
  Ref<LoadPet3D>& sheet = petSheets_[figure];
  if (sheet) return sheet;
  sheet = make<LoadPet3D>(figure);
  sheet->isOkFun(*sheet, [sheet = sheet.get()] {
    const Ref<BitmapData>& pixels = sheet->textureAtls()->sheet()->bitmapData();
    PSwfToBitmapData::reloadFromSource(pixels);
    RenderAhead::add(pixels);
  });
  sheet->load();
  return sheet;
}

// Once a bout has begun, what the next ones show of their fighters besides their animations: their pets, which load
// their own sheets, and the icons of the status display, so that they are decoded and filled before those bouts begin.
// Read any earlier, they would hold the first bout up.
void Battle::readAhead() {
  const InfoLoadData& loadData = scene_->battleInfo()->loadData;
  std::map<int, Ref<LoadPet3D>> sheets;
  const auto icons = make<Object>();
  const auto fill = [](const Ref<BitmapData>& pixels) {
    if (pixels) RenderAhead::add(pixels);
  };
  for (const auto& fighter : comingFighters_) {
    if (const Ref<PetInfo> pet = loadData.petOf(*fighter); pet && pet->Tb) {
      sheets[pet->Tb->pet_action] = petSheet(pet->Tb->pet_action);
    }
    for (const auto& skill : fighter->skillList) {
      if (skill) CCache::cache().use(*icons, skill->icon_url(), fill);
    }
    if (fighter->xinfa) CCache::cache().use(*icons, fighter->xinfa->icon_url(), fill);
  }
  for (const auto& [id, sheet] : petSheets_) {
    if (!sheets.contains(id)) sheet->dispose();
  }
  petSheets_ = std::move(sheets);
  // The icons that stay are held by the new uses before the old ones end.
  if (const auto old = std::exchange(iconsAhead_, icons)) old->dispose();
}

// Skill effects and the fighters' blows show only once blows fall, and the largest of what the next bouts show, their
// fighters' animations and skill effects, later still: decoded as the loading screen lifts, or behind it, their pages
// would be filled within the first bout's opening, though its banners, buffs and pets' potential show for seconds
// first.
void Battle::readForFighting(Action ready) {
  const auto missing = std::make_shared<int>(2);
  const auto oneThere = [missing, ready = std::move(ready)] {
    if (--*missing == 0) ready();
  };
  skillEffects_->decode(oneThere);
  animations_->readTheRest(oneThere);
}

void Battle::clearFloaters() {
  Utils::dispose();
  floatBox_->discardChildren();
  for (const auto& child : std::vector(fighterLayer_->children())) {
    const bool stays = child == shadowLayer_ || child == skillEffects_ || child.as<Player>() || child.as<Pet>();
    if (!stays) child->discard();
  }
}

void Battle::loadOK() {
  for (const int side : {1, 0}) {
    placeFighter(side);
    placePet(side);
  }
  for (const int side : {1, 0}) fighterLayer_->addChild(fighters_[side]);
  skillEffects_->bringToFront();
  background_->revXY();
  boutPlayer_ = make<BoutPlayer>(
      *scene_, *bout_,
      BoutScenery{{fighters_[0].get(), fighters_[1].get()}, *fighterLayer_, *floatBox_, *skillEffects_, *background_});
}

void Battle::placeFighter(int side) {
  Ref<Player>& sprite = fighters_[side];
  if (!sprite) {
    sprite = make<Player>(side == 0, shadowLayer_);
    listen(sprite, Player::kLookAt, [this](double x) { background_->cameraX(x); });
  }
  sprite->update(animations_->getTextureAtlas(record(side)->actionName));
  sprite->setX(kFighterX[side]);
}

void Battle::placePet(int side) {
  const Ref<PetInfo> info = scene_->battleInfo()->loadData.petOf(*record(side));
  const bool shown = info && info->Tb;
  Ref<Pet>& pet = pets_[side];
  if (pet && !(shown && pet->iconID() == info->Tb->pet_action)) std::exchange(pet, nullptr)->discard();
  if (!shown) return;
  const int iconId = info->Tb->pet_action;

  if (pet) {
    pet->update(info);
    pet->setX(toInt(pet->x()));
  } else {
    pet = make<Pet>(info, side == 0, petSheet(iconId));
    pet->setX(kFighterX[side] + kPetOffset[side]);
  }
  pet->follow(fighters_[side], kPetLeash);
  fighterLayer_->addChild(pet);
}

bool Battle::isOK() const { return boutPlayer_ && background_->isOK() && skillEffects_->isRead(); }

bool Battle::showUseBuff() {
  bool shown = false;
  for (const int side : {0, 1}) {
    if (bout_->fighter(side).specialBuff != 1) continue;
    std::vector<std::string> icons;
    for (const InfoBuffData& buff : record(side)->specialBuff) {
      icons.push_back(scene_->battleInfo()->loadData.getBuffIcon(buff.id));
    }
    fighters_[side]->playEffact(Player::Effect::Gathering);
    Utils::showUseSkill(*floatBox_, icons, side == 0);
    shown = true;
  }
  return shown;
}

bool Battle::showPetQianzhi() {
  bool shown = false;
  for (const int side : {0, 1}) {
    if (!pets_[side] || pets_[side]->getPetInfo().extra_hp <= 0 || !bout_->fighter(side).isNew) continue;
    pets_[side]->playEffactQianzhi(
        boutPlayer_->guard([this, side] { scene_->emit(NowPKBattleScene::EVENT_PET_QIANZHI, side == 0); }));
    shown = true;
  }
  return shown;
}

void Battle::PlayRound(const InfoRoundData& group, bool last, Action done) {
  boutPlayer_->play(group, last, std::move(done));
}

void Battle::lianxugongji() {
  const int x = (GameManager::windowsWidth - kConsecutiveWordWidth) / 2;
  Utils::specialsEffect(*floatBox_, HurtType::Consecutive, {x, kConsecutiveWordY});
}

void Battle::stopMovie() {
  if (boutPlayer_) boutPlayer_->dispose();
  skillEffects_->stopMovie();
  for (const auto& sprite : fighters_) {
    if (sprite) sprite->stopMovie();
  }
}

void Battle::showWin(bool leftWins) {
  if (!fighters_[0] || !fighters_[1]) return;
  // Before its fighting, a bout's fighters have only their standing.
  animations_->readTheRest(guard([this, leftWins] {
    if (!fighters_[0] || !fighters_[1]) return;
    fighters_[leftWins ? 0 : 1]->play(Player::Motion::Victory);
    fighters_[leftWins ? 1 : 0]->play(Player::Motion::Die);
  }));
}
