// The player's blueprints and materials for one opening of the forge, and the requests that change them.
#pragma once

#include <map>

#include "platform/base/Object.h"
#include "view/ui/forge/synthesis/SynthesisKind.h"

class InfoForgeManager;

struct RecipeMaterial {
  int id = 0;
  int needed = 0;
  int owned = 0;

  bool isCovered() const { return owned >= needed; }
};

class InfoSysnthesisManager : public Object {
 public:
  using Blueprint = Ref<InfoSynthesisItem>;

  static constexpr EventType<> EVENT_READY{"DuanzaoService.getTuZhiInfo"};
  // This blueprint has been fed, sold or crafted. It may be gone: see `holds`.
  static constexpr DataEventType<Blueprint> EVENT_CHANGED{"blueprint_changed"};

  // What is made goes to `equipment`.
  explicit InfoSysnthesisManager(Ref<InfoForgeManager> equipment);
  ~InfoSysnthesisManager() override;

  // Raises EVENT_READY: at once when `isCache`, else after loading.
  void load();
  bool isCache() const { return loaded_; }
  // Replaces all data by the server's.
  void take(const Value& content);

  // The best first. Remembers the kind as `type`.
  std::vector<Blueprint> getItemList(SynthesisKind kind, bool craftableOnly = false);
  SynthesisKind type() const { return type_; }
  bool holds(const InfoSynthesisItem& blueprint) const { return matterHash_.contains(blueprint.matterID); }
  bool isCraftable(const InfoSynthesisItem& blueprint) const;
  // Three, or none for a product without a recipe.
  std::vector<RecipeMaterial> materialsOf(int matterID) const;
  bool hasEnoughAssest(int matterID) const;

  void feed(const Blueprint& blueprint, const Ref<InfoSynthesisFragments>& stack, int count);
  void sell(const Blueprint& blueprint);
  void craft(const Blueprint& blueprint);

 private:
  void applyFeed(const Blueprint& blueprint, InfoSynthesisFragments& stack, const Value& content);
  void applySale(const Blueprint& blueprint, const Value& content);
  void applyCraft(const Blueprint& blueprint, const Value& content);

  const Ref<InfoForgeManager> equipment_;
  std::map<int, Blueprint> matterHash_;  // By product.
  std::map<int, double> dazao_matter_;   // The materials held, by item.
  SynthesisKind type_ = SynthesisKind::Equipment;
  bool loaded_ = false;
};
