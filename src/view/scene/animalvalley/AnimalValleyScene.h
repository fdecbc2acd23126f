// The pet valley: a map of five hills, each entered for an exploration or searched automatically for a while, and
// beside it the search of the valley itself for a pet or a soul to capture, automatic and batch capture, the capture
// bag and the valley store. The hill state lives in HillDataManager; the panels borrow the valley's sheet.
#pragma once

#include <array>
#include <vector>

#include "core/scene/ITequanOpen.h"
#include "model/drop/DropRecord.h"
#include "view/scene/BasicScene.h"

class AnimalBtnHole;
class AssetsLeavePlus;
class Bitmap;
class BitmapData;
class PAlertPanel;
class IAnimalCapturePanel;
class LfBotPanel;
class LfTopTimePanel;
class CMovieBigImagesTexiao;
class PBmpButton;
class TequanIcon;
struct AnimalBtnData;
struct InfoSystemJump;

class ShopPanel;

class AnimalValleyScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr int kGuide = 2071, kHillPoint = 207103, kExplorePoint = 207104, kSearchPoint = 207107;
  static constexpr int kSearchPrivilege = 3004, kCapturePrivilege = 3008;
  static constexpr int kHillCount = 5;

  static constexpr char SERVICE_IN_HILL[] = "PetService.inPetHill";
  static constexpr char SERVICE_FIND_PET[] = "PetService.findPet";
  static constexpr char SERVICE_GET_PET[] = "PetService.getPet";
  static constexpr char SERVICE_FREE_PET[] = "PetService.freePet";
  static constexpr char SERVICE_BUY_PRICE[] = "PetService.buyPrice";
  static constexpr char SERVICE_BUY_FIND[] = "PetService.buyFindCount";
  static constexpr char SERVICE_CAGES[] = "PetService.getPetCageNum";
  static constexpr char SERVICE_BAG[] = "PetService.autoPetBag";
  static constexpr char SERVICE_STORE[] = "PetService.petStore";
  static constexpr char SERVICE_EXCHANGE[] = "PetService.exchange";

  static AnimalValleyScene& getInstance() { return singleton<AnimalValleyScene>(); }
  // The drops of every search of a batch, summed by kind and id in order of first appearance.
  static DropList mergeBatchDrops(const Value& dropList);
  // What the cage badge shows: nothing for none, the digit up to 9, else the "many" text.
  static std::string cageBadgeText(int cages);
  // Which hill index the opening effect marks this visit, or -1; stores the newest index for the next one.
  static int openEffectIndex(int hillCount);

  void dispose() override;
  std::vector<int> uiTypeList() const override { return {}; }
  void callBack(const std::string& command, const Value& content) override;
  void openTequan(bool open, int id) override;

  bool isShown() const { return parent() != nullptr; }
  const Ref<CBigImages>& bigImages() const { return bigImages_; }
  Ref<BitmapData> getD(const std::string& region) const;
  Ref<Bitmap> getB(const std::string& region) const;
  Ref<RSprite> getS(const std::string& region) const;
  // Asks a tall dialog to rest below the valley's title, where the screen has room: centred, its own title would cut
  // into the bottom of the valley's, whose words then read above it.
  void restBelowTitle(const Ref<PAlertPanel>& dialog) const;

  // Binds the hill records to the five buttons.
  void updateBtnsData();

  // The search controls, for the valley's panels.
  void getAnimal();
  void freeAnimal();
  void getBushouLongCount();
  void shopClickHandler();
  void sendExchange(int goodsId, const std::vector<Value>& picked);
  void setTop(int cages);
  // The batch's cards have flown off.
  void batchShown();

  int _num_curr = 0;   // Exploration points.
  int need_Rank = -1;  // Points that one search of a batch needs.
  int captureCount = 0;
  bool isTwentyCaptureBoo = false;
  std::vector<Value> selectItemArr;  // Favourite items picked in the store.
  Ref<ShopPanel> shopPanel;          // Held while its sheet loads; it lets go when it closes.

 protected:
  void onShow(const Value& data) override;

 private:
  void send(const std::string& command, Value::List arguments, int busy, bool notice);
  void failed(const std::string& command);
  void entered(const Value& content);
  void build();
  void buildHills();
  void buildSearch();
  void buildColumn();
  void showOpenEffect(int index);
  void onHillClick(int index);
  void onManual(const Ref<AnimalBtnData>& hill);
  void onAuto(const Ref<AnimalBtnData>& hill);
  void drawLeft();
  void drawPoints();
  void leave();

  void onSearch();
  void onAutoCapture();
  void autoSearch();
  void stopAutoCapture();
  void onBatch();
  void onBag();
  void found(const Value& content);
  void showResult(const Value& content);
  void captured(const Value& content);
  void released(const Value& content);
  void offerSearch(const Value& content);
  void boughtSearch(const Value& content);
  void storeAnswered(const Value& content);
  void exchanged(const Value& content);
  void showPrivilegeIcon(int id);
  void askForCapturePrivilege();
  void showCover(bool shown);

  Ref<InfoSystemJump> infoJump_;
  Ref<CBigImages> bigImages_;
  int left_ = 0;
  int cost_ = 0;
  int pendingPet_ = 0;
  int todayPets_ = 0, fixed_ = 1000, split_ = 6;
  bool openEffect_ = false;
  bool built_ = false;
  bool autoCapturing_ = false;
  bool autoReply_ = false;

  Ref<RSprite> map_;
  Ref<Bitmap> title_;
  Ref<RSprite> hillHolder_;
  std::array<Ref<AnimalBtnHole>, kHillCount> holes_;
  Ref<CMovieBigImagesTexiao> openEffectMovie_;
  Ref<LfTopTimePanel> timePanel_;
  Ref<LfBotPanel> dayPanel_;
  Ref<AssetsLeavePlus> leftView_;
  Ref<TextField> points_, cost_label_;
  Ref<PBmpButton> search_, autoCapture_, stop_, bag_, batch_, store_;
  Ref<RSprite> cageBadge_;
  Ref<TextField> cageText_;
  Ref<TequanIcon> searchIcon_, captureIcon_;
  Ref<RSprite> cover_;  // Over the scene while automatic or batch capture runs.
  Weak<IAnimalCapturePanel> capturePanel_;
  UniqueHandle autoTimer_;
  UniqueHandle stageClick_;
};
