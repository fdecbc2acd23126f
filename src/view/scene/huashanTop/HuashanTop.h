// The mountain-top ladder: a cliff of ranked players on the GPU layer, the side, counter and report panels around it,
// and the challenge of a tapped player.
#pragma once

#include <optional>

#include "view/scene/BasicScene.h"
#include "view/scene/huashanTop/HuashanSubject.h"

class BotPanel;
class CBigImages;
class CTextureAtlas;
class LfPanel;
class NewBotPanel;
struct InfoSystemJump;

class HuashanTop : public BasicScene {
 public:
  static constexpr char kLogin[] = "LadderService.ladderLogin";
  static constexpr char kOtherLineUp[] = "LianGongService.showOtherPlayerInfo";
  static constexpr char kOwnLineUp[] = "LianGongService.getFightNpc";
  static constexpr EventType<> kTimeOut{"time_out_handler", true};
  static constexpr int kGuide = 3031, kCliffPoint = 303103;

  static HuashanTop& getInstance() { return singleton<HuashanTop>(); }

  void callBack(const std::string& command, const Value& content) override;
  void showComplete() override;
  void dispose() override;

  // The challenge check of a tapped figure; none for the player's own.
  void pkNpc(const std::optional<PlayerData>& player);
  // Builds the preview of the two line-ups; none while either is missing.
  static std::optional<PkGroupData> buildPreview(int myUid, const PlayerData& chosen, const Value& own,
                                                 const Value& other);

  Ref<CBigImages> bigImages;
  Ref<CTextureAtlas> cliffBigImage;
  HuashanSubject huashanSubject;
  Value data;
  bool isGetAward = true;
  Ref<LfPanel> _lfPanel;
  const Ref<NewBotPanel>& counterPanel() const { return botRight_; }

 protected:
  void onShow(const Value& showData) override;

 private:
  void build();
  void gpuReady();
  void reload();
  void openChallenge();
  void goBack();

  Ref<InfoSystemJump> jump_;
  Ref<RSprite> view_;
  Ref<BotPanel> botPanel_;
  Ref<NewBotPanel> botRight_;
  std::optional<PlayerData> chosen_;
  Value ownLineUp_;
  Value otherLineUp_;
  bool shown_ = false;
};
