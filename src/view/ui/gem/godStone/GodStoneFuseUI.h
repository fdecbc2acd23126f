// The god-stone fusion window: six gems in a ring of holes fuse into a god stone for tickets, beside the recipes of
// the window's gem type; a god stone can be broken back into gems.
#pragma once

#include "view/ui/BasicUI.h"

class BitmapData;
class CBigImages;
class PMovieTeXiao;
class StoneHolePanel;
struct GemMixTypeInfo;

class GodStoneFuseUI : public BasicUI {
 public:
  static constexpr char kPage[] = "GemService.mixPage";
  static constexpr char kFuse[] = "GemService.mixGem";
  static constexpr char kExplode[] = "GemService.unmixGem";
  static constexpr int kGodStones = 501;
  static constexpr Size kCell{290, 120};

  static GodStoneFuseUI& getInstance() { return singleton<GodStoneFuseUI>(); }

  void dispose() override;
  void callBack(const std::string& request, const Value& content) override;
  void onErrorFunc();

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  const Ref<CBigImages>& bigImagesTexiao() const { return effects_; }
  const Ref<BitmapData>& itemBMD1() const { return plate_; }
  const Ref<BitmapData>& itemBMD2() const { return litPlate_; }
  const Ref<GemMixTypeInfo>& gemMixTypeInfo() const { return recipes_; }
  int gemType() const { return type_; }

  // The attack, life and defence lines of a stone's row, as recipe and explode cells show them.
  static void addStoneLines(RSprite& cell, int matterId, Point at);
  // "15.5%", from hundredths of a per cent.
  static std::string percent(int hundredths);

 private:
  class FuseTicket;

  void onShow(const Value& data) override;
  void build();
  void openExplode();
  void playFusion();

  int type_ = kGodStones;
  Value page_;
  Ref<CBigImages> effects_;
  Ref<BitmapData> plate_, litPlate_;
  Ref<GemMixTypeInfo> recipes_;
  Ref<FuseTicket> ticket_;
  Ref<StoneHolePanel> board_;
  Ref<PMovieTeXiao> fusion_;
  bool fusionRead_ = false;  // Its file is read at the first fusion.
  UniqueHandle fusionEnd_;
};

inline const Ref<CBigImages>& fuseSheet() { return GodStoneFuseUI::getInstance().bigImages(); }
