// A blueprint of the forge, and the stacks of fragments that feed it.
#pragma once

#include <vector>

#include "model/tb/item/MatterTb.h"

// The progress in percent is kept to two decimals.
double roundPercent(double percent);

struct InfoSynthesisFragments : RefCounted {
  explicit InfoSynthesisFragments(const Value& row);

  int id = 0;  // The stack.
  int systemID = 0;
  int ownNum = 0;
  int progressMatterID = 0;  // The product.
  double effect = 0;         // The percent that one fragment adds.
  Ref<MatterTb> matterTb;    // Blank for an unknown item.
};

struct InfoSynthesisItem : RefCounted {
  static constexpr int kComplete = 100;
  static constexpr int kBook = 30;  // A matter type.
  enum Method { kFromFragments = 0, kFromRecipe = 1 };

  explicit InfoSynthesisItem(const Value& row);

  bool isRecipe() const { return type == kFromRecipe; }
  int colors() const { return matterTb->colors; }
  // What the progress sells for.
  int price() const;
  // The fragments of a stack that it takes to complete the product, or the whole stack.
  int mostToFeed(const InfoSynthesisFragments& stack) const;

  void addFragments(Ref<InfoSynthesisFragments> stack);
  void removeFragments(int id);

  int matterID = 0;  // The product.
  int matterType = 0;
  double progress = 0;
  int type = kFromFragments;
  Ref<MatterTb> matterTb;                                  // Blank for an unknown product.
  std::vector<Ref<InfoSynthesisFragments>> fragmentsList;  // The best first.
};
