#include "core/FontManager.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/channel/IHelper.h"
#include "platform/base/Loop.h"
#include "platform/data/Numbers.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/MappedFile.h"
#include "platform/movie/MovieFile.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace {

constexpr char kFontSymbol[] = "fonetjiantiheiti";
constexpr int kEditionWithOwnFont = 12;
constexpr std::pair kFirstAndroidWithFont{4, 4};
// The sizes that most screens' labels and titles use, set up during the start rather than by the first screen that
// shows each.
constexpr double kCommonSizes[] = {20, 22, 24, 28, 30};
constexpr double kCommonBoldSizes[] = {20, 22, 24, 28};

void prepareCommonSizes() {
  std::vector<TextFormat> formats;
  for (const double size : kCommonSizes) formats.push_back({.size = size});
  for (const double size : kCommonBoldSizes) formats.push_back({.size = size, .bold = true});
  Fonts::prepare(formats);
}

bool needsFont() {
  if (ConfigManager::APP_type == kEditionWithOwnFont) return true;
  if (ConfigManager::deviceType == kDeviceIos || !GameManager::helper) return false;
  if (ConfigManager::deviceType != kDeviceAndroid) return true;
  std::vector<std::string> version = GameManager::helper->getVersion();
  version.resize(2);
  return std::pair(toInt(version[0]), toInt(version[1])) >= kFirstAndroidWithFont;
}

void useFont(const std::optional<std::string>& family) {
  if (!family) return;
  FontManager::fontName = *family;
  FontManager::embedFonts = true;
  Fonts::setDefault(*family);
}

void registerFont(const Bytes& file) {
  const Result<Ref<MovieFile>> movie = MovieFile::decode(file);
  if (movie) useFont(Fonts::add((*movie)->takeFont(kFontSymbol)));
}

}  // namespace

void FontManager::load(Action callFun) {
  if (!needsFont()) {
    prepareCommonSizes();
    return callFun();
  }
  const std::string path = Folders::package() + "/" + GameManager::gameLoadAssets + "font.swf";
  // The font of a plain file is used where it lies, and only what text needs of it is read: read whole and copied out,
  // the font's 16 MB would be held for good.
  if (const std::optional<MappedFile> mapped = MappedFile::open(path)) {
    if (const std::optional<ByteView> font = MovieFile::findFont(mapped->bytes(), kFontSymbol)) {
      useFont(Fonts::add(*mapped, *font));
      prepareCommonSizes();
      return callFun();
    }
  }
  Files::readAsync(Loop::forever(), path, [callFun = std::move(callFun)](std::optional<Bytes> file) {
    if (file) registerFont(*file);
    prepareCommonSizes();
    callFun();
  });
}

void FontManager::setTextField(TextField& txt) {
  if (!embedFonts) return;
  TextFormat format = txt.format();
  format.font = fontName;
  txt.setFormat(format);
}
