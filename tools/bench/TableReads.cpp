/*
 * Times batches of 100 reads of one row in two ways and prints the best batch of each with their
 * ratio. The client's path goes through `getTb`, on the database that `SqliteConn` has opened; the
 * bare path steps a prepared statement on a second, read-only connection to the same file. Batches
 * of the two alternate, so a slow spell of the machine falls on both.
 */
#include "bench/TableReads.h"

#include <sqlite3.h>

#include <cstdio>

#include "bench/Stopwatch.h"
#include "model/tb/SqliteConn.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"

namespace {

constexpr int kItem = 10005;  // Items have the widest rows, and are read most.
constexpr int kRounds = 200;
constexpr int kReadsPerRound = 100;

void readBare(sqlite3_stmt* statement) {
  sqlite3_bind_int(statement, 1, kItem);
  sqlite3_step(statement);
  // Fetching the columns belongs to the cost compared: a step alone would leave their values
  // unread.
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
      sqlite3_column_text(statement, column);
    } else {
      sqlite3_column_double(statement, column);
    }
  }
  // A statement that has been stepped takes no new binding until it is reset.
  sqlite3_reset(statement);
}

}  // namespace

void measureTableReads(const std::string& databaseFile) {
  if (const auto opened = SqliteConn::me().open(databaseFile); !opened) {
    std::printf("a record by its key: not measured, %s\n", opened.error().c_str());
    return;
  }
  sqlite3* connection = nullptr;
  sqlite3_stmt* statement = nullptr;
  sqlite3_open_v2(databaseFile.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  // Like the client's own connection, this one keeps its shared lock, so that both compare the work of a read alone.
  sqlite3_exec(connection, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(connection, "SELECT * FROM t_system_matter WHERE id = ?", -1, &statement, nullptr);

  Stopwatch bare, record;
  for (int round = 0; round < kRounds; ++round) {
    bare.start();
    for (int i = 0; i < kReadsPerRound; ++i) readBare(statement);
    bare.stop();
    record.start();
    for (int i = 0; i < kReadsPerRound; ++i) getTb<MatterTb>(kItem);
    // Within the timed part, so the collection counts towards the cost of the records.
    RefCounted::collect();
    record.stop();
  }
  std::printf("%d records by their key: %.2f ms, %.2f ms bare: %.2f times (at most 2)\n", kReadsPerRound,
              record.bestMs(), bare.bestMs(), record.bestMs() / bare.bestMs());
  // SQLite refuses to close a connection that still has a statement.
  sqlite3_finalize(statement);
  sqlite3_close(connection);
}
