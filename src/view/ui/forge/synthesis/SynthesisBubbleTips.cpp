/*
 * Shows a small badge while hcList holds a matter type of the given kind, or any entry at all when
 * no kind is given.
 */
#include "view/ui/forge/synthesis/SynthesisBubbleTips.h"

#include <algorithm>

#include "model/UserDataManager.h"
#include "ui/loaders/CImageCache.h"

SynthesisBubbleTips::SynthesisBubbleTips(std::optional<SynthesisKind> kind) {
  constexpr double kScale = 0.55;  // Small enough for the corner of a tab.
  const auto holder = add<RSprite>();
  holder->setScale(kScale, kScale);
  holder->add<CImageCache>("assets/images/img/usersz.png");
  holder->addAt<CImageCache>({12, 10}, "assets/images/img/img_cp.png");

  // Copies the holder and kind, as it runs again at each tips event.
  const auto evaluate = [=] {
    holder->setVisible(std::ranges::any_of(UserDataManager::getInstance().infoTips.hcList,
                                           [&](int matterType) { return !kind || isOfKind(matterType, *kind); }));
  };
  listen(UserDataManager::getInstance(), UserDataManager::EVENT_UPDATE_TIPS, evaluate);
  // Sets the right state before the first event.
  evaluate();
}
