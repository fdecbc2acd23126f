// One tab of the battle's ranking window: its column heading, its rows in a dragged list, and its hint below.
#pragma once

#include <functional>
#include <string>

#include "core/scene/IUI.h"
#include "ui/base/RSprite.h"

struct InfoABAllEndAward;

class ABRankAwardPage : public RSprite, public IUI {
 public:
  static constexpr double kListWidth = 700, kListHeight = 350, kFirstRow = 10, kRowGap = 45;
  static constexpr uint32_t kRowColor = 0xFF6204;

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override;
  void dispose() override;
  void callBack(const std::string&, const Value&) override {}

 protected:
  explicit ABRankAwardPage(std::string folder) : RSprite(true), folder_(std::move(folder)) {}

  // Adds the rows to the list; row n stands at kFirstRow + kRowGap * n.
  virtual void addRows(RSprite& list, const InfoABAllEndAward& award) = 0;
  // A cell of a row: the place stands at its left edge, the others are centred on their x.
  static void addCell(RSprite& list, double x, double y, const std::string& html, bool centred = true);

 private:
  std::string folder_;
  bool shown_ = false;
};
