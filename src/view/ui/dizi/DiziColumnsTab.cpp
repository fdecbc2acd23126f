/*
 * Ties the position strip, the roster panel and the disciple cache together. start loads the
 * line-up, whose arrival selects the first disciple to show. A request for the roster is kept in
 * wantedRoster_ while the list of the others loads; the pick made there then either fills a
 * position through the server or shows a disciple outside the line-up.
 */
#include "view/ui/dizi/DiziColumnsTab.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "ui/message/RCircleLoading.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dizi/DiziLfCtrlPanel.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/roster/DiziRoleListPanel.h"

namespace {
constexpr Point kStripAt{6, 76};
}  // namespace

DiziColumnsTab::DiziColumnsTab(RosterKind othersKind) : RSprite(false), othersKind_(othersKind) {
  strip_ =
      addAt<DiziLfCtrlPanel>(kStripAt, [this] { askForRoster(0); }, [this](int position) { askForRoster(position); });
}

void DiziColumnsTab::start(const std::vector<PositionPoint>& points) {
  DiziDataManager& cache = DiziDataManager::getInstance();
  // The listeners come before the load, because a list already in the cache is announced from
  // within startInitData.
  listen(cache, DiziEvents::DATA_INZHENWEI_DIZILIST_LOADED, [this] { showFirstDizi(); });
  listen(cache, DiziEvents::DATA_OUTZHENWEI_DIZILIST_LOADED, [this] { openRoster(); });
  cache.startInitData(DiziList::Base);
  std::vector<InfoGuideSingleData> targets;
  for (const auto& [point, tip, way] : points) targets.push_back({strip_, point / 100, point, tip, way});
  GuideManager::getInstance().registerTargets(*this, targets);
}

void DiziColumnsTab::showFirstDizi() {
  setMouseEvent(true);
  DiziDataManager& cache = DiziDataManager::getInstance();
  // Position 0 means that the disciple last shown stands outside the line-up, so he is shown again
  // by his id.
  if (const int position = cache.diziZhenwei()) {
    strip_->tabZhenwei().switchTab(concat(position));
  } else {
    cache.showDizi({cache.currNpcID});
  }
}

void DiziColumnsTab::askForRoster(int positionToFill) {
  wantedRoster_ = positionToFill;
  DiziDataManager::getInstance().startInitData(DiziList::Others);
}

void DiziColumnsTab::openRoster() {
  // Taking the wish also clears it: an announcement that this tab didn't ask for, or a second one,
  // opens nothing. A wish made while the roster is open is used up too.
  const std::optional<int> position = std::exchange(wantedRoster_, std::nullopt);
  if (!position || (roster_ && roster_->parent())) return;
  if (*position > 0) {
    roster_ = DiziRoleListPanel::open(RosterKind::Add,
                                      guard([=, this](const InfoDiziNpc& picked) { fillPosition(picked, *position); }));
  } else {
    roster_ = DiziRoleListPanel::open(othersKind_, guard([this](const InfoDiziNpc& picked) { showOutsider(picked); }));
  }
}

void DiziColumnsTab::fillPosition(const InfoDiziNpc& disciple, int position) {
  DiziDataManager& cache = DiziDataManager::getInstance();
  const auto select = guard([this](int filled) { strip_->tabZhenwei().switchTab(concat(filled)); });
  // The answer is bound to the cache and the selection to this tab. The move is recorded first, so
  // that DicZhenwei already names the disciple when the strip selects his position.
  const auto onAnswer = cache.guard([&cache, select](const Value& content) {
    cache.moveDizi(content["user_npc_id"].toInt(), content["to_pos"].toInt());
    select(content["to_pos"].toInt());
  });
  RCircleLoading::send("LianGongService.setNPCPosition", {playerId(), disciple.npcID, position}, {.success = onAnswer});
}

void DiziColumnsTab::showOutsider(const InfoDiziNpc& disciple) {
  DiziDataManager& cache = DiziDataManager::getInstance();
  strip_->tabZhenwei().switchTab("");
  cache.showDizi({disciple.npcID});
  // With 0 recorded, showFirstDizi goes by currNpcID instead of a position.
  cache.setDiziZhenwei(0);
}
