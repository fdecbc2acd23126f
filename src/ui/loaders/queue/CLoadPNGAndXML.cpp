/*
 * Handles one entry at a time: `loadNext` takes the front of the queue, and the callback of each
 * picture or document calls it again. Failures continue the chain too, so `onDone_` runs once the
 * queue is empty. `loading_` stays true between steps and keeps a second `load` from starting a
 * parallel chain.
 */
#include "ui/loaders/queue/CLoadPNGAndXML.h"

#include "platform/base/Loop.h"
#include "ui/loaders/PSwfToBitmapData.h"

void CLoadPNGAndXML::dispose() {
  Object::dispose();
  queue_.clear();
  pictures_.clear();
  documents_.clear();
  loading_ = false;
}

void CLoadPNGAndXML::addPNG(std::string key, std::string path, Bytes bytes) {
  queue_.push_back({false, std::move(key), std::move(path), std::move(bytes)});
}

void CLoadPNGAndXML::addXML(std::string key, std::string path, Bytes bytes) {
  queue_.push_back({true, std::move(key), std::move(path), std::move(bytes)});
}

void CLoadPNGAndXML::load() {
  if (!loading_ && !queue_.empty()) loadNext();
}

void CLoadPNGAndXML::loadNext() {
  // Updated before `onDone_` runs, so the handler may add entries and call `load` to begin another
  // run.
  loading_ = !queue_.empty();
  if (!loading_) {
    if (onDone_) onDone_(*this);
    return;
  }
  Entry entry = std::move(queue_.front());
  queue_.pop_front();
  const std::string key = entry.key;
  if (!entry.isXml) {
    PSwfToBitmapData::loadOrDecode(*this, entry.path, std::move(entry.bytes), [this, key](Ref<BitmapData> pixels) {
      // A failed picture leaves no entry, and a later one under the same key does not replace the
      // first.
      if (pixels) pictures_.try_emplace(key, std::move(pixels));
      loadNext();
    });
  } else if (!entry.bytes.empty()) {
    addDocument(key, std::move(entry.bytes));
  } else {
    // A missing file becomes empty bytes and still passes through `addDocument`, which stores a
    // document for it and moves on.
    AssetReader::read(*this, entry.path, AssetReader::kUnchanged,
                      [this, key](std::optional<Bytes> text) { addDocument(key, text.value_or(Bytes())); });
  }
}

// The descriptions of large sheets take milliseconds to read, which the frame's thread need not spend.
void CLoadPNGAndXML::addDocument(const std::string& key, Bytes text) {
  // The text is moved into the work, which therefore shares nothing with this object; only the
  // second callback touches the members.
  Loop::compute(
      *this, [text = std::move(text)] { return Xml::parse(AssetReader::textOf(text)).valueOr(); },
      [this, key](XmlElement document) {
        documents_.try_emplace(key, std::move(document));
        loadNext();
      });
}

Ref<BitmapData> CLoadPNGAndXML::getPNG(const std::string& key) const {
  const auto found = pictures_.find(key);
  return found == pictures_.end() ? nullptr : found->second;
}

const XmlElement* CLoadPNGAndXML::getXML(const std::string& key) const {
  const auto found = documents_.find(key);
  // Entries are neither replaced nor erased before `dispose`, so the pointer holds until then.
  return found == documents_.end() ? nullptr : &found->second;
}
