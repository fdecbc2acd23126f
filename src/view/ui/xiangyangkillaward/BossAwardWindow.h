// The frame of the Xiangyang result windows: a window that holds itself while its pictures load, shows its rows in a
// framed scroller and then waits its turn in the one dialog queue that the result windows share.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

class BitmapData;
class CBigImages;
class Value;

class BossAwardWindow : public RSprite {
 public:
  static constexpr char kDialogKind[] = "bossAwardInfo";
  static constexpr Size kDialog{850, 570};

  // Where the rows stand: a framed area with a vertical scroller 10 inside it, the scroller's size, and the rows.
  struct RowList {
    Rect area;
    Size view;
    Size row;
    int pitch = 0;
  };
  // A row of a record, on the background that every row of the window shares.
  using MakeRow = std::function<Ref<DisplayObject>(const Ref<BitmapData>& background, const Value& record)>;

  void dispose() override;

 protected:
  BossAwardWindow() : RSprite(true) {}

  // Keeps the window alive and loads the sheet; `build` follows, and a sheet that cannot be read lets it go.
  void loadSheet(const std::string& stem);
  virtual void build() = 0;
  // One row a record, top to bottom, each on the sheet's "bg_item" stretched to the row's size. Returns how many.
  int addRows(const RowList& list, const Value& records, const MakeRow& makeRow);
  // Titles the dialog with that picture of the sheet and queues it; the dialog holds the window from now.
  void open(const std::string& title);

  CBigImages& sheet() { return *sheet_; }

 private:
  Ref<CBigImages> sheet_;
};
