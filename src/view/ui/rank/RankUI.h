// The rankings: four cards that fly in, and behind each a paged list of first kills, combat power, levels or pets.
#pragma once

#include <memory>
#include <optional>

#include "view/ui/BasicUI.h"
#include "view/ui/rank/InfoRankPanel.h"

class RankBtnItem;
class RankKillSingle;
class RankBattleSingle;
class RankLevelSingle;
class RankPetItem;
class TipsPetInfo;
template <class Box>
class PMoveBoxPanel;
template <class Cell>
class RPageMovePanel;

class RankUI : public BasicUI {
 public:
  // The kinds serve as the cards' data, as switchTab's keys and as endings of the header pictures'
  // names, so a changed value needs a matching nav_ picture.
  static constexpr char kKill[] = "kill";
  static constexpr char kBattle[] = "battle";
  static constexpr char kLevel[] = "lv";
  static constexpr char kPet[] = "pet";

  static RankUI& getInstance() { return singleton<RankUI>(); }

  void close() override;
  void dispose() override;
  void callBack(const std::string& type, const Value& data) override;

  Ref<Bitmap> getB(const std::string& name) const;
  Ref<BitmapData> getD(const std::string& name) const;

  // The card of a kind has been tapped.
  void chooseCard(RankBtnItem& card);
  void switchTab(const std::string& kind);

  // Set in build and null again after dispose; getB and getD use it unchecked, so they may be
  // called only in between.
  Ref<CBigImages> bigImages;
  Ref<TipsPetInfo> tips;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void addLists();
  void flyIn();
  void showList();
  void goBack();

  // The kind whose list is set up, empty until data has been shown.
  std::string _curType;
  // The kind last opened by a card, which may be ahead of _curType while the answer is awaited.
  std::string _aotuType;
  // Empty until the server has answered.
  std::optional<InfoRankPanel> panel_;
  Ref<PMoveBoxPanel<RankBtnItem>> cards_;
  Ref<RSprite> listArea_;
  Ref<Bitmap> header_;
  Ref<RPageMovePanel<RankKillSingle>> killList_;
  Ref<RPageMovePanel<RankBattleSingle>> battleList_;
  Ref<RPageMovePanel<RankLevelSingle>> levelList_;
  Ref<RPageMovePanel<RankPetItem>> petList_;
  Ref<RSprite> ownRow_;
  Ref<TextField> tipLine_;
  Ref<RSprite> backControls_;
  Ref<RankBtnItem> chosen_;
  // The strip's x before it slid aside, valid while a card is chosen.
  double stripHome_ = 0;
  bool flying_ = true;
};
