// The boards of the commendation wing: every commendation five to a row, the completed ones first; a category's
// commendations along a zigzag path; and the portrait choice for the portrait category.
#pragma once

#include <functional>
#include <vector>

#include "ui/base/RSprite.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "view/scene/achievement/Commendations.h"

class CBigImages;
class CMovieBigImagesTexiao;
class PSwfBitmap;

namespace biaozhangtang {

class PlayerPanel;

// One commendation: its picture, its name, the chosen frame, the in-use mark and the light of a waiting reward.
class AchievementIcon : public RSprite {
 public:
  static constexpr double kWidth = 130;

  AchievementIcon() : RSprite(true) {}
  void initPanel(const Ref<CBigImages>& sheet, const Entry& entry);
  void update(const Entry& entry);
  void select(bool chosen);
  void isUser(bool used);
  const Entry& data() const { return data_; }
  bool lit() const;

 private:
  void draw();

  Entry data_;
  Ref<Bitmap> select_, use_;
  Ref<PSwfBitmap> picture_;
  Ref<TextField> name_;
  Ref<CMovieBigImagesTexiao> light_;
};

// One line of the zigzag path, hanging left of its origin.
class IconImg : public RSprite {
 public:
  explicit IconImg(const Ref<Bitmap>& image);
};

using IconTap = std::function<void(AchievementIcon&)>;

class AllItem : public BasicPageRender<Row> {
 public:
  AllItem(Ref<CBigImages> sheet, IconTap onTap) : sheet_(std::move(sheet)), onTap_(std::move(onTap)) {}
  std::vector<Ref<AchievementIcon>> iconArr;

 protected:
  Ref<CBigImages> sheet_;
  IconTap onTap_;

 protected:
  void render() override;
};

// The icons of a category's page along the zigzag path: an even running number stands lower than an odd one.
class AloneItem : public AllItem {
 public:
  static constexpr double kLower = 150;
  using AllItem::AllItem;

 protected:
  void render() override;
};

class BiaoZhangPanel : public RSprite {
 public:
  BiaoZhangPanel() : RSprite(true) {}
  void initPanel(const Ref<CBigImages>& sheet);
  void addPanel(int node, const std::vector<Category>& categories);
  void autoSelect(int achieveId);
  void turnTo(int page);
  // Redraws the entry's icon on the board shown; false when no board shows it.
  bool refresh(const Entry& entry);
  // The portrait panel shows this portrait as the current one again.
  void showPortrait(int portraitId);
  void dispose() override;

  // Every icon of the board shown.
  std::vector<Ref<AchievementIcon>> icons() const;

  Ref<RPageMovePanel<AllItem>> allRPageMovePanel;
  Ref<RPageMovePanel<AllItem>> aloneRPageMovePanel;

 private:
  void clear();
  void guardPointer(RSprite& board);
  void tapAll(AchievementIcon& icon);
  void tapAlone(AchievementIcon& icon);
  void markChosen();

  Ref<CBigImages> sheet_;
  Ref<PlayerPanel> playerPanel_;
  int moves_ = 0;
  bool pressed_ = false;
  Entry confirming_;
};

}  // namespace biaozhangtang
