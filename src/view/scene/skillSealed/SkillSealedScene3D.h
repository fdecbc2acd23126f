// The GPU half of skill sealing: the background, the info panel in the middle, and a shelf on each side, the left for
// the skills not sealed and the right for the sealed ones. A tapped stack opens into a wheel of its books; a back
// button folds the wheel into its stack again; a sealed or unsealed book flies from one shelf to the other.
#pragma once

#include <functional>
#include <string>

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"
#include "model/skill/InfoSkillEntry.h"

class Book;
class CButton3D;
class CImageTextture3D;
class CRVScrollBar3D;
class CTextureAtlas;
class Library_Book_Panel;
class SkillSealedInfoPanel;
class SkillSealed_CMoveVertical3D;
struct SkillTb;

class SkillSealedScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr int kWheelHeight = 500;
  static constexpr auto kSlideTime = 0.5s;

  void SSStart();
  void dispose() override;

  void setBookArr_1(const SkillEntries& list);
  void setBookArr_2(const SkillEntries& list);
  // Opens a side's wheel on the group of a skill, or on a group; `iddefault` opens it without the animation.
  void moveScro(int skillId, bool iddefault);
  void moveScro(const SkillEntries& group, bool iddefault = true);
  void moveScro_1(int skillId, bool iddefault);
  void moveScro_1(const SkillEntries& group, bool iddefault = true);
  // The back steps; kind 0 clears the selected skill.
  void clickFun(int kind = 0, int quality = -1);
  void clickFun_1(int kind = 0, int quality = -1);
  // The flying book, from a point of the stage toward "right" or "left".
  void move(const Ref<InfoSkillEntry>& data, const std::string& endType, Point point, bool isSealed,
            std::function<void()> backFun);

  // What the scene asks after a sealing request: the selected book moves to the other shelf.
  void carry(const Ref<SkillTb>& record, bool seal);
  void showInInfoPanel(const Ref<InfoSkillEntry>& entry, int side);

  Ref<SkillSealed_CMoveVertical3D> cMoveVertical3D;
  Ref<SkillSealed_CMoveVertical3D> cMoveVertical3D_1;
  Ref<Library_Book_Panel> library_Book_Panel;
  Ref<Library_Book_Panel> library_Book_Panel_1;
  Ref<CImageTextture3D> txt_1_Bg;
  Ref<CImageTextture3D> txt_2_Bg;
  Ref<SkillSealedInfoPanel> skillSealedInfoPanel;

  int selectIndex = -1;  // The wheel index to open on, for both sides.

 private:
  struct Side {
    bool sealed = false;
    int number = 1;  // 1 left, 2 right.
    Ref<CSprite3D> pane;
    Ref<CImageTextture3D>* empty = nullptr;
    Ref<SkillSealed_CMoveVertical3D>* wheel = nullptr;
    Ref<Library_Book_Panel>* shelf = nullptr;
    Ref<CRVScrollBar3D> scroller;
    Ref<CButton3D> back;
    Ref<CImageTextture3D> bottom;
    SkillEntries list;
    bool showsWheel = false;
  };

  void build();
  void makePane(Side& side);
  void receive(Side& side, const SkillEntries& list, bool direct);
  void open(Side& side, int skillId, bool direct);
  void openDirect(Side& side, const SkillEntries& group);
  void openStack(Side& side, const SkillEntries& group, bool tapped);
  void backStep(Side& side, int kind, int quality);
  double moveColorSameHandler(Side& side, int quality);
  void mark(const Side& side, const SkillEntries& group) const;
  void followEmpty(Side& side);
  void parkScroller(Side& side, bool slide, std::function<void()> done = {});
  void homeScroller(Side& side, bool slide, std::function<void()> done = {});
  Side& other(const Side& side) { return &side == &left_ ? right_ : left_; }
  void lock(bool locked) { setMouseChildren(!locked, InputOff::kHeld); }

  Ref<CTextureAtlas> atlas_;
  Side left_;
  Side right_;
  Ref<Book> flying_;
};
