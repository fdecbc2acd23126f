#include "drive/PseudoLanguage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "drive/Line.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/io/Files.h"

namespace fs = std::filesystem;

namespace drive {
namespace {

constexpr double kLonger = 0.4;
constexpr std::u32string_view kFiller = U"ōnē twō thrēē fōūr fīvē sīx sēvēn ēīght nīnē tēn ";

const std::map<char32_t, char32_t>& accents() {
  static const std::map<char32_t, char32_t> map = {
      {U'a', U'á'}, {U'e', U'é'}, {U'i', U'í'}, {U'o', U'ó'}, {U'u', U'ú'}, {U'y', U'ý'}, {U'c', U'ç'},
      {U'n', U'ñ'}, {U'A', U'Á'}, {U'E', U'É'}, {U'I', U'Í'}, {U'O', U'Ó'}, {U'U', U'Ú'}, {U'Y', U'Ý'},
      {U'C', U'Ç'}, {U'N', U'Ñ'}, {U's', U'š'}, {U'S', U'Š'}, {U'z', U'ž'}, {U'Z', U'Ž'}};
  return map;
}

// Where a run that must stay as it is, starting at `i`, ends; `i` itself where none starts there.
size_t keptRunEnd(const std::u32string& text, size_t i) {
  const auto upTo = [&](char32_t end) {
    const size_t found = text.find(end, i + 1);
    return found == std::u32string::npos ? i : found + 1;
  };
  switch (text[i]) {
    case U'<': return upTo(U'>');
    case U'%': {  // %1%
      const size_t end = upTo(U'%');
      return end > i + 1 && end - i <= 4 ? end : i;
    }
    case U'{': {  // {silver}: an icon's token, which the screen draws in its place; a group with a bar holds words
      const size_t end = upTo(U'}');
      for (size_t at = i + 1; at + 1 < end; ++at) {
        const char32_t c = text[at];
        if (!(c == U'_' || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9'))) return i;
      }
      return end;
    }
    case U'&': {  // &amp; or a colour code such as &red, which ends at a blank, a brace or a bar
      size_t end = i + 1;
      while (end < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[end] < 128 ? text[end] : 0)) || text[end] == U'#')) {
        ++end;
      }
      if (end < text.size() && text[end] == U';') ++end;
      return end;
    }
    default: return i;
  }
}

}  // namespace

std::string pseudoText(std::string_view text) {
  const std::u32string characters = toCodePoints(text);
  std::u32string result = U"[";
  size_t shown = 0;
  for (size_t i = 0; i < characters.size();) {
    if (const size_t end = keptRunEnd(characters, i); end > i) {
      result.append(characters, i, end - i);
      i = end;
      continue;
    }
    const char32_t character = characters[i++];
    const auto accented = accents().find(character);
    result += accented == accents().end() ? character : accented->second;
    if (character != U'\n' && character != U' ') ++shown;
  }
  const size_t more = static_cast<size_t>(shown * kLonger + 0.999);
  if (more > 0) result += U' ';
  for (size_t i = 0; i < more; ++i) result += kFiller[i % kFiller.size()];
  result += U']';
  return fromCodePoints(result);
}

std::string sourceText(std::string_view made) {
  std::u32string inner = toCodePoints(made);
  if (inner.size() < 2 || inner.front() != U'[' || inner.back() != U']') return {};
  inner = inner.substr(1, inner.size() - 2);
  for (char32_t& character : inner) {
    const auto plain = std::ranges::find(accents(), character, [](const auto& pair) { return pair.second; });
    if (plain != accents().end()) character = plain->first;
  }
  // The filler ends it, as long as a share of what comes before: the source is the longest start made into this.
  for (size_t length = inner.size() + 1; length-- > 0;) {
    std::string source = fromCodePoints(inner.substr(0, length));
    if (pseudoText(source) == made) return source;
  }
  return {};
}

std::string pseudoPackage(const std::string& package, const std::string& folder) {
  const std::string copy = folder + "/package";
  if (fs::exists(copy)) return copy;
  fs::copy(package, copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
  for (const auto& entry : fs::recursive_directory_iterator(copy)) {
    if (entry.path().extension() != ".xml" || entry.path().parent_path().filename() != "language") continue;
    const std::string path = entry.path().string();
    const auto source = Files::readText(path);
    if (!source) throw StepFailure("cannot read the language table " + path);
    auto root = Xml::parse(*source);
    if (!root) throw StepFailure("cannot read the language table " + path);
    for (XmlElement& line : root->children) {
      for (auto& [key, value] : line.attributes) {
        if (line.name == "t" && key == "txt") value = pseudoText(value);
      }
    }
    // Written anew, not through the link: the package's own copy stays as it was.
    fs::remove(path);
    if (!Files::writeText(path, Xml::stringify(*root))) throw StepFailure("cannot write " + path);
  }
  return copy;
}

}  // namespace drive
