// The badge of one alliance level.
#pragma once

#include "model/tb/Columns.h"
#include "model/tb/IconPath.h"

struct AllianceLevelInfoTb : RefCounted {
  // Looked up by "level", so the key is the alliance's level.
  static constexpr Table kTable = TbResourceManager::TB_ALLIANCELEVELINFO;

  explicit AllianceLevelInfoTb(const Value& row) {
    copyColumns(row, CopyRule::SameNamed, {{"level", level}, {"icon_id", icon_id}});
  }

  // An icon_id of 12 gives "assets/images/icon/equipments/12.swf".
  std::string icon_url() const { return iconPath("equipments", icon_id, IconKind::Movie); }

  int level = 0;
  int icon_id = 0;
};
