// A bar picture revealed from its left end over a background, with a centred text and an effect while it is full.
#pragma once

#include "ui/base/RUIComponent.h"

class Shape;

class BasicProgressBar : public RUIComponent {
 public:
  // The fill runs from `start` to `endX`. With empty paths, the pictures come from `setBitmapData`.
  BasicProgressBar(const std::string& backgroundUrl, Point backgroundAt, const std::string& barUrl, Point start,
                   double endX);
  BasicProgressBar(Ref<BitmapData> background, Point backgroundAt, Ref<BitmapData> bar, Point start, double endX);

  // A total of 0 shows a full bar; negative numbers are ignored. Without a text it shows "current/total".
  void update(double current, double total, std::string text = {});

  void setTxtColor(uint32_t color) { text_->setColor(color); }
  void setMsgVisible(bool visible) { text_->setVisible(visible); }
  const Ref<TextField>& txtMsg() const { return text_; }
  void setTexiaoName(std::string name, Point offset = {});
  void setOpenTexiao(bool open);

  // All three keep the fill where it is.
  void setBitmapData(Ref<BitmapData> background, Ref<BitmapData> bar);
  void updateBitmapData(Ref<BitmapData> background, Ref<BitmapData> bar);
  void updateBarURL(std::string url);

 private:
  struct Progress {
    double current;
    double total;
    std::string text;
  };

  void measureBar();
  void show(const Progress& progress);

  const Point start_;
  const double endX_;
  Ref<PSwfBitmap> background_;
  Ref<PSwfBitmap> bar_;
  Ref<Shape> reveal_;  // Its origin is its right edge, the end of the fill.
  Ref<RSprite> effectHolder_;
  Ref<TextField> text_;
  bool measured_ = false;
  std::optional<Progress> waiting_;
  bool openTexiao_ = false;
  std::string texiaoName_;
  Point texiaoOffset_;
};
