/*
 * Settles which picture the front page shows, sets url and type (and imgFile for a stored one),
 * and then emits COMPLETE, whose listeners read them. The stored picture counts only if the
 * address file beside it holds the same address.
 */
#include "view/ui/activity/ActivityAdImage.h"

#include "platform/display/BitmapData.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Http.h"

std::string ActivityAdImage::folder() { return Folders::storage() + "/activity"; }
std::string ActivityAdImage::imagePath() { return folder() + "/activity_ad_image.jpg"; }
std::string ActivityAdImage::addressPath() { return folder() + "/activity_ad_image_url.txt"; }

void ActivityAdImage::serveDefault() {
  url = kDefault;
  type = Kind::Packaged;
}

void ActivityAdImage::start(const std::string& address) {
  // With an empty address or a matching stored copy COMPLETE comes before start returns, so
  // listeners have to be attached first.
  key_ = address;
  if (address.empty()) {
    serveDefault();
    return emit(COMPLETE);
  }
  if (!Files::isFile(imagePath()) || !Files::isFile(addressPath())) return download();
  const auto stored = Files::readText(addressPath());
  if (stored && !stored->empty() && *stored == address) {
    url = imgFile = imagePath();
    type = Kind::Stored;
    return emit(COMPLETE);
  }
  download();
}

void ActivityAdImage::download() {
  if (busy_) return;
  busy_ = true;
  // A copy, because another start can replace key_ during the fetch, while the file must name the
  // address that was fetched.
  const std::string address = key_;
  fetch_ = Http::get(*this, address, [this, address](const Http::Response& response) {
    busy_ = false;
    const auto picture = response.ok() ? BitmapData::decode(response.body) : nullptr;
    if (!picture) {
      serveDefault();
      return emit(COMPLETE);
    }
    Files::makeFolder(folder());
    // The picture first and its address last: a write cut short then leaves no address that names the wrong picture.
    Files::remove(addressPath());
    Files::remove(imagePath());
    const bool written = Files::write(imagePath(), picture->encodeJpeg()) && Files::writeText(addressPath(), address);
    if (!written) {
      // Without an address file the next start downloads again.
      Files::remove(addressPath());
      serveDefault();
      return emit(COMPLETE);
    }
    Files::excludeFromBackup(imagePath());
    Files::excludeFromBackup(addressPath());
    url = imgFile = imagePath();
    type = Kind::Stored;
    emit(COMPLETE);
  });
}
