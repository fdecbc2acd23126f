#include "loadAssets/FileList.h"

#include <algorithm>

#include "platform/data/Numbers.h"
#include "platform/data/Xml.h"
#include "platform/io/Files.h"

namespace {

bool staysInside(const std::string& path) { return Files::joinInside("assets", path).has_value(); }

bool isPlainName(const std::string& name) { return staysInside(name) && name.find_first_of("/\\") == name.npos; }

}  // namespace

std::optional<FileList> readFileList(const XmlElement& root) {
  FileList files;
  for (const XmlElement* element : root.childrenNamed("File")) {
    ListedFile file{.url = element->attribute("url"),
                    .md = element->attribute("md"),
                    .size = toInt64(toNumber(element->attribute("size"))),
                    .compressSize = toInt64(toNumber(element->attribute("compressSize")))};
    for (const XmlElement* block : element->childrenNamed("Block")) file.blocks.push_back(block->attribute("url"));
    if (!staysInside(file.url) || !isPlainName(file.md) || !std::ranges::all_of(file.blocks, isPlainName, blockName)) {
      return std::nullopt;
    }
    files.push_back(std::move(file));
  }
  return files;
}

std::string blockName(const std::string& address) {
  const std::string path = address.substr(0, address.find('?'));
  return path.substr(path.rfind('/') + 1);
}
