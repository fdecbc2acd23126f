/*
 * Turns a path into a Sound, with the asset store and the package read both ending in the same
 * decode step.
 */
#include "core/sound/SoundLoading.h"

#include "core/assets/CAssetsFileBtye.h"
#include "platform/base/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/media/Sound.h"

void loadSound(Object& owner, const std::string& path, bool packaged, std::function<void(Ref<Sound>)> loaded) {
  const auto decode = [path, loaded = std::move(loaded)](std::optional<Bytes> bytes) {
    const Ref<Sound> sound = Sound::fromBytes(path, std::move(bytes).value_or(Bytes()));
    sound ? loaded(sound) : Log::problem(Problem::MissingAsset, path);
  };
  // On this route `loaded` runs before loadSound() returns, so whatever the callback uses in the
  // owner must be ready before the call.
  if (CAssetsFileBtye* const store = CAssetsFileBtye::active(); store && !packaged) return decode(store->getByte(path));
  Files::readAsync(owner, Files::joinInside(Folders::package(), path).value_or(""), decode);
}
