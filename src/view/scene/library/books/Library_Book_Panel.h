// A shelf of skill books: the entries of a list grouped by quality into up to six stacks, each with its count. A tap
// on a stack hands that quality's entries to the owner. The library and both sides of the sealing scene use it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "gpu/base/CSprite3D.h"
#include "model/skill/InfoSkillEntry.h"

class Book;
class CTextureAtlas;
struct SkillTb;

class Library_Book_Panel : public CSprite3D {
 public:
  static constexpr int kGroups = 6;
  static constexpr int kBooksInStack = 5;
  static constexpr double kStackPitch = 232;

  // One stack on display: its group and the quality of its books.
  struct Spr {
    Ref<CSprite3D> sprite;
    int color = 0;
    const SkillEntries* arr = nullptr;  // The group itself.
    Ref<Book> front;                    // The topmost book.
  };
  using StackTap = std::function<void(const SkillEntries& group, bool)>;
  struct Found {
    SkillEntries* group;
    int index;
  };

  Library_Book_Panel(StackTap onStack, Ref<CTextureAtlas> atlas);
  void dispose() override;

  void initPanle(const SkillEntries& list, bool sealed = false, bool regroup = true);
  // Qualities 5 and 99 share a group; another value gives an empty list that the shelf does not hold.
  SkillEntries& getArr(int quality);
  std::optional<Found> getBook(int skillId);
  // On the group of the record's quality. Adds the entry, or takes out the first of the record's id. The stacks stay
  // as they are until initPanle without regrouping.
  std::pair<Ref<InfoSkillEntry>, SkillEntries*> addItem(const Ref<SkillTb>& record, bool add = true,
                                                        Ref<InfoSkillEntry> entry = nullptr);
  void getBookChange(int skillId);

  // The group index of a quality, or -1.
  static int groupOf(int quality);

  const std::vector<Spr>& book_Spr_Arr() const { return stacks_; }
  const SkillEntries& data() const { return data_; }
  int moveClickNum = 0;  // How far a touch may move and still be a tap.

 private:
  void takeStacksOff();
  void makeStack(int group);
  void tapped(int stack);

  StackTap onStack_;
  Ref<CTextureAtlas> atlas_;
  std::array<SkillEntries, kGroups> groups_;
  SkillEntries spare_;
  SkillEntries data_;
  std::vector<Spr> stacks_;
  std::vector<Handle> touches_;
  bool sealed_ = false;
  Point pressedAt_;
};
