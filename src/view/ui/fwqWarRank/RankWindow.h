// What the hourly, history and all-server windows of the spending ranking share: the request on opening, the queued
// dialog with its title, and on the answer the backdrop, the heading, the information box, the ribbon and the rows.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;
class PScrollContainer;

class RankWindow : public RSprite {
 public:
  struct Look {
    const char* kind;     // The dialog's kind.
    const char* group;    // The prefix of the window's pictures: "zhengdian/" and the like.
    const char* request;  // Asked on opening, with sid and pid.
    double backdropHeight;
    double infoHeight;
    double rowStep;
  };

  explicit RankWindow(const Look& look);
  void callBack(const std::string& command, const Value& content);
  void closeWindow();

 protected:
  // The window's information over its box, and its rows into `rows`.
  virtual void fill(const Value& content, PScrollContainer& rows) = 0;
  double infoTop() const { return kInfoTop; }

  static constexpr double kInfoTop = 50;

 private:
  Look look_;
  Weak<PAlertPanel> dialog_;
};
