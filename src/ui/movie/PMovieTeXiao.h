// A PMovieClip of one of the named effect files.
#pragma once

#include "ui/movie/PMovieClip.h"

class PMovieTeXiao : public PMovieClip {
 public:
  explicit PMovieTeXiao(const std::string& name, double x = 0, double y = 0, int repeat = 1, Action onFinish = {},
                        bool play = false, bool clear = false, bool fromStore = true)
      : PMovieClip(pathOf(name), x, y, repeat, std::move(onFinish), play, clear, fromStore) {}

  void updateName(const std::string& name, double x = 0, double y = 0, int repeat = 1, Action onFinish = {},
                  bool play = false, bool clear = false, bool fromStore = true) {
    update(pathOf(name), x, y, repeat, std::move(onFinish), play, clear, fromStore);
  }

 private:
  // An empty name reads nothing, for a player placed before it has anything to show.
  static std::string pathOf(const std::string& name) {
    return name.empty() ? "" : "assets/images/swf/texiao/" + name + ".swf";
  }
};
