/*
 * Three loaders built on each other: bytes, then text, then a parsed document. The store is not
 * consulted, and because the route is optional a missing file goes unreported in the log; only the
 * caller learns of it.
 */
#include "core/assets/UrlLoaders.h"

#include "core/assets/AssetReader.h"
#include "platform/data/Xml.h"

Handle CGetUrlByte(Object& owner, const std::string& url, std::function<void(std::optional<Bytes>)> done) {
  return AssetReader::read(owner, url, {.address = true, .optional = true}, std::move(done));
}

// Nothing is parsed here: any file that can be read arrives as text.
Handle CGetUrlXml(Object& owner, const std::string& url, std::function<void(std::optional<std::string>)> done) {
  return CGetUrlByte(owner, url, [done = std::move(done)](std::optional<Bytes> bytes) {
    done(bytes ? std::optional(AssetReader::textOf(*bytes)) : std::nullopt);
  });
}

Handle PXMLLoader(Object& owner, const std::string& url, std::function<void(const XmlElement&)> done, Action onError) {
  return CGetUrlXml(owner, url,
                    [done = std::move(done), onError = std::move(onError)](std::optional<std::string> text) {
                      // A failed read becomes empty text, so that both kinds of failure take the
                      // one path to `onError`.
                      if (const Result<XmlElement> document = Xml::parse(text.value_or(""))) {
                        done(*document);
                      } else if (onError) {
                        onError();
                      }
                    });
}
