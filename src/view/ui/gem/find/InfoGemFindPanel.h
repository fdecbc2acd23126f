// The mining page: hammers, prices, privilege hits and the chests of the three sites, with the rules that the tab
// shows.
#pragma once

#include <array>
#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"

// One mining site and its two chests. A chest is -n while n more hits are needed, 1 while it waits, 0 once opened.
struct InfoGemFindPanelType {
  static constexpr int kWaiting = 1;
  static constexpr int kOpened = 0;

  int node = 0;
  int boxA = 0;
  int boxB = 0;

  // Entries 2 and 3 of the site's gift list; a missing list changes nothing.
  void updateBox(const Value& gifts);
  bool chestWaiting() const { return boxA == kWaiting || boxB == kWaiting; }
  // The chest that the chest button opens: 2 for the first, 3 for the second.
  int nextChestIndex() const { return boxA == kWaiting ? 2 : 3; }
  // How far the bar of 50 hits has come.
  int progress() const { return boxB == kWaiting ? kBarSteps : kBarSteps + boxB; }
  // The hits still needed under each chest, or 0 where no text shows.
  int hitsForFirst() const { return boxA < 0 ? -boxA : 0; }
  int hitsForSecond() const { return boxB < 0 && boxA >= 0 ? -boxB : 0; }

  static constexpr int kBarSteps = 50;
};

struct InfoGemFindPanel : RefCounted {
  // What the server calls the hammers: owned, one paid with gold, and the two big ones.
  enum Hammer { kNormal = 0, kGold = 1, kHammerB = 2, kHammerC = 3 };
  static constexpr int kNodes[] = {1000, 2000, 3000};

  explicit InfoGemFindPanel(const Value& page);

  // Takes the counts and the chest states of a later answer.
  void update(const Value& answer);
  void updateGifts(const Value& gifts);

  int priceOfB() const { return hammer_price * gem_ext_ham_count; }
  // Cut toward zero, as the server charges it.
  int priceOfC() const;

  int day_mine = 0;
  int hammer_num = 0;
  int hammer_price = 0;
  int gem_ext_ham_count = 0;
  int gem_super_ham_count = 0;
  double gem_super_ham_sale = 0;
  int tequan = 0;
  int tequan_free = 0;
  std::array<InfoGemFindPanelType, 3> gemTypeVector;
};
