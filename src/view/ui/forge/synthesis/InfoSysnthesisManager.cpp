/*
 * Keeps the blueprints and materials the server has reported, and brings them up to date with each
 * answer. load() fetches them and take() fills the two maps. feed(), sell() and craft() only send
 * a request; the matching apply method changes the data when the answer comes, then raises
 * EVENT_CHANGED so that views can redraw. New pieces from feeding and selling go on to equipment_.
 */
#include "view/ui/forge/synthesis/InfoSysnthesisManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/Heartbeat.h"
#include "model/Wallet.h"
#include "model/item/InfoForgeMatter.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/DaZaoTb.h"
#include "platform/data/Numbers.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "view/ui/forge/InfoForgeManager.h"

namespace {

constexpr uint32_t kCrafted = 22019, kSold = 22020;

void announceCrafted(const InfoSynthesisItem& blueprint) {
  RAlert::floatMsg(Lan::t(kCrafted, blueprint.matterTb->name()));
  if (GameManager::heartbeat) GameManager::heartbeat->statr();  // Its answer brings the badges.
}

}  // namespace

InfoSysnthesisManager::InfoSysnthesisManager(Ref<InfoForgeManager> equipment) : equipment_(std::move(equipment)) {}

InfoSysnthesisManager::~InfoSysnthesisManager() = default;

void InfoSysnthesisManager::load() {
  // Data already loaded raises the event inside this call, so listeners have to be in place before
  // it.
  if (loaded_) return emit(EVENT_READY);
  PHPServer::getInstance().sendData("DuanzaoService.getTuZhiInfo", {playerId()},
                                    {.success = guard([this](const Value& content) { take(content); })});
}

void InfoSysnthesisManager::take(const Value& content) {
  // Emptied first, or entries that the server no longer reports would remain.
  matterHash_.clear();
  dazao_matter_.clear();
  // Blueprints come before stacks, because each stack is hung on the blueprint named by its
  // progressMatterID. A stack without one is dropped.
  for (const auto& blueprint : toRecords<InfoSynthesisItem>(content["progress"])) {
    matterHash_[blueprint->matterID] = blueprint;
  }
  for (const auto& stack : toRecords<InfoSynthesisFragments>(content["user_matter"])) {
    const auto fed = matterHash_.find(stack->progressMatterID);
    if (fed != matterHash_.end()) fed->second->addFragments(stack);
  }
  for (const auto& [id, count] : content["dazao_matter"].entries()) dazao_matter_[toInt(id)] = count.toNumber();
  // Set before the event, so that a listener asking isCache() gets true.
  loaded_ = true;
  emit(EVENT_READY);
}

std::vector<InfoSysnthesisManager::Blueprint> InfoSysnthesisManager::getItemList(SynthesisKind kind,
                                                                                 bool craftableOnly) {
  type_ = kind;
  std::vector<Blueprint> list;
  for (const auto& [id, blueprint] : matterHash_) {
    if (isOfKind(blueprint->matterType, kind) && (!craftableOnly || isCraftable(*blueprint))) list.push_back(blueprint);
  }
  // The progress compares as text, so that 9.5 stands before 85.
  std::ranges::stable_sort(list, std::greater(), [](const Blueprint& each) {
    return std::pair(each->colors(), formatNumber(each->progress));
  });
  return list;
}

bool InfoSysnthesisManager::isCraftable(const InfoSynthesisItem& blueprint) const {
  // Any stack is enough, as one fragment can be fed; a recipe needs all its materials instead.
  return !blueprint.fragmentsList.empty() || (blueprint.isRecipe() && hasEnoughAssest(blueprint.matterID));
}

std::vector<RecipeMaterial> InfoSysnthesisManager::materialsOf(int matterID) const {
  const auto recipe = getTb<DaZaoTb>(matterID);
  if (!recipe) return {};
  const auto material = [this](int id, int needed) {
    const auto held = dazao_matter_.find(id);
    // A material absent from the answer counts as none held.
    return RecipeMaterial{id, needed, held == dazao_matter_.end() ? 0 : toInt(held->second)};
  };
  return {material(recipe->basic_matter_id, recipe->basic_matter_num),
          material(recipe->common_matter_id, recipe->common_matter_num),
          material(recipe->pos_matter_id, recipe->pos_matter_num)};
}

bool InfoSysnthesisManager::hasEnoughAssest(int matterID) const {
  const auto materials = materialsOf(matterID);
  // all_of is true for an empty list, so a product without a recipe has to be ruled out first.
  return !materials.empty() && std::ranges::all_of(materials, &RecipeMaterial::isCovered);
}

void InfoSysnthesisManager::feed(const Blueprint& blueprint, const Ref<InfoSynthesisFragments>& stack, int count) {
  // The callback holds a reference to this manager, which keeps it alive until the answer comes,
  // even if the forge has been closed. sell() and craft() do the same.
  const auto onAnswer = [=, self = Ref<InfoSysnthesisManager>(this)](const Value& content) {
    self->applyFeed(blueprint, *stack, content);
  };
  PHPServer::getInstance().sendData("DuanzaoService.tuZhiDaZao", {playerId(), stack->id, count}, {.success = onAnswer});
}

void InfoSysnthesisManager::sell(const Blueprint& blueprint) {
  const auto onAnswer = [=, self = Ref<InfoSysnthesisManager>(this)](const Value& content) {
    self->applySale(blueprint, content);
  };
  PHPServer::getInstance().sendData("DuanzaoService.sell", {playerId(), blueprint->matterID}, {.success = onAnswer});
}

void InfoSysnthesisManager::craft(const Blueprint& blueprint) {
  const auto onAnswer = [=, self = Ref<InfoSysnthesisManager>(this)](const Value& content) {
    self->applyCraft(blueprint, content);
  };
  RCircleLoading::send("DuanzaoService.tuZhiDaZao2", {playerId(), blueprint->matterID}, {.success = onAnswer});
}

// The server sends the total after the feed, and what exceeds a full blueprint carries over: if
// kComplete is 100, an answer of 112.5 makes a piece and leaves 12.5.
void InfoSysnthesisManager::applyFeed(const Blueprint& blueprint, InfoSynthesisFragments& stack, const Value& content) {
  const double percent = roundPercent(content["percent"].toNumber());
  const bool made = percent >= InfoSynthesisItem::kComplete;
  blueprint->progress = made ? roundPercent(percent - InfoSynthesisItem::kComplete) : percent;
  stack.ownNum = content["own_num"].toInt();
  // Must come before the check for an empty list below, which would otherwise still count the
  // used-up stack.
  if (stack.ownNum <= 0) blueprint->removeFragments(stack.id);
  if (made) {
    announceCrafted(*blueprint);
    if (blueprint->fragmentsList.empty()) matterHash_.erase(blueprint->matterID);
    for (const auto& piece : toRecords<InfoForgeMatter>(content["new_matter"])) {
      // Marked before it is handed over, so that whatever addEquip() sets off sees the mark.
      piece->isNew = true;
      equipment_->addEquip(piece);
    }
  }
  // The blueprint may have left matterHash_ by now; the reference held by the caller keeps it
  // valid for the listeners.
  emit(EVENT_CHANGED, blueprint);
}

// A sale takes the progress, not the fragments: a blueprint that still has stacks stays, at
// progress 0.
void InfoSysnthesisManager::applySale(const Blueprint& blueprint, const Value& content) {
  RAlert::floatMsg(Lan::t(kSold, content["silver"].toNumber()));
  Wallet::setBalance(UserDataManager::TYPE_SILVER, content["silver_balance"]);
  blueprint->progress = 0;
  if (blueprint->fragmentsList.empty()) {
    matterHash_.erase(blueprint->matterID);
    // The answer need not bring a piece; a null first entry adds nothing.
    if (const Value& piece = content["new_matter"][0]; !piece.isNull())
      equipment_->addMatter(make<InfoForgeMatter>(piece));
  }
  emit(EVENT_CHANGED, blueprint);
}

void InfoSysnthesisManager::applyCraft(const Blueprint& blueprint, const Value& content) {
  // Takes the cost from the held counts: 10 held and 3 spent leave 7. Items that are not in the
  // map are passed over.
  for (const auto& [id, spent] : content["cost"].entries()) {
    if (const auto held = dazao_matter_.find(toInt(id)); held != dazao_matter_.end()) held->second -= spent.toNumber();
  }
  announceCrafted(*blueprint);
  emit(EVENT_CHANGED, blueprint);
}
