// The GPU half of the library: the background, the progress ring with the level badge, the wheel of front books, the
// shelf of the other books, the more-books button and the break-through effects. The classic LibraryScene holds the
// requests and hands the store list in; the wheel reports the book it settles on back to it.
#pragma once

#include "gpu/IGpuStageBox.h"
#include "gpu/base/CSprite3D.h"
#include "model/skill/InfoSkillEntry.h"

class Book;
class CButton3D;
class CImageTextture3D;
class CRVScrollBar3D;
class CSequenceMap;
class CTextureAtlas;
class Library_Book_Panel;
class SkillSealed_CMoveVertical3D;

class LibraryScene3D : public CSprite3D, public IGpuStageBox {
 public:
  static constexpr int kFrontBooks = 6;
  static constexpr int kFrontLimit = 10;
  static constexpr int kShelfTapTolerance = 20;

  // Empty while the library has no GPU layer.
  static Ref<LibraryScene3D> current();

  void SSStart();
  void dispose() override;

  // The sorted store list. The first one is split into front books and the others; later ones are merged.
  void addMoveVertical3Ddata(const SkillEntries& list);
  // Brings that skill into the front list and selects it.
  void findSkill(int skillId);
  void moveScro(int index);
  // A book picked in the chooser.
  void addShow(const Ref<InfoSkillEntry>& entry);
  void start(int percent, bool animate);
  void addSkillLevel(int level);

  // The book of the selected item of the wheel.
  Ref<Book> selectedBook() const;
  bool isBuilt() const { return static_cast<bool>(cMoveVertical3D); }
  int ringFrame() const;

  // Which entries stand in front, and which are offered by the more-books button.
  static void split(SkillEntries list, SkillEntries& playerArr, SkillEntries& skillArr);
  // Puts the picked entry last in the front list, sending the oldest later addition back beyond the limit.
  static void pick(const Ref<InfoSkillEntry>& entry, SkillEntries& showArr, SkillEntries& skillArr, int firstSplit);
  // Folds a newer store list into the two lists: entries stay where they stand, new skills join the others.
  static void merge(const SkillEntries& list, SkillEntries& showArr, SkillEntries& skillArr);

  Ref<SkillSealed_CMoveVertical3D> cMoveVertical3D;
  Ref<Library_Book_Panel> library_Book_Panel;
  SkillEntries playerArr;
  SkillEntries showArr;
  SkillEntries skillArr;

 private:
  void build();
  void firstSelection();
  void placeEffects(Size ringSize);
  void markEntries(const SkillEntries& list);
  void hideShelf();
  void stackTapped(const SkillEntries& group);
  void restoreTouches();

  Ref<CTextureAtlas> atlas_;
  Ref<CSprite3D> ring_;
  Ref<CSequenceMap> sequence_;
  Ref<CImageTextture3D> badge_;
  Ref<CSprite3D> leftPanel_;
  Ref<CRVScrollBar3D> shelfScroll_;
  Ref<CButton3D> moreButton_;
  Ref<CImageTextture3D> footer_;
  SkillEntries arr_;
  bool hasList_ = false;
  int pendingLevel_ = -1;
  int pendingPercent_ = -1;
  double shelfHome_ = 0;
};
