// The opened archive of a fighter or a skill effect. One that is missing or damaged is empty.
#pragma once

#include <optional>

#include "platform/base/Object.h"
#include "platform/data/SimpleZip.h"
#include "platform/data/Xml.h"
#include "platform/texture/TextureAtlas.h"

class AnimationArchive {
 public:
  AnimationArchive(std::string path, const std::optional<Bytes>& bytes);

  bool hasPage(const std::string& name) const { return entries_.getData(name + ".png") != nullptr; }
  // Makes the atlas of `name` + ".png" and ".xml". `done` runs as a later turn, with nothing if there is no such image.
  Handle decodePage(Object& owner, const std::string& name, double scale,
                    std::function<void(Ref<TextureAtlas>)> done) const;
  XmlElement document(const std::string& entry) const { return Xml::parse(text(entry)).valueOr(); }

 private:
  std::string text(const std::string& entry) const;

  std::string path_;
  SimpleZip entries_;
};
