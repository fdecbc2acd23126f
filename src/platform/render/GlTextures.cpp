#include "platform/render/GlTextures.h"

#include <QImage>
#include <QOpenGLContext>
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/base/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/render/RenderAhead.h"

namespace {

constexpr GLenum kBgra = 0x80E1;
constexpr int kLargestPage = 1024;
constexpr int kMostPages = 4;
// A picture may take up to half a page's width and a quarter of its height.
constexpr int kPagePerWidth = 2;
constexpr int kPagePerHeight = 4;
// A page that is mostly dead is cleared, and what still lives there is uploaded again; an empty one is deleted. So
// pictures that have gone hold little memory.
constexpr double kMostDead = 0.5;
constexpr double kLeastCleared = 0.25;  // Of a page's area.
constexpr int64_t kEmptyPageKeptMs = 4000;
// Screens leave dead places on the pages, which only clearing a page gives back. Once nothing new has come to a page
// for long, it is cleared for less dead than while screens come and go, and a later page on which little still lives
// hands its pictures to the pages before it where they have room. Else the few small pictures that stay for good
// would keep whole pages once the screens that opened them have gone.
constexpr double kMostDeadWhenQuiet = 0.25;
constexpr int64_t kLongQuietMs = 30000;
constexpr double kMostGathered = 0.25;  // Of a page's area.
constexpr int64_t kQuietPageMs = 4000;
// Freed textures are kept a while, by size, for the next picture of that size: a software driver clears a texture's
// memory as it makes it, and the kernel hands that memory out afresh, which costs more than filling it. Screens that
// open and close, pictures that change and pages made again mostly ask for sizes that went a moment before. None are
// kept while a loading screen hides the stage: a scene that builds there decodes all its pictures at once, and the
// screen before's spares would add to that peak.
constexpr int64_t kSpareKeptMs = 10000;
constexpr int64_t kMostSpareBytes = 48 << 20;

// That is how our pixels lie in memory, so such a driver needs no converted copy of them.
bool takesBgra() {
  const QOpenGLContext& context = *QOpenGLContext::currentContext();
  return std::endian::native == std::endian::little &&
         (!context.isOpenGLES() || context.hasExtension("GL_EXT_texture_format_BGRA8888"));
}

// The picture with its edge pixels repeated once around it. Filtering then reads at the edges what a texture of its
// own, clamped to its edges, would give, and never the neighbours on the page.
QImage withBorder(const QImage& image) {
  const int width = image.width();
  const int height = image.height();
  QImage framed(width + 2, height + 2, image.format());
  for (int y = 0; y < height + 2; ++y) {
    const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(std::clamp(y - 1, 0, height - 1)));
    auto* to = reinterpret_cast<uint32_t*>(framed.scanLine(y));
    std::memcpy(to + 1, from, width * sizeof(uint32_t));
    to[0] = from[0];
    to[width + 1] = from[width - 1];
  }
  return framed;
}

int64_t bytesOf(const GlTextures::Texture& texture) { return int64_t{4} * texture.width * texture.height; }

}  // namespace

struct GlTextures::Page {
  struct Shelf {
    int y, height, end;
  };

  GLuint id = 0;
  std::vector<Shelf> shelves;
  int top = 0;
  int live = 0;
  double liveArea = 0;
  double placedArea = 0;    // Since it was last cleared, the dead included.
  int64_t emptySince = -1;  // On the loop's clock; -1 while a picture is on the page.
  int64_t lastPlaced = 0;   // On the loop's clock.
  std::vector<std::weak_ptr<Entry>> entries;
};

struct GlTextures::Shared {
  std::vector<Texture> orphans;
  std::vector<Page> pages;
  int live = 0;
};

struct GlTextures::Entry {
  ~Entry() {
    if (!id) return;
    --shared->live;
    if (page < 0) {
      shared->orphans.push_back({id, width, height});
    } else {
      Page& on = shared->pages[page];
      --on.live;
      on.liveArea -= area;
    }
  }

  std::shared_ptr<Shared> shared;  // It also tells which context the texture belongs to.
  const BitmapData* pixels;        // The owner of this entry.
  GLuint id;
  uint64_t stamp;
  GlTextures::Placed placed;
  int page = -1;  // Or a texture of its own.
  double area = 0;
  int filledRows = -1;  // Of a texture that is filled ahead, a strip at a time; -1 once it is full.
  int width = 0;        // Of its own texture, which may be smaller than the picture.
  int height = 0;
};

GlTextures::GlTextures(QOpenGLFunctions& gl) : gl_(gl), takesBgra_(takesBgra()), shared_(std::make_shared<Shared>()) {
  gl_.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide_);
  pageSide_ = std::min<int>(longestSide_, kLargestPage);
}

GlTextures::Placed GlTextures::find(const BitmapData& pixels) const {
  const auto* entry = static_cast<const Entry*>(pixels.rendererData.get());
  return entry && entry->shared == shared_ && entry->id && entry->stamp == pixels.stamp() && entry->filledRows < 0
             ? entry->placed
             : Placed{};
}

GlTextures::Placed GlTextures::upload(const BitmapData& pixels, bool kept) {
  auto* earlier = static_cast<Entry*>(pixels.rendererData.get());
  if (earlier && earlier->shared == shared_ && earlier->id && earlier->filledRows >= 0 &&
      earlier->stamp == pixels.stamp()) {
    fillRows(*earlier, pixels.height() - earlier->filledRows);
    if (!kept && fitsOnPage(pixels.width(), pixels.height())) {
      waiting_.push_back(std::static_pointer_cast<Entry>(pixels.rendererData));
    }
    return earlier->placed;
  }
  // A buffer that has changed since it was shown may well change again: it keeps a texture of its own.
  const bool changes = earlier && earlier->shared == shared_ && earlier->id;
  QSize size;
  const GLuint id = copy(pixels, &size);
  auto entry = std::make_shared<Entry>(shared_, &pixels, id, pixels.stamp(), Placed{id});
  entry->width = size.width();
  entry->height = size.height();
  ++shared_->live;
  if (!kept && !changes && fitsOnPage(pixels.width(), pixels.height())) {
    waiting_.push_back(entry);  // Its pixels are read again to move it.
  } else {
    pixels.releasePixels();
  }
  pixels.rendererData = std::move(entry);
  return {id};
}

bool GlTextures::fill(const BitmapData& pixels, int64_t& budget) {
  auto* earlier = static_cast<Entry*>(pixels.rendererData.get());
  const bool isOurs = earlier && earlier->shared == shared_ && earlier->id;
  // One that is full, or has changed since, is drawn as it comes; so is one that the driver would take only shrunk.
  if ((isOurs && (earlier->filledRows < 0 || earlier->stamp != pixels.stamp())) || pixels.rect().isEmpty() ||
      std::max(pixels.width(), pixels.height()) > longestSide_) {
    return true;
  }
  if (!isOurs) {
    const GLuint id = make(pixels.width(), pixels.height(), nullptr);
    auto entry = std::make_shared<Entry>(shared_, &pixels, id, pixels.stamp(), Placed{id});
    entry->filledRows = 0;
    entry->width = pixels.width();
    entry->height = pixels.height();
    ++shared_->live;
    pixels.rendererData = std::move(entry);
  }
  auto& entry = *static_cast<Entry*>(pixels.rendererData.get());
  const int rows =
      static_cast<int>(std::clamp<int64_t>(budget / pixels.width(), 1, pixels.height() - entry.filledRows));
  fillRows(entry, rows);
  budget -= int64_t{rows} * pixels.width();
  if (entry.filledRows >= 0) return false;
  if (fitsOnPage(pixels.width(), pixels.height())) {
    waiting_.push_back(std::static_pointer_cast<Entry>(pixels.rendererData));
  } else {
    pixels.releasePixels();
  }
  return true;
}

void GlTextures::fillRows(Entry& entry, int rows) {
  const QImage& image = entry.pixels->image();
  const int top = entry.filledRows;
  QImage converted;
  if (!takesBgra_)
    converted = image.copy(0, top, image.width(), rows).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  gl_.glBindTexture(GL_TEXTURE_2D, entry.id);
  gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width(), rows, takesBgra_ ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE,
                      takesBgra_ ? image.constScanLine(top) : converted.constBits());
  entry.filledRows = top + rows == image.height() ? -1 : top + rows;
}

GLuint GlTextures::copy(const BitmapData& pixels, QSize* size) {
  QImage image = pixels.image();
  if (const QSize fitting = image.size().boundedTo({longestSide_, longestSide_}); fitting != image.size()) {
    image = image.scaled(fitting, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  if (!takesBgra_) image.convertTo(QImage::Format_RGBA8888_Premultiplied);
  if (size) *size = image.size();
  return make(image.width(), image.height(), image.constBits());
}

GLuint GlTextures::make(int width, int height, const void* pixels) {
  const GLenum order = takesBgra_ ? kBgra : GL_RGBA;
  const auto spare = std::ranges::find_if(spares_.rbegin(), spares_.rend(), [&](const Spare& texture) {
    return texture.width == width && texture.height == height;
  });
  if (spare == spares_.rend()) return create(width, height, pixels, order);
  const GLuint id = spare->id;
  spareBytes_ -= bytesOf(*spare);
  spares_.erase(std::next(spare).base());
  gl_.glBindTexture(GL_TEXTURE_2D, id);
  if (pixels) gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, order, GL_UNSIGNED_BYTE, pixels);
  return id;
}

GLuint GlTextures::create(int width, int height, const void* pixels, GLenum order) {
  GLuint id = 0;
  gl_.glGenTextures(1, &id);
  gl_.glBindTexture(GL_TEXTURE_2D, id);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const GLint stored = QOpenGLContext::currentContext()->isOpenGLES() ? order : GL_RGBA;
  gl_.glTexImage2D(GL_TEXTURE_2D, 0, stored, width, height, 0, order, GL_UNSIGNED_BYTE, pixels);
  return id;
}

void GlTextures::deleteOrphans() {
  // A texture becomes spare as the frame after its last begins, so that no draw of the frame being made reads it as
  // it is filled again.
  for (const Texture& orphan : std::exchange(shared_->orphans, {})) {
    spares_.push_back({orphan, Loop::now()});
    spareBytes_ += bytesOf(orphan);
  }
  std::vector<GLuint> gone;
  const bool keepsNone = RenderAhead::isStageHidden();
  while (!spares_.empty() &&
         (keepsNone || spareBytes_ > kMostSpareBytes || Loop::now() - spares_.front().since >= kSpareKeptMs)) {
    gone.push_back(spares_.front().id);
    spareBytes_ -= bytesOf(spares_.front());
    spares_.erase(spares_.begin());
  }
  gl_.glDeleteTextures(static_cast<int>(gone.size()), gone.data());
}

int GlTextures::spareCount() const { return static_cast<int>(spares_.size()); }

int GlTextures::count() const { return shared_->live; }

int GlTextures::pageCount() const {
  return static_cast<int>(std::ranges::count_if(shared_->pages, [](const Page& page) { return page.id != 0; }));
}

bool GlTextures::fitsOnPage(int width, int height) const {
  return width <= pageSide_ / kPagePerWidth && height <= pageSide_ / kPagePerHeight;
}

void GlTextures::share() {
  const double pageArea = double(pageSide_) * pageSide_;
  for (Page& page : shared_->pages) {
    const double mostDead = Loop::now() - page.lastPlaced >= kLongQuietMs ? kMostDeadWhenQuiet : kMostDead;
    if (page.live == 0 ||
        (page.placedArea > kLeastCleared * pageArea && page.liveArea < (1 - mostDead) * page.placedArea)) {
      evict(page);
    }
  }
  for (int index = 1; index < static_cast<int>(shared_->pages.size()); ++index) {
    const Page& page = shared_->pages[index];
    if (page.live > 0 && page.liveArea < kMostGathered * pageArea && Loop::now() - page.lastPlaced >= kQuietPageMs) {
      gather(index);
    }
  }
  for (Page& page : shared_->pages) {
    // A page that has held nothing for a while gives its memory back, and is made again when a picture needs the room.
    // The next screen will often fill it at once.
    if (page.live > 0 || !page.id) continue;
    if (page.emptySince < 0) page.emptySince = Loop::now();
    if (Loop::now() - page.emptySince >= kEmptyPageKeptMs) {
      shared_->orphans.push_back({std::exchange(page.id, 0), pageSide_, pageSide_});
      page.emptySince = -1;
    }
  }
  for (const std::weak_ptr<Entry>& waiting : std::exchange(waiting_, {})) {
    const std::shared_ptr<Entry> entry = waiting.lock();
    if (!entry || entry->page >= 0 || entry->stamp != entry->pixels->stamp()) continue;
    if (!place(entry)) break;  // The pages are full: the rest keep their own textures.
  }
}

bool GlTextures::place(const std::shared_ptr<Entry>& shown) {
  Entry& entry = *shown;
  const int width = entry.pixels->width();
  const int height = entry.pixels->height();
  std::vector<Page>& pages = shared_->pages;
  QPoint corner(-1, -1);
  size_t index = 0;
  for (; index < pages.size() && corner.x() < 0; ++index) corner = allocate(pages[index], width, height);
  if (corner.x() < 0) {
    if (pages.size() == kMostPages) return false;
    corner = allocate(freshPage(), width, height);
    index = pages.size();
  }
  Page& page = pages[index - 1];
  if (!page.id) page.id = createPage();
  shared_->orphans.push_back({entry.id, entry.width, entry.height});
  putOnPage(shown, static_cast<int>(index - 1), corner);
  return true;
}

void GlTextures::putOnPage(const std::shared_ptr<Entry>& shown, int index, QPoint corner) {
  Entry& entry = *shown;
  Page& page = shared_->pages[index];
  const int width = entry.pixels->width();
  const int height = entry.pixels->height();
  QImage framed = withBorder(entry.pixels->image());
  if (!takesBgra_) framed.convertTo(QImage::Format_RGBA8888_Premultiplied);
  gl_.glBindTexture(GL_TEXTURE_2D, page.id);
  gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x() - 1, corner.y() - 1, framed.width(), framed.height(),
                      takesBgra_ ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE, framed.constBits());

  const double side = pageSide_;
  entry.id = page.id;
  entry.page = index;
  entry.placed = {page.id, {corner.x() / side, corner.y() / side, width / side, height / side}};
  ++page.live;
  page.emptySince = -1;
  page.lastPlaced = Loop::now();
  entry.area = width * height;
  page.liveArea += entry.area;
  page.placedArea += entry.area;
  page.entries.push_back(shown);
}

void GlTextures::gather(int index) {
  std::vector<Page>& pages = shared_->pages;
  for (const std::weak_ptr<Entry>& weak : std::vector(pages[index].entries)) {
    const std::shared_ptr<Entry> entry = weak.lock();
    // A picture that has changed since is about to leave the page anyway.
    if (!entry || entry->page != index || entry->stamp != entry->pixels->stamp()) continue;
    for (int earlier = 0; earlier < index; ++earlier) {
      if (!pages[earlier].id) continue;
      const QPoint corner = allocate(pages[earlier], entry->pixels->width(), entry->pixels->height());
      if (corner.x() < 0) continue;
      --pages[index].live;
      pages[index].liveArea -= entry->area;
      putOnPage(entry, earlier, corner);
      break;
    }
  }
  std::erase_if(pages[index].entries, [index](const std::weak_ptr<Entry>& weak) {
    const std::shared_ptr<Entry> entry = weak.lock();
    return !entry || entry->page != index;
  });
  pages[index].lastPlaced = Loop::now();  // What found no room tries again after another quiet while.
}

// What a page held before is never read: each picture is copied in with its border, and drawn only from there.
GLuint GlTextures::createPage() { return make(pageSide_, pageSide_, nullptr); }

GlTextures::Page& GlTextures::freshPage() { return shared_->pages.emplace_back(); }

// Shelves: each picture goes on the shortest shelf that is tall enough and not much taller, or opens a new one.
QPoint GlTextures::allocate(Page& page, int width, int height) {
  const int across = width + 2;
  const int tall = height + 2;
  Page::Shelf* best = nullptr;
  for (Page::Shelf& shelf : page.shelves) {
    if (shelf.height >= tall && shelf.height <= tall + tall / 4 + 2 && shelf.end + across <= pageSide_ &&
        (!best || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  if (!best) {
    if (page.top + tall > pageSide_) return {-1, -1};
    best = &page.shelves.emplace_back(Page::Shelf{page.top, tall, 0});
    page.top += tall;
  }
  const QPoint corner(best->end + 1, best->y + 1);
  best->end += across;
  return corner;
}

// What still lives on the page draws from a texture of its own again, once it is next shown.
void GlTextures::evict(Page& page) {
  for (const std::weak_ptr<Entry>& weak : page.entries) {
    if (const std::shared_ptr<Entry> entry = weak.lock(); entry && entry->id) {
      --shared_->live;
      entry->id = 0;
      entry->page = -1;
    }
  }
  page.entries.clear();
  page.shelves.clear();
  page.top = 0;
  page.live = 0;
  page.liveArea = 0;
  page.placedArea = 0;
}
