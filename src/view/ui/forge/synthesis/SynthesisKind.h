// The three lists of the synthesis tab.
#pragma once

#include "model/item/InfoSynthesisItem.h"

enum class SynthesisKind { Treasure = 1, Book = 2, Equipment = 3 };

// Whether products of this matter type belong to the kind.
inline bool isOfKind(int matterType, SynthesisKind kind) {
  if (kind == SynthesisKind::Treasure) return matterType == MatterTb::kAccessory;
  if (kind == SynthesisKind::Book) return matterType == InfoSynthesisItem::kBook;
  return matterType == MatterTb::kWeapon || matterType == MatterTb::kArmour;
}
