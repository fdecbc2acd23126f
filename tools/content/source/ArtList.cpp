/*
 * Turns the indented lines of art lists into trees of entries. The parser cuts a level into blocks
 * by indentation, splits a block's first line into tokens, and makes one entry for each expansion
 * of the braces in its name. It then reads the deeper lines once per expansion, so that children
 * can use the values chosen for their parent. Top-level entries gather over several reads, and
 * only when they are asked for are the overruled table ranges dropped.
 */
#include "source/ArtList.h"

#include <QRegularExpression>
#include <QSet>
#include <span>

#include "paint/Kinds.h"
#include "source/Expansion.h"

namespace content {
namespace {

using Role = Art::Role;
using Lines = std::span<const SourceLine>;

constexpr int kLargestSide = 4096;

struct Token {
  QString text;
  bool quoted = false;
};

std::vector<Token> tokenize(const SourceLine& line) {
  std::vector<Token> tokens;
  bool inQuotes = false;
  bool inToken = false;
  for (const QChar character : line.text) {
    if (character.isSpace() && !inQuotes) {
      inToken = false;
      continue;
    }
    // A `#` opens a comment only where a token would start, so `a#b` stays whole.
    if (!inToken && character == '#') break;
    // Only a token that opens with a quote is a caption: `name="two words"` stays one option, with
    // its quotes dropped. An empty pair of quotes still makes a token, which sets an empty
    // caption.
    if (!inToken) tokens.push_back({{}, character == '"'});
    inToken = true;
    if (character == '"')
      inQuotes = !inQuotes;
    else
      tokens.back().text += character;
  }
  if (inQuotes) throw ContentError(line.where, "a quote is not closed");
  return tokens;
}

// The role that a line's first word gives it. A region or child may itself be called "text" or "label".
Role roleOf(const std::vector<Token>& tokens, const Art* parent) {
  static const QHash<QString, Role> kTopLevel{{"sheet", Role::Sheet}, {"movie", Role::Movie}};
  static const QHash<QString, Role> kInMovie{
      {"clip", Role::Clip}, {"symbol", Role::Symbol}, {"text", Role::Text}, {"label", Role::Label}};
  static const QRegularExpression kSize(R"(^\d+x\d+$)");
  // A size in second place shows that the first word is a name, so `text 40x20 box` is a picture
  // called "text".
  if (tokens.size() < 2 || tokens[0].quoted || kSize.match(tokens[1].text).hasMatch()) return Role::Picture;
  if (parent && parent->role == Role::Sheet) return Role::Picture;
  return (parent ? kInMovie : kTopLevel).value(tokens[0].text, Role::Picture);
}

QString resolve(const QString& text, const Expansion& expansion) {
  // The position in the name's first brace picks the choice, wrapping round: for `{a,b,c}`,
  // `red|blue` gives red, blue, red. Splitting comes before filling, so a `|` inside a filled
  // value splits nothing.
  const QStringList choices = text.split('|');
  return expansion.fill(choices[expansion.firstIndex % choices.size()]).replace("\\n", "\n");
}

QString fullPath(const QString& path, const QString& where) {
  if (path.startsWith('/') || path.split('/').contains("..")) throw ContentError(where, "the path leaves its folder");
  static const QStringList kRoots{"assets", "loading", "package", "server"};
  // A path outside the known roots is taken as an image: `icons/x.png` becomes
  // `assets/images/icons/x.png`.
  return kRoots.contains(path.section('/', 0, 0)) ? path : "assets/images/" + path;
}

void readFields(Art& art, std::span<const Token> tokens, const Expansion& expansion) {
  static const QRegularExpression kSize(R"(^(\d+)x(\d+)$)");
  static const QStringList kFlags{"mask",     "sheet",  "movie", "flip",   "plate", "grey",  "vertical",
                                  "sideways", "turned", "trim",  "cutout", "words", "opaque"};
  for (const Token& token : tokens) {
    const QString text = token.quoted ? QString() : resolve(token.text, expansion);
    if (token.quoted) {
      art.caption = resolve(token.text, expansion);
    } else if (token.text.contains('=')) {
      art.options[token.text.section('=', 0, 0)] = resolve(token.text.section('=', 1), expansion);
    } else if (const auto size = kSize.match(text); size.hasMatch()) {
      art.size = {size.captured(1).toInt(), size.captured(2).toInt()};
      // A number too long for an int reads as 0, so it is refused here like a zero side.
      if (art.size.isEmpty() || std::max(art.size.width(), art.size.height()) > kLargestSide) {
        throw ContentError(art.where, "bad size " + text);
      }
    } else if (art.role == Role::Picture && art.kind.isEmpty()) {
      // The first bare word of a picture is its kind, even if it is also a flag's name, so flags
      // must follow the kind.
      art.kind = text;
    } else if (art.role == Role::Label && text.toInt() > 0) {
      art.options["frame"] = text;
    } else if (kFlags.contains(text)) {
      art.options[text] = "1";
    } else {
      throw ContentError(art.where, "unexpected `" + text + "` (captions are quoted, options read name=value)");
    }
  }
}

void applyKind(Art& art, const Art* parent) {
  const Kind* kind = findKind(art.kind);
  if (!kind) throw ContentError(art.where, "unknown kind `" + art.kind + "`");
  if (parent && !kind->paint) throw ContentError(art.where, art.kind + " is a whole file, not a picture");
  // Only a size left out is filled in, as a default QSize is invalid. The kind's own size does not
  // pass the limit in readFields.
  if (!art.size.isValid()) art.size = kind->size;
}

// `PATH KIND frames=N sheet` is short for a sheet, or likewise a movie, with that one child.
Art unfoldShortForm(Art art) {
  // The kind can be looked up without a null check because applyKind has already refused unknown
  // kinds, and only pictures get as far as the lookup.
  if (art.role != Role::Picture || !findKind(art.kind)->paint) return art;
  if (!art.has("sheet") && !art.has("movie") && art.frames() == 1) return art;
  Art whole = art;
  whole.role = art.has("sheet") ? Role::Sheet : Role::Movie;
  whole.kind.clear();
  // The seed is pinned before the name changes. Otherwise each unfolded movie's child, being
  // called "-", would draw from the same seed.
  art.options["seed"] = QString::number(art.seed());
  art.name = art.has("sheet") ? art.baseName() : "-";
  whole.children = {art};
  return whole;
}

class Parser {
 public:
  Parser(const Tables& tables, Problems& problems) : tables_(tables), problems_(problems) {}

  std::vector<Art> readLevel(Lines lines, const Art* parent, const Expansion& outer) {
    std::vector<Art> entries;
    while (!lines.empty()) {
      // A block is a line and all directly following lines that are indented deeper than it. With
      // indents 0, 4, 2 the last two are both children of the first, and siblings of each other.
      size_t end = 1;
      while (end < lines.size() && lines[end].indent > lines[0].indent) ++end;
      problems_.attempt([&] { readEntry(lines.first(end), parent, outer, entries); });
      lines = lines.subspan(end);
    }
    return entries;
  }

 private:
  void readEntry(Lines lines, const Art* parent, const Expansion& outer, std::vector<Art>& entries) {
    const SourceLine& line = lines[0];
    const std::vector<Token> tokens = tokenize(line);
    const Role role = roleOf(tokens, parent);
    const size_t nameAt = role == Role::Picture ? 0 : 1;
    const bool holdsChildren = role == Role::Sheet || role == Role::Movie || role == Role::Clip || role == Role::Symbol;
    if (lines.size() > 1 && !holdsChildren) throw ContentError(lines[1].where, "indented, but not in a sheet or movie");

    for (Expansion expansion : expandBraces(tokens[nameAt].text, line.where, &tables_)) {
      // Saved first, because the expansion may be replaced below by one with the parent's flag.
      // The entry's flag must tell whether its own name came from a table.
      const bool fromTable = expansion.fromTable;
      // A name without braces takes over the parent's variables and index, so that `$1` and `a|b`
      // work in children. A name with braces of its own replaces them.
      if (expansion.variables.isEmpty())
        expansion = {expansion.text, outer.variables, outer.firstIndex, outer.fromTable};
      Art art;
      art.role = role;
      art.where = line.where;
      art.fromTable = fromTable;
      art.name = parent ? expansion.fill(expansion.text) : fullPath(expansion.text, line.where);
      readFields(art, std::span(tokens).subspan(nameAt + 1), expansion);
      if (role == Role::Picture) applyKind(art, parent);
      art.children = readLevel(lines.subspan(1), &art, expansion);
      // Only sheets are checked for repeats. Children of a movie may share a name.
      if (role == Role::Sheet) art.children = withoutRepeats(art.children, problems_);
      entries.push_back(parent ? std::move(art) : unfoldShortForm(std::move(art)));
    }
  }

  static std::vector<Art> withoutRepeats(const std::vector<Art>& regions, Problems& problems);

  const Tables& tables_;
  Problems& problems_;
};

std::vector<Art> dropOverruledRanges(const std::vector<Art>& entries) {
  QSet<QString> taken;
  // Explicit names are collected in a pass of their own, so they overrule a table range wherever
  // they stand. Among ranged entries the first one wins, while explicit repeats are all kept.
  for (const Art& art : entries) {
    if (!art.fromTable) taken.insert(assetKey(art.name));
  }
  std::vector<Art> kept;
  for (const Art& art : entries) {
    if (art.fromTable && taken.contains(assetKey(art.name))) continue;
    taken.insert(assetKey(art.name));
    kept.push_back(art);
  }
  return kept;
}

std::vector<Art> Parser::withoutRepeats(const std::vector<Art>& regions, Problems& problems) {
  std::vector<Art> kept = dropOverruledRanges(regions);
  QHash<QString, QString> seen;
  // A repeat is reported but stays in the result, and the report points back to the first
  // definition.
  for (const Art& region : kept) {
    if (seen.contains(region.name))
      problems.add(definedTwice(region.where, region.name, seen[region.name]));
    else
      seen[region.name] = region.where;
  }
  return kept;
}

}  // namespace

void ArtList::read(const std::vector<SourceLine>& lines, Problems& problems) {
  for (Art& art : Parser(tables_, problems).readLevel(lines, nullptr, {})) entries_.push_back(std::move(art));
}

// Worked out over all the lists read so far, so an explicit entry in a later list can overrule a
// range in an earlier one.
std::vector<Art> ArtList::entries() const { return dropOverruledRanges(entries_); }

}  // namespace content
