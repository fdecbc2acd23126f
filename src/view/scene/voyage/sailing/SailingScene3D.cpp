/*
 * Brings a voyage onto the GPU layer through a chain of loads: SSStart fetches the backdrop and
 * then the sea atlas, build stacks the layers and starts the journal, and once the movie atlas is
 * there placeShips adds the ships and starts the countdown. From then on the countdown drives tick
 * and, at its end, arrive. The departure's answer is kept in _data; when it is null, the ships
 * come from the login state and the award from what ArrivalAward kept. SailingScene's startHelmBoo
 * is shared with the journal: once it is set, tick stops the countdown and arrive does nothing, so
 * the port is not opened from here.
 */
#include "view/scene/voyage/sailing/SailingScene3D.h"

#include "core/GameManager.h"
#include "gpu/GpuStageStart.h"
#include "gpu/image/CImage3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "platform/data/Strings.h"
#include "ui/base/PCountdown.h"
#include "ui/progress/ProgressBarRed.h"
#include "view/chat/MainChatBox.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/convoy/ConvoyShip3D.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/ShipData.h"
#include "view/scene/voyage/map/MapShowScene.h"
#include "view/scene/voyage/sailing/ArrivalAward.h"
#include "view/scene/voyage/sailing/Cloud3D.h"
#include "view/scene/voyage/sailing/SailingBG3D.h"
#include "view/scene/voyage/sailing/SailingEventShow3D.h"
#include "view/scene/voyage/sailing/SailingScene.h"
#include "view/scene/voyage/sailing/Ship3D.h"
#include "view/scene/voyage/sailing/TextShow3D.h"

namespace {

constexpr char kBackdrop[] = "assets/images/ui/voyage/bg_sea";
constexpr char kSeaAtlas[] = "assets/images/ui/voyage/sea";
constexpr char kMovieAtlas[] = "assets/images/ui/voyage/seamovie";
constexpr Point kCloudAt{10, 105};

}  // namespace

SailingScene3D& SailingScene3D::getInstance() { return *GpuStageStart::getChild<SailingScene3D>(); }

// The journal spreads its events over nine seconds, and these seconds leave room for the last one
// to begin: two events start at 0 and 4.5 s of 7, three at 0, 3 and 6 s of 10.
int SailingScene3D::durationFor(size_t events) {
  if (events <= 1) return 4;
  return events == 2 ? 7 : 10;
}

void SailingScene3D::SSStart(const Value& record) {
  _data = record;
  // A balance that an answer sets while the ship is at sea, as the heartbeat's, holds the award already.
  owed_.reset();
  // A resumed voyage or an empty drop leaves nothing owed.
  if (!record.isNull() && !record["drop"].empty()) owed_.emplace(DropList(record["drop"]));
  backdrop_ = add<CImage3D>(
      kBackdrop, 0, 0,
      [this] {
        // Opened only after the backdrop has loaded, because build hands both to the objects it
        // makes.
        bigTexture = CTextureAtlas::open(*this, kSeaAtlas, [this] {
          MainChatBox::getInstance().setShown(true);
          build();
        });
      },
      BlendMode::None);
  // The picture itself stays hidden; it is loaded as the source that SailingBG3D is made from.
  backdrop_->setVisible(false);
  backdrop_->setMouseEnabled(false);
}

void SailingScene3D::build() {
  sea_ = make<SailingBG3D>(*backdrop_);
  addChildAt(sea_, 0);
  sea_->start();
  addAt<Cloud3D>({kCloudAt.x + GameManager::offsetX, kCloudAt.y + GameManager::offsetY}, *bigTexture);
  // Children are drawn in the order they are added: the back layer, the lanes from the top of the
  // screen down, so that a lower ship covers a higher one, then the front layer and the journal.
  backLayer_ = add<CSprite3D>(false);
  for (int i = 0; i < 3; ++i) lanes_[i] = addAt<CSprite3D>({0, kLaneY[i] + GameManager::offsetY});
  frontLayer_ = add<CSprite3D>(false);
  eventShow = add<TextShow3D>(*bigTexture);
  // Without a record there are no events to play, and starSpeed_ keeps its default of 10 seconds.
  if (!_data.isNull()) {
    starSpeed_ = durationFor(_data["event_info"].size());
    EShow = make<SailingEventShow3D>(bigTexture, lanes_[1], backLayer_, frontLayer_);
    eventShow->start(_data["event_info"], EShow);
  }
  movies_ = CTextureAtlas::open(*this, kMovieAtlas, [this] { placeShips(); });
}

void SailingScene3D::placeShips() {
  const auto& state = LoginDataManger::getInstance().data();
  // The GPU layer's origin is the screen's corner; the layout's places lie the offset further in.
  const double offset = GameManager::offsetX;
  // Added before the player's ship, so the escort is drawn behind it.
  if (MapShowScene::protect_left_time > 0) {
    lanes_[1]->addAt<ConvoyShip3D>({kOwnShipX + offset, -kEscortAbove}, movies_);
  }
  lanes_[1]->addAt<Ship3D>({kOwnShipX + offset, 0}, state ? state->ship_level : 0, UserDataManager::getInstance().name,
                           state ? state->level : 0, true, movies_);
  // The departure's answer has precedence over the login state, even when its list of ships is
  // empty.
  std::vector<Ref<ShipData>> others;
  if (!_data.isNull()) {
    for (const Value& ship : _data["other_ship"]) others.push_back(make<ShipData>(ship));
  } else if (state) {
    others = state->other_ship;
  }
  // Lane index and x for each ship met: the first goes to the upper lane, the second to the lower
  // one, and further ships are left out. The middle lane is the player's.
  const std::pair<int, double> places[] = {{0, kUpperShipX}, {2, kLowerShipX}};
  for (size_t i = 0; i < others.size() && i < std::size(places); ++i) {
    const ShipData& ship = *others[i];
    lanes_[places[i].first]->addAt<Ship3D>({places[i].second + offset, 0}, ship.ship_level, ship.zm_name, ship.level,
                                           true, movies_);
  }
  if (countdown_) countdown_->dispose();
  // Made before it starts: its first tick comes at once, and may stop it.
  countdown_ = make<PCountdown>(
      *this, starSpeed_, nullptr, [this] { arrive(); }, [this](int secondsLeft) { tick(secondsLeft); });
  countdown_->start();
}

// Turns the seconds left into progress: with 7 seconds in all and 5 left, the bar shows 2 of 7. A
// negative rest counts as 0, which keeps the bar from passing its end.
void SailingScene3D::tick(int secondsLeft) {
  SailingScene& scene = SailingScene::getInstance();
  if (scene.startHelmBoo) return countdown_->stop();
  if (scene._expBar) scene._expBar->update(starSpeed_ - std::max(secondsLeft, 0), starSpeed_);
}

void SailingScene3D::arrive() {
  SailingScene& scene = SailingScene::getInstance();
  if (scene.startHelmBoo) return;
  LoginDataManger::getInstance().getPHPData();
  if (!_data.isNull()) {
    // The owing ends before the award is told, so that the pop-up's credit is no longer held back
    // by it.
    owed_.reset();
    ArrivalAward::told();
    ArrivalAward::tell(_data["drop"]);
  } else {
    // A voyage that the client took up again after a restart, its departure's answer gone: the award it kept.
    ArrivalAward::tellArrived();
  }
  VoyageScene::getInstance().switchScene(VoyageScene::VOYAGE_MAIN_SCENE, Value::object({{"city", scene._id}}));
}

void SailingScene3D::dispose() {
  // Stopped first, so that no tick or arrival runs into a scene that is being taken down.
  if (countdown_) countdown_->dispose();
  owed_.reset();
  CSprite3D::dispose();
  bigTexture = nullptr;
  _data = Value();
  EShow = nullptr;
  eventShow = nullptr;
  backdrop_ = nullptr;
  sea_ = nullptr;
  backLayer_ = nullptr;
  for (auto& lane : lanes_) lane = nullptr;
  frontLayer_ = nullptr;
  movies_ = nullptr;
  countdown_ = nullptr;
  // Back to the default, since build sets it only when there is a record and a resumed voyage
  // would otherwise inherit the last one's duration.
  starSpeed_ = 10;
}
