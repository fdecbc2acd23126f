// A timeline of a movie file as a container. Frames count from 1. A clip plays from its creation, one frame to each
// frame of the loop and before the frame's listeners run, and starts over after its last frame.
#pragma once

#include <map>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

class MovieFile;

namespace Movie {
struct Placement;
struct Timeline;

// The words drawn into a picture of a movie (`BitmapData::words`), in the object's own coordinates, where they show;
// none for any other object.
DrawnWords wordsDrawnIn(const DisplayObject& object);
}  // namespace Movie

class MovieClip : public Sprite {
 public:
  // Made by MovieFile.
  MovieClip(Ref<MovieFile> file, const Movie::Timeline& timeline);
  ~MovieClip() override;
  void dispose() override;

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  // The label of the current frame; and that of the nearest labelled frame up to it. Empty for none.
  std::string currentFrameLabel() const;
  std::string currentLabel() const;
  int frameOfLabel(std::string_view label) const;  // 0 for none.

  // None of these touches nested clips.
  bool isPlaying() const { return playing_; }
  void play();
  void stop();
  // A frame beyond either end means that end. An unknown label changes nothing.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(std::string_view label);

  // Stands in for the file's scripts: runs each time the clip enters the frame. Replaces the frame's earlier action.
  void atFrame(int frame, Action action);
  void stopAtFrame(int frame);

  std::string imageName() const override;

 private:
  struct Slot {
    const Movie::Placement* placement = nullptr;
    Ref<DisplayObject> object;
    Ref<DisplayObject> mask;
  };

  void enter(int frame);
  void seek(int frame);
  void updateChildren();
  void updateMasks();

  Ref<MovieFile> file_;
  const Movie::Timeline& timeline_;  // Lives in the file.
  int frame_ = 0;
  bool playing_ = false;
  UniqueHandle ticker_;
  std::map<int, const Movie::Placement*> placements_;  // What the current frame holds, by depth.
  std::map<int, Slot> slots_;                          // What is shown, by depth.
  std::map<int, Action> actions_;
};
