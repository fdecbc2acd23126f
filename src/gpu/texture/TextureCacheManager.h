// The shared sheet of the GPU layer. Small pictures and labels are packed into it as a scene asks for them, so that
// they draw as one batch; what does not fit, or comes while there is no sheet, gets a texture of its own.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "gpu/texture/RectangularManager.h"
#include "platform/base/Object.h"
#include "platform/texture/Texture.h"

class Sprite;
class TextField;

class TextureCacheManager : public Object {
 public:
  // Some entry has become ready, or one that exists was added again.
  static constexpr EventType<> EVENT_COMPLETE{"TextureCacheManager_event_complete"};

  enum LoadState { kWaiting = 0, kReady = 1, kFailed = 2 };

  static TextureCacheManager& getInstance() { return singleton<TextureCacheManager>(); }

  // Starts an empty sheet. A scene calls it before it makes its pictures.
  void creation(int width, int height);
  // Drops the sheet, the entries and the loads under way.
  void disponse();

  // An entry in the sheet becomes ready at the next refresh, within 300 ms. A path that fails stays failed.
  void addUrl(const std::string& url);
  void addText(const std::string& key, TextField& text);
  void addBitmapData(const std::string& key, const BitmapData& pixels);

  LoadState getIsLoad(const std::string& key) const;
  // Whether all are ready.
  bool getIsLoads(const std::vector<std::string>& keys) const;
  // Empty unless the entry is ready.
  Ref<Texture> getTexture(const std::string& key) const;
  // Hands over the entry's texture, now or when it is ready.
  Handle whenReady(Object& owner, const std::string& key, std::function<void(Ref<Texture>)> take);

  // For developers: shows or hides the sheet at half size.
  void TestShow();

 private:
  struct CacheValue {
    RectangleBox box;
    Ref<BitmapData> pending;  // Has its place in the sheet, and is copied there at the next refresh.
    Ref<Texture> texture;
    bool error = false;
  };

  // False when the key is taken.
  bool addEntry(const std::string& key);
  void place(const std::string& key, Ref<BitmapData> pixels);
  void updateTextuer();

  Ref<Texture> sheet_;
  std::optional<RectangularManager> packer_;
  std::map<std::string, CacheValue> entries_;
  Ref<Sprite> debugView_;
};
