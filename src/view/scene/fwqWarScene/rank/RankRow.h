// Base of the rows of the tournament's rankings: the row's ground (another for the player's own line), the filler
// rows that complete a page, the columns by their centre, and the place's rewards.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class RankRow : public BasicPageRender<Value> {
 public:
  static constexpr Size kSize{780, 65};
  static constexpr uint32_t kOwnColor = 0xFFEA00;

  // A row is only read: it takes no tap itself, so a filler row poses as no control and a press on a row turns the
  // pages. Its power tip, server list, rewards and claim still take their own.
  RankRow() { setMouseEnabled(false, InputOff::kShowOnly); }

  void render() override;

 protected:
  // Whether the entry fills a page and stands for nobody.
  virtual bool isFiller(const Value& entry) const = 0;
  // The text of a filler row; 0 for none.
  virtual uint32_t fillerText() const { return 0; }
  virtual bool ownGround() const { return true; }
  virtual void drawEntry(const Value& entry) = 0;

  bool isOwn() const { return data().isObject() ? data().has("me") : false; }
  // A text centred on `x`, fitted to `width`.
  static constexpr double kColumnWidth = 200;
  static constexpr double kColumnInset = 10;  // From the row's ends.
  Ref<TextField> column(double x, const std::string& html, uint32_t color, double size = 24, bool bold = true,
                        double width = kColumnWidth);
  // The first three rewards, small; a tap shows all of them, crediting nothing.
  void addRewards(const Value& award, double x = 660);
  // The grade colour of a level.
  static uint32_t levelColor(const Value& level);
  static constexpr double kTextY = 16;
};
