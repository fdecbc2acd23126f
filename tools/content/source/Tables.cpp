/*
 * Reads table descriptions line by line into rows and writes them out as a database. A Block
 * carries what the lines since the last `table` line set, while the Table it points to gathers
 * columns, keys and rows over all blocks and files that name it. Rows are kept without the table's
 * own defaults, which `rows` lays under them, so a default also reaches rows read before it. Cells
 * stay patterns until their line is expanded, and then references are filled before sums are
 * worked out.
 */
#include "source/Tables.h"

#include <QRegularExpression>

#include "formats/DatabaseWriter.h"
#include "source/Expansion.h"

namespace content {
namespace {

QString fullName(const QString& table) { return table.startsWith("t_system_") ? table : "t_system_" + table; }

// A bar after a backslash is text: `a\|b | c` gives the cells `a|b` and `c`.
QStringList splitCells(const QString& text) {
  static const QRegularExpression kBar(R"((?<!\\)\|)");
  QStringList cells = text.split(kBar);
  for (QString& cell : cells) cell = cell.trimmed().replace("\\|", "|").replace("\\n", "\n");
  return cells;
}

// `$(...)` within a text is worked out as `=` works out a whole cell, so that one line of a range can say what each
// of its rows holds: "Deals $(120+$1%100*5)% damage".
QString withSums(const QString& text, const QString& where) {
  QString filled;
  qsizetype done = 0;
  for (qsizetype open = text.indexOf("$("); open >= 0; open = text.indexOf("$(", done)) {
    qsizetype close = open + 1;
    // Brackets are counted so that an inner pair does not end the sum: `$((1+2)*3)` hands on
    // `(1+2)*3`.
    for (int depth = 0; close < text.size(); ++close) {
      if (text[close] == '(') ++depth;
      if (text[close] == ')' && --depth == 0) break;
    }
    if (close >= text.size()) throw ContentError(where, "a sum in a text is not closed");
    filled += text.mid(done, open - done) + QString::number(evaluate(text.mid(open + 2, close - open - 2), where));
    done = close + 1;
  }
  return filled + text.mid(done);
}

QString cellValue(const QString& cell, const Expansion& expansion, const QString& where) {
  const QString value = expansion.fill(cell);
  return value.startsWith('=') ? QString::number(evaluate(value.mid(1), where)) : withSums(value, where);
}

}  // namespace

QString Tables::Table::addColumn(const QString& declaration) {
  const QString name = declaration.section(':', 0, 0);
  if (declaration.endsWith(":text")) textColumns.insert(name);
  if (!columns.contains(name)) columns << name;
  return name;
}

// `key none` only lifts the check for repeated rows: the database is still given a key, the first
// column, or `id` where there is none.
QStringList Tables::Table::keyColumns() const {
  if (!key.isEmpty() && key != QStringList{"none"}) return key;
  return {firstColumn.isEmpty() ? columns.value(0, "id") : firstColumn};
}

void Tables::read(const std::vector<SourceLine>& lines, Problems& problems) {
  // A new block for each call, so that every file has to name its table before anything else.
  Block block;
  for (const SourceLine& line : lines) problems.attempt([&] { readLine(line, block); });
}

void Tables::readLine(const SourceLine& line, Block& block) {
  static const QRegularExpression kColumn(R"(^\w+(:text)?$)");
  const QStringList words = line.text.simplified().split(' ');
  // With a bar, a line that begins with `key` is a header or a row, as for a column of that name.
  const bool hasCells = line.text.contains('|');
  if (words[0] == "table" && words.size() == 2) {
    block = {&tables_[fullName(words[1])], {}, {}};
  } else if (!block.table) {
    throw ContentError(line.where, "expected `table NAME`");
  } else if (words[0] == "default" && words.value(1).contains('=')) {
    readDefaults(line, block);
  } else if (words[0] == "key" && words.size() > 1 && !hasCells) {
    block.table->key = words.mid(1);
  } else if (block.columns.isEmpty()) {
    for (const QString& cell : splitCells(line.text)) {
      if (!kColumn.match(cell).hasMatch()) throw ContentError(line.where, "bad column name `" + cell + "`");
      block.columns << block.table->addColumn(cell);
    }
    if (block.table->firstColumn.isEmpty()) block.table->firstColumn = block.columns.front();
  } else {
    readRows(line, block);
  }
}

void Tables::readDefaults(const SourceLine& line, Block& block) {
  static const QRegularExpression kPair(R"re((\w+(?::text)?)=(?:"([^"]*)"|(\S*)))re");
  for (const auto& pair : kPair.globalMatch(line.text)) {
    const QString column = block.table->addColumn(pair.captured(1));
    const QString value = pair.captured(2) + pair.captured(3);
    block.defaults[column] = value;
    // A value with `$` or a leading `=` is worked out for each row, so it serves this block alone;
    // of the plain ones, the first given for a column becomes the table's.
    const bool dependsOnRow = value.contains('$') || value.startsWith('=');
    if (!dependsOnRow && !block.table->defaults.contains(column)) block.table->defaults[column] = value;
  }
}

void Tables::readRows(const SourceLine& line, const Block& block) {
  static const QRegularExpression kNamedCell(R"(^(\w+(?::text)?)=(.*)$)",
                                             QRegularExpression::DotMatchesEverythingOption);
  Table& table = *block.table;
  const QStringList cells = splitCells(line.text);
  Row written = block.defaults;
  for (qsizetype i = 1; i < cells.size(); ++i) {
    // An empty cell leaves the block's default in force.
    if (cells[i].isEmpty()) continue;
    const auto named = kNamedCell.match(cells[i]);
    const bool extra = i >= block.columns.size();
    // Within the header's columns, `a=b` sets column `a` only if the table has one, and is plain
    // text otherwise; past them it may add the column.
    if (named.hasMatch() && (extra || table.columns.contains(named.captured(1)))) {
      written[table.addColumn(named.captured(1))] = named.captured(2);
    } else if (extra) {
      throw ContentError(line.where, "more cells than columns at `" + cells[i] + "`");
    } else {
      written[block.columns[i]] = cells[i];
    }
  }
  for (const Expansion& expansion : expandBraces(cells[0], line.where)) {
    Row row = written;
    row[block.columns[0]] = expansion.text;
    for (QString& cell : row) cell = cellValue(cell, expansion, line.where);
    if (table.key != QStringList{"none"}) {
      QString key;
      for (const QString& column : table.key.isEmpty() ? block.columns.mid(0, 1) : table.key) {
        key += ' ' + column + '=' + row.value(column);
      }
      // Thrown before the row is stored: the first definition stands, and the rest of this line's
      // range is dropped.
      if (table.keys.contains(key)) throw definedTwice(line.where, "the row" + key, table.keys[key]);
      table.keys[key] = line.where;
    }
    table.rows.push_back(row);
  }
}

bool Tables::has(const QString& table) const { return tables_.contains(fullName(table)); }

std::vector<Row> Tables::rows(const QString& name) const {
  const Table table = tables_.value(fullName(name));
  std::vector<Row> rows;
  // Inserting the row over the defaults lets its own cells win.
  for (const Row& row : table.rows) rows.emplace_back(table.defaults).insert(row);
  return rows;
}

QByteArray Tables::toDatabase() const {
  DatabaseWriter database;
  for (auto table = tables_.begin(); table != tables_.end(); ++table) {
    const QStringList columns = table->columns.isEmpty() ? QStringList{"id"} : table->columns;
    database.addTable(table.key(), columns, table->keyColumns(), table->textColumns, rows(table.key()));
  }
  return database.bytes();
}

}  // namespace content
