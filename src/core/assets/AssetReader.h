// The core under every loader: finds the bytes of an asset in the store, in the package or at an address.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Job.h"
#include "platform/base/Ref.h"
#include "platform/data/Bytes.h"

class Object;

// Where a loader looks. Whatever the store does not serve is a file of the package.
struct AssetRoute {
  bool store = false;           // The packed store, when it is on.
  bool languageFolder = false;  // The file lies in the folder of the language area.
  bool otherEndings = false;    // A picture may lie under another of ".swf", ".png" and ".jpg".
  bool address = false;         // An http or https address is fetched.
  bool optional = false;        // The caller copes without the asset, so its absence is no problem to report.
};

namespace AssetReader {

inline constexpr AssetRoute kImage{.store = true, .languageFolder = true, .otherEndings = true};
inline constexpr AssetRoute kLocalized{.store = true, .languageFolder = true};
inline constexpr AssetRoute kUnchanged{.store = true};
inline constexpr AssetRoute kDirect{.address = true};

using Handler = std::function<void(std::optional<Bytes>)>;

// The bytes, or nothing. `done` always runs as a later turn, and never once the owner is disposed.
Handle read(Object& owner, const std::string& path, AssetRoute route, Handler done);
// The same at once. It cannot fetch an address.
std::optional<Bytes> readNow(const std::string& path, AssetRoute route);

// Runs work of several steps under one handle: `start` gets an owner for the steps, and a function that ends them.
Handle inSteps(Object& owner, const std::function<void(Object& steps, Action finish)>& start);

// Reads the asset and passes it to `decode(owner, bytes, handler)`. `done` gets an empty Ref when either step fails.
template <class T, class Decode>
Handle readAndDecode(Object& owner, const std::string& path, AssetRoute route, Decode decode,
                     std::function<void(Ref<T>)> done) {
  return inSteps(owner, [&](Object& steps, Action finish) {
    const std::function<void(Ref<T>)> deliver = [finish, done](Ref<T> result) {
      finish();
      done(std::move(result));
    };
    read(steps, path, route, [&steps, decode, deliver](std::optional<Bytes> bytes) {
      if (bytes) {
        decode(steps, std::move(*bytes), deliver);
      } else {
        deliver(nullptr);
      }
    });
  });
}

// Whether there is such a file in the store's folder, or in the package when the store is off.
bool isFile(const std::string& path);
// The path, or else that of an existing file with the same stem and another image ending.
std::string getUrl(const std::string& path);

// UTF-8 text without its byte-order mark.
std::string textOf(ByteView bytes);

}  // namespace AssetReader
