// A looping animation of the atlas regions whose names share a prefix. It keeps time by the frames of the stage.
#pragma once

#include "gpu/base/CImageLayer.h"
#include "gpu/texture/IMovie3D.h"

class Movie3D : public CImageLayer {
 public:
  // The end of every loop. A listener may pause, stop, play another prefix or dispose.
  static constexpr EventType<> kOver{"Moive3D_over"};

  // With `upCentre` or `leftCentre`, the position on that axis is the middle of the picture, mirrored or not.
  explicit Movie3D(Ref<IMovie3D> source, int fps = 24, double x = 0, double y = 0,
                   BlendMode blendMode = BlendMode::Normal, bool upCentre = false, bool leftCentre = false);
  // Leaves the source alone.
  void dispose() override;

  // Starts when the source is ready. The prefix that is playing restarts nothing.
  void play(const std::string& prefix = {});
  // Shows the first frame, and moves on only after the delay.
  void delayPlay(Duration delay, const std::string& prefix = {});
  // Both keep the frame that shows.
  void stop();
  void pause() { advance_.cancel(); }
  void Continue();

  // The prefix that is playing.
  const std::optional<std::string>& typeName() const { return prefix_; }
  // From the moment the frames are taken until `stop`.
  bool isOK() const { return isOK_; }

  // A size that is set before the first frame is applied to that frame.
  void setWidth(double width) override;
  void setHeight(double height) override;

 private:
  void takeFrames();
  void tick();

  Ref<IMovie3D> source_;
  double frameTime_;  // Stage frames to one of the animation.
  bool upCentre_;
  bool leftCentre_;
  std::optional<std::string> prefix_;
  std::vector<Ref<Texture>> frames_;
  size_t next_ = 0;
  double ticks_ = 0;
  Duration delay_{};
  Size wantedSize_;
  bool hasPicture_ = false;
  bool isOK_ = false;
  UniqueHandle wait_;
  UniqueHandle advance_;  // The delay, then the frame listener.
};
