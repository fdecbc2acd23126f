// Loads pictures and XML documents by key, in order, from given bytes or by asset path.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/base/Object.h"
#include "platform/data/Bytes.h"
#include "platform/data/Xml.h"

class BitmapData;

class CLoadPNGAndXML : public Object {
 public:
  using DoneHandler = std::function<void(CLoadPNGAndXML&)>;

  explicit CLoadPNGAndXML(DoneHandler onDone) : onDone_(std::move(onDone)) {}

  void dispose() override;

  void addPNG(std::string key, std::string path, Bytes bytes = {});
  void addXML(std::string key, std::string path, Bytes bytes = {});
  // Does nothing, and calls nothing, when no entry waits.
  void load();

  // The first that arrived under the key, or none. A document that could not be read is there, and empty.
  Ref<BitmapData> getPNG(const std::string& key) const;
  const XmlElement* getXML(const std::string& key) const;

 private:
  struct Entry {
    bool isXml;
    std::string key;
    std::string path;
    Bytes bytes;
  };

  void loadNext();
  void addDocument(const std::string& key, Bytes text);

  DoneHandler onDone_;
  std::deque<Entry> queue_;
  std::map<std::string, Ref<BitmapData>> pictures_;
  std::map<std::string, XmlElement> documents_;
  bool loading_ = false;
};
