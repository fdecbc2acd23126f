// The holes and text boxes of the masked explanations, and the anchors that features publish for them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class GuideMaskTxtData {
 public:
  struct TextBox {
    std::string html;
    Point position;
    int width;
  };

  static GuideMaskTxtData& getInstance() { return singleton<GuideMaskTxtData>(); }

  // Publishes an object of either layer, until it is disposed or withdrawn.
  void regist(Arg<DisplayObject> anchor, const std::string& key);
  void clearKey(const std::string& key) { anchors_.erase(key); }

  static bool hasPointID(int pointID);
  // In the coordinates of the top overlay layer, without those whose anchor or text is missing.
  std::vector<Rect> getEmptyRectList(int pointID) const;
  std::vector<TextBox> getTxtFullList(int pointID) const;

 private:
  struct Anchor {
    Weak<DisplayObject> object;
    Lifetime lifetime;
  };

  std::optional<Point> originOf(const std::string& key) const;

  std::map<std::string, Anchor> anchors_;
};
