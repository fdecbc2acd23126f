/*
 * Each test writes its tables through a plain SQLite connection, closes it, then reads the file
 * back through Database, so what is stored owes nothing to the class under test. Checked are the
 * binding of values, refusal of bad statements and files, the choice of a key by column type, row
 * limits, and replacement of a file while a connection is open. A query that fails gives an empty
 * optional, while one that finds no rows gives an empty list, and the tests keep the two apart.
 */
#include "platform/data/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/data/Strings.h"
#include "platform/io/Files.h"
#include "support/Scratch.h"

namespace {

void build(const std::string& path, const char* statements) {
  sqlite3* writer = nullptr;
  sqlite3_open(path.c_str(), &writer);
  // ASSERT_EQ needs a function returning void and leaves only that function, so a test goes on
  // after a failed build.
  ASSERT_EQ(sqlite3_exec(writer, statements, {}, {}, {}), SQLITE_OK) << sqlite3_errmsg(writer);
  sqlite3_close(writer);
}

// The column is pasted into the SQL because a placeholder can stand only for a value, while the
// key is bound. Where the table has a column n of its own, SQLite takes that name in WHERE for the
// column, not for the alias of rowid.
std::vector<int> rowIds(const Database& database, const std::string& column, const Value& key) {
  std::vector<int> ids;
  for (const Value& row : *database.query("SELECT rowid AS n FROM t WHERE " + column + " = ?", {key})) {
    ids.push_back(row["n"].toInt());
  }
  return ids;
}

}  // namespace

TEST(Database, BindsValuesAndNeverWrites) {
  const Scratch scratch;
  sqlite3* writer = nullptr;
  sqlite3_open(scratch.path("t.db").c_str(), &writer);
  sqlite3_exec(writer, "CREATE TABLE t(id TEXT, rate REAL, note); INSERT INTO t VALUES('12', 0.5, NULL)", {}, {}, {});
  sqlite3_close(writer);

  const auto database = Database::open(scratch.path("t.db"));
  const Value row = Value::object({{"id", "12"}, {"rate", 0.5}, {"note", nullptr}});
  // The number 12 finds the text '12': TEXT affinity turns a bound integer into text before
  // comparing, whereas a bound real would become '12.0' and miss.
  EXPECT_EQ(*database->query("SELECT * FROM t WHERE id = ?", {12}), Value::List{row});
  EXPECT_TRUE(database->query("SELECT * FROM t WHERE id = ?", {"' OR 1 --"})->empty());
  // If the backtick ended the quoted name, the rest would read as SQL and the query would succeed;
  // kept whole, the name fits no column.
  EXPECT_FALSE(database->query("SELECT " + Database::quoteName("id` FROM t --") + " FROM t"));
  EXPECT_FALSE(database->query("DELETE FROM t"));

  Files::writeText(scratch.path("junk"), "this is not a database at all");
  // SQLite opens files lazily, so junk shows only when something is read from it, and a missing
  // file must not be created as an empty database.
  EXPECT_FALSE(Database::open(scratch.path("junk")) || Database::open(scratch.path("missing")));
}

TEST(Database, AKeyFindsTheRowsThatItsTextFinds) {
  const Scratch scratch;
  build(scratch.path("t.db"),
        "CREATE TABLE t(n NUMERIC, i INT, r REAL, v VARCHAR(8), b BLOB, x);"
        "INSERT INTO t VALUES('12', '12', '12', '12', '12', '12');"
        "INSERT INTO t VALUES(12, 12, 12, 12, 12, 12);"
        "INSERT INTO t VALUES('12.0', '12.0', '12.0', '12.0', '12.0', '12.0');"
        "INSERT INTO t VALUES(-3, -3, -3, '012', x'3132', -3);"
        "INSERT INTO t VALUES(9007199254740993, 9007199254740993, 0, 'abc', 'abc', '9007199254740993')");
  const auto database = Database::open(scratch.path("t.db"));
  for (const char* column : {"n", "i", "r", "v", "b", "x", "N"}) {
    for (const char* text : {"12", "012", "12.0", "-3", "abc", "9007199254740993", ""}) {
      // For v and "012" the text finds row 4 alone, while a key of 12 would find rows 1 and 2.
      // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992.
      EXPECT_EQ(rowIds(*database, column, database->keyFor("t", column, text)), rowIds(*database, column, text))
          << column << " = '" << text << "'";
    }
  }
  // Keys left as text would pass the loop above, so a numeric column must really give a number,
  // even when named in another case.
  EXPECT_TRUE(database->keyFor("t", "N", "12").isNumber());
  EXPECT_FALSE(database->keyFor("t", "v", "12").isNumber() || database->keyFor("absent", "n", "12").isNumber());
}

TEST(Database, RunsAStatementOnlyAsFarAsAsked) {
  const Scratch scratch;
  build(scratch.path("t.db"), "CREATE TABLE t(id, name); INSERT INTO t VALUES(1, 'a'), (2, 'b'), (1, 'c')");
  const auto database = Database::open(scratch.path("t.db"));
  const std::string byId = "SELECT name, id AS name FROM t WHERE id = ?";
  // Rows 1 and 3 match and the limit keeps the first; of two columns with the same name, the later
  // one's value stays.
  EXPECT_EQ(*database->query(byId, {1}, 1), Value::List{Value::object({{"name", 1}})});
  EXPECT_EQ(database->query(byId, {1})->size(), 2u);
  EXPECT_TRUE(database->query("SELECT * FROM t", {}, 0)->empty());
  EXPECT_FALSE(database->query("SELECT * FROM absent", {}, 1));

  // Rows of one statement share their columns, but not their changes.
  Value::List rows = *database->query("SELECT * FROM t");
  rows[0].set("name", "z").set("extra", true);
  rows[1].erase("id");
  EXPECT_EQ(rows[0], Value::object({{"id", 1}, {"name", "z"}, {"extra", true}}));
  EXPECT_EQ(rows[1], Value::object({{"name", "b"}}));
  EXPECT_EQ(rows[2], Value::object({{"id", 1}, {"name", "c"}}));
  EXPECT_EQ(database->query("SELECT * FROM t")->front(), Value::object({{"id", 1}, {"name", "a"}}));
}

TEST(Database, AReplacedFileIsReadByTheNextConnection) {
  const Scratch scratch;
  const std::string path = scratch.path("t.db");
  const std::string next = scratch.path("next.db");
  build(path, "CREATE TABLE t(id); INSERT INTO t VALUES(1)");
  build(next, "CREATE TABLE t(id); INSERT INTO t VALUES(2)");
  const auto held = Database::open(path);
  ASSERT_EQ(rowIds(*held, "id", 1).size(), 1u);

  // Another reader of the file is not kept out while the first holds its lock.
  EXPECT_EQ(rowIds(*Database::open(path), "id", 1).size(), 1u);

  // An update writes the new file beside the old one and puts it in its place.
  ASSERT_TRUE(Files::write(path, *Files::read(next)));
  // The open connection still reads the file it opened, although the path now leads to another.
  EXPECT_EQ(rowIds(*held, "id", 1).size(), 1u);
  EXPECT_EQ(rowIds(*Database::open(path), "id", 2).size(), 1u);
}
