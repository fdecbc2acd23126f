// The two privilege icons of the celebrity scenes, in full colour while the privilege is held: the exchange privilege
// and the gift privilege, each made on first show and redrawn in place.
#pragma once

#include "platform/base/Ref.h"

class RSprite;
class TequanIcon;
struct InfoMingren;

class CelebrityPrivilegeIcons {
 public:
  static constexpr int kExchangePrivilege = 1010;
  static constexpr int kGiftPrivilege = 1009;

  // Both icons as the list says, each only while its features are open.
  void showFromList(RSprite& layer, const InfoMingren& record);
  // A privilege bought meanwhile: the record takes it and its icon is shown, features or not.
  void openTequan(RSprite* layer, InfoMingren& record, bool open, int id);
  void clear();

 private:
  void show(RSprite& layer, int id, bool held);

  Ref<TequanIcon> exchange_, gift_;
};
