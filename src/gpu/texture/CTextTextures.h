// The lines of an html text as textures of one sheet, so that many labels draw as one batch.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/texture/Texture.h"

class CTextTextures : public Object {
 public:
  // With `onDark`, a line whose first colour is a dark ink gets a pale glow, as names on dark plates do. With a `room`,
  // a line wider than it is fitted by the labels' rule: set smaller down to the readable size, then cut.
  explicit CTextTextures(std::string html = {}, bool onDark = false, double room = 0);
  void dispose() override;

  // Builds a new sheet from `htmlText`, unless that is empty. Textures taken earlier keep their picture.
  void loadTexture();
  // Counts the lines that are not empty, from 0. Empty beyond the last.
  Ref<Texture> getTexture(size_t line) const { return line < lines_.size() ? lines_[line] : nullptr; }

  std::string htmlText;

 private:
  std::vector<Ref<Texture>> lines_;
  bool onDark_ = false;
  double room_ = 0;
};
