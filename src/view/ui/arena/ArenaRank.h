// The ranking dialog's content: the top lists of the group's eight teams, ten players a page, one team a page.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/ui/arena/InfoRankSingle.h"

class CRightLeftButton;
class ArenaRankBar;

class ArenaRank : public RSprite {
 public:
  static constexpr int kPages = 8;
  static constexpr int kRows = 10;
  using Teams = std::array<std::vector<InfoRankSingle>, kPages>;

  // `onPage` hears every page shown, the first too.
  ArenaRank(Teams teams, std::function<void(int page)> onPage, int startPage = 0);

  // The page of a team, 1 to 8; a team outside them opens on the first page.
  static int startPage(int teamId);

  int page() const { return page_; }
  void showPage(int page);

 private:
  Teams teams_;
  std::function<void(int)> onPage_;
  int page_ = 0;
  Ref<CRightLeftButton> arrows_;
  std::vector<Ref<ArenaRankBar>> rows_;
};
