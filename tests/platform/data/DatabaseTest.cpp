#include "platform/data/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/io/Files.h"
#include "support/Scratch.h"

TEST(Database, BindsValuesAndNeverWrites) {
  const Scratch scratch;
  sqlite3* writer = nullptr;
  sqlite3_open(scratch.path("t.db").c_str(), &writer);
  sqlite3_exec(writer, "CREATE TABLE t(id TEXT, rate REAL, note); INSERT INTO t VALUES('12', 0.5, NULL)", {}, {}, {});
  sqlite3_close(writer);

  const auto database = Database::open(scratch.path("t.db"));
  const Value row = Value::object({{"id", "12"}, {"rate", 0.5}, {"note", nullptr}});
  EXPECT_EQ(*database->query("SELECT * FROM t WHERE id = ?", {12}), Value::List{row});
  EXPECT_TRUE(database->query("SELECT * FROM t WHERE id = ?", {"' OR 1 --"})->empty());
  EXPECT_FALSE(database->query("SELECT " + Database::quoteName("id` FROM t --") + " FROM t"));
  EXPECT_FALSE(database->query("DELETE FROM t"));

  Files::writeText(scratch.path("junk"), "this is not a database at all");
  EXPECT_FALSE(Database::open(scratch.path("junk")) || Database::open(scratch.path("missing")));
}
