/*
 * Tests a typed query builder and a read-only SQLite connection against a small fixture database
 * built from SQL text. Each fixture test opens that file with openReadOnly, builds queries from
 * constexpr table and column objects, and checks the ids returned, the row counts, the generated
 * SQL, typed reads by column name and the messages carried by SqlError. The opening tests make
 * their own files in a temporary folder, so they also check that a failed open leaves nothing
 * behind.
 */
#include "FixtureDatabase.h"
#include "SqlConnection.h"
#include "SqlError.h"
#include "SqlTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vl;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr SqlTable items("items");
constexpr IntColumn id("id");
constexpr TextColumn name("name");
constexpr OptionalIntColumn group("group");
constexpr OptionalTextColumn note("note");
// The items table has no such column; it is used to check the error a read by an unknown name
// raises.
constexpr IntColumn missing("missing");

// Ids are inserted out of order, and "mixed" holds one value of each SQLite storage class across
// the rows. The non-ASCII name and the doubled quote in 'it''s' feed the ordering and quoting
// tests.
const char* const itemsSql = R"(
    CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT NOT NULL, "group" INTEGER, note TEXT, mixed);
    INSERT INTO items VALUES (5, 'か', 1, 'five', 'text');
    INSERT INTO items VALUES (1, 'a', 1, NULL, 7);
    INSERT INTO items VALUES (3, 'c', NULL, 'three', NULL);
    INSERT INTO items VALUES (2, 'b', 2, 'two', 2.5);
    INSERT INTO items VALUES (4, 'it''s', 2, NULL, x'00');
)";

class SqlConnectionTest : public ::testing::Test {
protected:
    // Keeps the query's row order, so the cases below also check ORDER BY.
    QList<qint64> ids(const SqlQuery& query) const {
        return connection.fetch(query, [](const SqlRow& row) { return row[id]; });
    }

    FixtureDatabase fixture = FixtureDatabase::fromSql(itemsSql);
    // Members are initialised in declaration order, so the fixture file exists before the
    // connection opens its path.
    SqlConnection connection = SqlConnection::openReadOnly(fixture.path());
};

struct QueryCase {
    const char* description;
    SqlQuery query;
    QList<qint64> expected;
};

TEST_F(SqlConnectionTest, QueriesKeepOrderAndLimitTheRows) {
    // Worked case for the last entry: non-NULL group leaves ids 1, 2, 4 and 5, descending gives 5,
    // 4, 2, 1, and limit(2, 1) skips one row and keeps two, giving 4, 2. For "descending", か sorts
    // after the ASCII names because its UTF-8 bytes are larger.
    const QueryCase cases[] = {
        {"every row, ascending", items.order(id.ascending()), {1, 2, 3, 4, 5}},
        {"descending", items.order(name.descending()), {5, 4, 3, 2, 1}},
        {"equality on Int", items.filter(group == 2).order(id.ascending()), {2, 4}},
        {"equality on text", items.filter(name == "か"), {5}},
        {"not NULL", items.filter(note.isNotNull()).order(id.ascending()), {2, 3, 5}},
        {"AND", items.filter(group == 1 && note.isNotNull()), {5}},
        {"two filters join with AND", items.filter(group == 1).filter(note.isNotNull()), {5}},
        {"IN, any order, repeated", items.filter(id.in({5, 1, 5, 99})).order(id.ascending()), {1, 5}},
        {"IN over text", items.filter(name.in({"b", "c"})).order(id.ascending()), {2, 3}},
        {"IN over nothing", items.filter(id.in({})), {}},
        {"limit", items.order(id.ascending()).limit(2), {1, 2}},
        {"limit with offset", items.order(id.ascending()).limit(2, 3), {4, 5}},
        {"offset past the end", items.order(id.ascending()).limit(10, 5), {}},
        {"filter, order and limit", items.filter(group.isNotNull()).order(id.descending()).limit(2, 1), {4, 2}},
    };
    for (const QueryCase& c : cases) {
        EXPECT_EQ(ids(c.query), c.expected) << c.description << ": " << c.query.sql().toStdString();
        // count must match the fetched row count for the same query, limit and offset included;
        // countSql is printed on failure.
        EXPECT_EQ(connection.count(c.query), c.expected.size()) << c.description << ": " << c.query.countSql().toStdString();
    }
}

TEST_F(SqlConnectionTest, ValuesAreBoundNeverWrittenIntoTheStatement) {
    const QString hostile = "x' OR '1'='1";
    const SqlQuery query = items.filter(name == hostile).limit(3, 1);
    // Name, limit and offset all appear as placeholders, so the hostile text matches nothing
    // instead of changing the WHERE clause.
    EXPECT_EQ(query.sql(), R"(SELECT * FROM "items" WHERE "name" = ? LIMIT ? OFFSET ?)");
    EXPECT_THAT(ids(query), IsEmpty());
    // A real apostrophe still matches once the value is bound.
    EXPECT_THAT(ids(items.filter(name == "it's")), ElementsAre(4));
}

TEST_F(SqlConnectionTest, ReadsTypedValuesByColumnName) {
    // prepare gives a cursor: next() moves to the following row and row() reads the current one.
    auto rows = connection.prepare(items.filter(id.in({1, 3, 5})).order(id.ascending()));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.row()[group], 1);
    EXPECT_EQ(rows.row()[note], std::nullopt);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.row()[group], std::nullopt);
    EXPECT_EQ(rows.row()[note], QString("three"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.row()[name], QString("か"));
    EXPECT_FALSE(rows.next());
    // Calling next() past the end keeps returning false.
    EXPECT_FALSE(rows.next());
}

TEST_F(SqlConnectionTest, UnreadableValuesThrowWithTheColumnName) {
    // These names exist in the table but declare a type that some rows break, so each read below
    // hits a mismatch.
    constexpr IntColumn groupRequired("group");
    constexpr TextColumn mixedText("mixed");
    constexpr OptionalIntColumn mixedInt("mixed");
    // Reads the single row with the given id. A read that returns normally counts as a failure;
    // otherwise the SqlError message must contain the given text.
    auto expectError = [&](qint64 rowId, auto read, const char* message) {
        auto rows = connection.prepare(items.filter(id == rowId));
        ASSERT_TRUE(rows.next());
        try {
            read(rows.row());
            ADD_FAILURE() << "no error for " << message;
        } catch (const SqlError& error) {
            EXPECT_THAT(error.message().toStdString(), HasSubstr(message));
        }
    };
    expectError(3, [&](const SqlRow& row) { return row[groupRequired]; }, "column group is NULL");
    expectError(1, [&](const SqlRow& row) { return row[mixedText]; }, "column mixed holds INTEGER, expected TEXT");
    expectError(5, [&](const SqlRow& row) { return row[mixedInt]; }, "column mixed holds TEXT, expected INTEGER");
    // Row 2 holds 2.5, which an integer column rejects instead of truncating it.
    expectError(2, [&](const SqlRow& row) { return row[mixedInt]; }, "holds REAL");
    expectError(4, [&](const SqlRow& row) { return row[mixedText]; }, "holds BLOB");
    expectError(1, [&](const SqlRow& row) { return row[missing]; }, "no such column: missing");
}

// Rows 1 to 5 hold an integer, a real, NULL, a blob and a text in "mixed".
TEST_F(SqlConnectionTest, LooseReadsGiveIntegersAndTextsAndNothingElse) {
    auto rows = connection.prepare(items.order(id.ascending()));
    QList<std::optional<SqlValue>> mixed;
    while (rows.next()) {
        mixed << rows.row().value("mixed");
        // An unknown name throws even for loose reads, so a typo cannot pass as NULL.
        EXPECT_THROW(rows.row().value("missing"), SqlError);
    }
    // The real in row 2 and the blob in row 4 come back as nullopt, just like the NULL in row 3.
    EXPECT_EQ(mixed, (QList<std::optional<SqlValue>>{SqlValue(qint64(7)), std::nullopt, std::nullopt, std::nullopt,
                                                      SqlValue(QString("text"))}));
}

TEST_F(SqlConnectionTest, QueryErrorsCarrySqliteMessage) {
    constexpr SqlTable nowhere("nowhere");
    try {
        // The error comes from preparing, before any row is stepped.
        connection.prepare(nowhere.all());
        FAIL() << "a missing table was prepared";
    } catch (const SqlError& error) {
        EXPECT_THAT(error.message().toStdString(), HasSubstr("no such table: nowhere"));
    }
    // A failed prepare leaves the connection usable for later queries.
    EXPECT_THAT(ids(items.filter(id == 1)), ElementsAre(1)) << "the connection still works";
}

TEST(SqlConnectionOpenTest, FailuresCarrySqliteMessageAndCreateNothing) {
    QTemporaryDir dir;
    const QString absent = dir.filePath("absent.db");
    // The inner catch checks the message, then rethrows so that EXPECT_THROW still sees a
    // SqlError.
    EXPECT_THROW(
        {
            try {
                SqlConnection::openReadOnly(absent);
            } catch (const SqlError& error) {
                EXPECT_THAT(error.message().toStdString(), HasSubstr("unable to open database file"));
                throw;
            }
        },
        SqlError);
    // Opening read-only must not create the missing file.
    EXPECT_FALSE(QFile::exists(absent));

    const QString garbage = dir.filePath("garbage.db");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' make a file of plausible size without a valid header.
    file.write(QByteArray(4096, 'x'));
    file.close();
    try {
        SqlConnection::openReadOnly(garbage);
        FAIL() << "a damaged file was opened";
    } catch (const SqlError& error) {
        EXPECT_THAT(error.message().toStdString(), HasSubstr("file is not a database"));
    }
}

TEST(SqlConnectionOpenTest, ReadOnlyConnectionLeavesTheFileUnchanged) {
    FixtureDatabase fixture = FixtureDatabase::fromSql(itemsSql);
    QFile file(fixture.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        const SqlConnection connection = SqlConnection::openReadOnly(fixture.path());
        // Reading a column from each row makes the cursor step through the whole table before the
        // bytes are compared.
        for (const SqlRow& row : connection.prepare(items.all()))
            (void)row[id];
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

}  // namespace
