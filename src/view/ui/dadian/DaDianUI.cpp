#include "view/ui/dadian/DaDianUI.h"

#include <algorithm>
#include <map>

#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/shop/TequanTb.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dadian/ActivatePanel.h"
#include "view/ui/dadian/TequanPanel.h"

namespace {

constexpr char kListService[] = "TequanService.tequanList";
constexpr int kGuide = 1025;
// The arrow comes down onto the top of the first card, its bubble above the list, where no card stands: the cards fill
// the list without a gap, and beside a card the bubble lay on the next.
constexpr Point kGuideOffset{90, 6};
constexpr Point kListAt{20, 128};
constexpr double kHeadingY = 106;

}  // namespace

std::vector<Ref<TequanTb>> DaDianUI::readList(const Value& content) {
  std::map<int, Ref<TequanTb>> byId;
  for (const Value& id : content["sys_tequan"]) {
    if (auto record = getTb<TequanTb>(id.toInt())) byId.emplace(record->id, std::move(record));
  }
  for (const Value& owned : content["tequan"]) {
    if (const auto found = byId.find(owned["id"].toInt()); found != byId.end())
      found->second->time = owned["eff_day"].toInt();
  }
  std::vector<Ref<TequanTb>> records;
  for (auto& [id, record] : byId) records.push_back(record);
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
  return records;
}

void DaDianUI::onShow(const Value& data) {
  initUI();
  openTequanID_ = data["openTequanID"].toInt();
  loadSheet("assets/images/ui/dadianUI/dadianUI", [this] { build(); });
}

void DaDianUI::build() {
  addPicture({}, sheet_, "bg")->centerOn({size.width / 2, 352});
  addPicture({}, sheet_, "title")->centerOn({size.width / 2, 44});
  // The list's heading stands in the middle, under the title: at the left, the tutorial's bubble for the first card
  // stands above it.
  addPicture({}, sheet_, "特权列表")->centerOn({size.width / 2, kHeadingY});
  raiseButtons();
  PHPServer::getInstance().sendData(kListService, {playerId()},
                                    {.success = guard([this](const Value& content) { showList(content); })});
}

void DaDianUI::showList(const Value& content) {
  records_ = readList(content);
  list_ = addAt<TequanPanel>(kListAt, records_);
  raiseButtons();
  GuideManager::getInstance().registerTargets(*this,
                                              {{list_, kGuide, kGuideCards, kGuideOffset, GuideDirection::Down}});
  whenListedAndRevealed();
}

void DaDianUI::showComplete() {
  revealed_ = true;
  whenListedAndRevealed();
}

void DaDianUI::whenListedAndRevealed() {
  if (!list_ || !revealed_) return;
  list_->slip();
  const auto wanted = std::find_if(records_.begin(), records_.end(),
                                   [this](const Ref<TequanTb>& record) { return record->id == openTequanID_; });
  if (openTequanID_ != 0 && wanted != records_.end()) make<ActivatePanel>(*wanted);
}

void DaDianUI::sendEvent(EventType<> type) { emit(type); }

Action DaDianUI::announcer(int id) {
  return guard([this, id] {
    changeID = id;
    sendEvent();
  });
}

void DaDianUI::dispose() {
  if (const auto dialog = buyDialog_.lock()) dialog->dispose();
  buyDialog_ = nullptr;
  GuideManager::getInstance().clear({kGuideCards});
  BasicUI::dispose();
  openTequanID_ = 0;
  records_.clear();
  list_ = nullptr;
  revealed_ = false;
  changeID = 0;
}
