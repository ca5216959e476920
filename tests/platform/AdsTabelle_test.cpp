/*
 * Tests the table layer on real files that each test writes into its own folder. The first fixture
 * opens two plain tables and checks row order, scopes, seeks, conversions and error texts; the
 * second leaves an encrypted table closed, so that each test decides when it is opened and when
 * the password is given. Positions are checked by walking from the current row to the end and
 * comparing the ids met on the way, failures by catching the exception and comparing its text.
 * Scope tests depend on call order: index first, then both bounds, then Scoped, then First.
 */
#include "platform/AdsTabelle.h"
#include "tests/platform/Testtabellen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace Testtabellen;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Seals and opens the encrypted tables. One of the wrong passwords below differs from it only in
// the case of the last letter, so a check that ignored case or the end of the text would be
// noticed.
const std::string PASSWORT = "abcdefghij0123456789k";

// Raises EADSDatabaseError; returns its message.
std::string Meldung(const std::function<void()>& Tun) {
    // Only EADSDatabaseError is caught; an exception of another type leaves this function and
    // fails the test.
    try {
        Tun();
    } catch (const EADSDatabaseError& F) {
        return F.what();
    }
    // Reached when Tun raised nothing. ADD_FAILURE is used since FAIL contains a return without a
    // value, which does not compile in a function returning a string. The empty text returned then
    // also fails the caller's comparison.
    ADD_FAILURE() << "no EADSDatabaseError";
    return {};
}

// Each test gets a new fixture object and thus new files and tables, so a scope, index or position
// left behind by one test does not reach the next.
class AdsTabelle : public ::testing::Test {
protected:
    void SetUp() override {
        // Stems: equal keys in other letter case, a longer key that begins
        // with a shorter one, and text with trailing blanks.
        Erzeuge(O.Pfad + "stamm.adt", STAMM_SCHEMA,
                {{std::int64_t{1}, std::string("am")},
                 {std::int64_t{2}, std::string("AM")},
                 {std::int64_t{3}, std::string("ama")},
                 {std::int64_t{4}, std::string("Am")},
                 {std::int64_t{5}, std::string("bell  ")},
                 {nullptr, nullptr}});
        // The columns are entry id, form id and form text. Entry 7 occurs twice and form id 100
        // twice, so neither id alone picks one row, only the pair does. The last row adds a
        // negative id and a letter outside A-Z.
        Erzeuge(O.Pfad + "sonderform.adt", SONDERFORM_SCHEMA,
                {{std::int64_t{7}, std::int64_t{100}, std::string("sum")},
                 {std::int64_t{7}, std::int64_t{200}, std::string("es")},
                 {std::int64_t{9}, std::int64_t{100}, std::string("eram")},
                 {std::int64_t{-3}, std::int64_t{300}, std::string("Ärger")}});
        // The files are written before this point; the connection needs its folder and each table
        // its file at the moment of opening.
        Verbindung.ConnectPath = O.Pfad;
        Verbindung.SetIsConnected(true);
        Stamm.TableName = "stamm.adt";
        Stamm.Open();
        Sonderform.TableName = "sonderform.adt";
        Sonderform.Open();
    }

    // The column-0 values of the rows from the current one to the end.
    static std::vector<std::int32_t> Rest(TAdsTable& T) {
        // Leaves the table at its end, so a caller that wants the rows again must call First. A
        // NULL id appears as 0, which no stored row uses as a real id.
        std::vector<std::int32_t> Ids;
        for (; !T.Eof(); T.Next())
            Ids.push_back(T.FieldAsInteger(0));
        return Ids;
    }
    static std::vector<std::int32_t> Bereich(TAdsTable& T, const std::string& Index, const std::string& Schluessel) {
        // Selecting the index comes first because it lifts a scope left by an earlier call.
        // Without that, SetScoped(true) would change nothing and the old range would stay in
        // force.
        T.SetIndexName(Index);
        T.SetScopeBegin(Schluessel);
        T.SetScopeEnd(Schluessel);
        T.SetScoped(true);
        T.First();
        return Rest(T);
    }

    // Members are destroyed in reverse order: the tables go before the connection they point to,
    // and the connection before the folder.
    TOrdner O;
    TAdsConnection Verbindung;
    TAdsTable Stamm{"tblStamm", &Verbindung};
    TAdsTable Sonderform{"tblSonderform", &Verbindung};
};

TEST_F(AdsTabelle, OpensOnTheFirstRowInStoredOrder) {
    EXPECT_TRUE(Stamm.Active());
    EXPECT_EQ(Stamm.IndexName(), "");
    // No index is selected, so the rows come as they were inserted; the final 0 is the row of
    // NULLs.
    EXPECT_EQ(Rest(Stamm), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 0}));
    Stamm.First();
    EXPECT_EQ(Stamm.FieldAsInteger(0), 1);
}

TEST_F(AdsTabelle, ScopeTakesEqualKeysWithoutRegardToCaseInRowOrder) {
    // "am", "AM" and "Am" count as one key, and rows with equal keys keep their stored order,
    // hence 1, 2, 4.
    EXPECT_EQ(Bereich(Stamm, "stamm", "aM"), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(Bereich(Stamm, "stamm", "ama"), (std::vector<std::int32_t>{3}));
    // A scope compares whole keys: "a" finds nothing, although four stored keys begin with it.
    EXPECT_EQ(Bereich(Stamm, "stamm", "a"), (std::vector<std::int32_t>{}));
    // NOCASE folds A-Z only: "Ä" and "ä" are different keys.
    EXPECT_EQ(Bereich(Sonderform, "form", "ärger"), (std::vector<std::int32_t>{}));
    EXPECT_EQ(Bereich(Sonderform, "form", "ÄRGER"), (std::vector<std::int32_t>{-3}));
}

TEST_F(AdsTabelle, ScopeFromOneKeyToAnother) {
    Stamm.SetIndexName("stamm");
    Stamm.SetScopeBegin("AM");
    Stamm.SetScopeEnd("b");
    Stamm.SetScoped(true);
    Stamm.First();
    // Both ends are inclusive and case is ignored: the three spellings of "am" come first, then
    // "ama". "bell  " sorts after "b" and falls outside, as does the NULL row.
    EXPECT_EQ(Rest(Stamm), (std::vector<std::int32_t>{1, 2, 4, 3}));
    // The scope has to be switched off before a new bound can take effect. The begin is not set
    // again; an end of "a" lies before "AM", so the range is empty.
    Stamm.SetScoped(false);
    Stamm.SetScopeEnd("a");
    Stamm.SetScoped(true);
    EXPECT_TRUE(Stamm.Eof());
}

TEST_F(AdsTabelle, EmptyScopeIsAtItsEndAndReadsEmptyValues) {
    EXPECT_TRUE(Bereich(Stamm, "stamm", "nichts").empty());
    EXPECT_TRUE(Stamm.Eof());
    // With no row in the scope there is no current row, and reading gives 0 and an empty text
    // instead of raising. Next at the end is allowed too and stays there.
    EXPECT_EQ(Stamm.FieldAsInteger(0), 0);
    EXPECT_EQ(Stamm.FieldAsString(1), "");
    Stamm.Next();
    EXPECT_TRUE(Stamm.Eof());
}

// The index has two fields, but the scope key covers only the first. Both rows with form id 100
// are found, ordered by the second field: 7, then 9.
TEST_F(AdsTabelle, ScopeOnAnIntegerColumnTakesTheDecimalKey) {
    Sonderform.SetIndexName("form_id;vokabel_id");
    Sonderform.SetScopeBegin("100");
    Sonderform.SetScopeEnd("100");
    Sonderform.SetScoped(true);
    Sonderform.First();
    EXPECT_EQ(Rest(Sonderform), (std::vector<std::int32_t>{7, 9}));
}

TEST_F(AdsTabelle, ScopeIsChangedOnlyBySelectingTheIndexAgain) {
    Bereich(Stamm, "stamm", "ama");
    // Scoped = true while it is on changes nothing.
    Stamm.SetScopeBegin("am");
    // The new bounds are stored but not applied: the scope is still on, so the walk below keeps
    // giving row 3 of the earlier "ama" range.
    Stamm.SetScopeEnd("am");
    Stamm.SetScoped(true);
    Stamm.First();
    EXPECT_EQ(Rest(Stamm), (std::vector<std::int32_t>{3}));
    // Selecting the same index again lifts it.
    Stamm.SetIndexName("stamm");
    EXPECT_FALSE(Stamm.Scoped());
    Stamm.First();
    // All six rows are back, the NULL row included, which no scope on a text key contains.
    EXPECT_EQ(Rest(Stamm).size(), 6u);
    EXPECT_EQ(Bereich(Stamm, "stamm", "am"), (std::vector<std::int32_t>{1, 2, 4}));
    Stamm.SetScoped(false);
    EXPECT_FALSE(Stamm.Scoped());
    Stamm.First();
    // The index stays selected when the scope is switched off, so the order is by key: NULL, the
    // three "am" spellings, "ama", "bell  ".
    EXPECT_EQ(Rest(Stamm), (std::vector<std::int32_t>{0, 1, 2, 4, 3, 5})); // NULL sorts first
}

TEST_F(AdsTabelle, ExactSeekByTextIntegerAndTwoFields) {
    Stamm.SetIndexName("stamm");
    EXPECT_TRUE(Stamm.FindKey({std::string("AMA")}));
    EXPECT_EQ(Stamm.FieldAsInteger(0), 3);
    EXPECT_TRUE(Stamm.FindKey({std::string("am")}));
    EXPECT_EQ(Stamm.FieldAsInteger(0), 1); // the first of the equal keys
    EXPECT_FALSE(Stamm.FindKey({std::string("b")}));

    Sonderform.SetIndexName("form_id;vokabel_id");
    // Values are given in the order of the index fields, form id before entry id, although the
    // table stores its columns the other way round.
    EXPECT_TRUE(Sonderform.FindKey({std::int64_t{100}, std::int64_t{9}}));
    EXPECT_EQ(Sonderform.FieldAsString(2), "eram");
    // Numbers written as text match integer columns.
    EXPECT_TRUE(Sonderform.FindKey({std::string("200"), std::string("7")}));
    EXPECT_EQ(Sonderform.FieldAsString(2), "es");
    EXPECT_FALSE(Sonderform.FindKey({std::int64_t{200}, std::int64_t{9}}));
    // Text that is no number finds nothing and returns false; it does not raise.
    EXPECT_FALSE(Sonderform.FindKey({std::string("abc"), std::int64_t{7}}));
}

TEST_F(AdsTabelle, FailedSeekLeavesTheCurrentRow) {
    Stamm.SetIndexName("stamm");
    ASSERT_TRUE(Stamm.FindKey({std::string("ama")}));
    EXPECT_FALSE(Stamm.FindKey({std::string("zzz")}));
    // A caller may go on using the row it had before the failed seek; it has to check the result
    // of FindKey, since the fields still read as valid values.
    EXPECT_EQ(Stamm.FieldAsInteger(0), 3);
    EXPECT_FALSE(Stamm.Eof());

    // At the end of the table the last row stays current.
    Stamm.First();
    // Used only to walk to the end; the result is dropped. In index order the last row is "bell  "
    // with id 5, and it stays readable although Eof is true.
    Rest(Stamm);
    EXPECT_FALSE(Stamm.FindKey({std::string("zzz")}));
    EXPECT_TRUE(Stamm.Eof());
    EXPECT_EQ(Stamm.FieldAsInteger(0), 5);
}

TEST_F(AdsTabelle, ChangingTheIndexKeepsTheCurrentRow) {
    Stamm.SetIndexName("stamm");
    ASSERT_TRUE(Stamm.FindKey({std::string("ama")}));
    Stamm.SetIndexName("");
    EXPECT_EQ(Stamm.FieldAsInteger(0), 3);
    // The step shows which order is in force: after row 3 the index would lead to row 5, the
    // stored order leads to row 4.
    Stamm.Next();
    EXPECT_EQ(Stamm.FieldAsInteger(0), 4); // stored order again
}

TEST_F(AdsTabelle, ColumnsReadAsIntegerOrTrimmedText) {
    Stamm.SetIndexName("stamm");
    EXPECT_FALSE(Stamm.FindKey({std::string("bell")})); // the stored key keeps its blanks
    ASSERT_TRUE(Stamm.FindKey({std::string("bell  ")}));
    // Trailing blanks are cut when a field is read, not when a key is compared. A text read from a
    // field is therefore not always usable as a key for the same row.
    EXPECT_EQ(Stamm.FieldAsString(1), "bell");
    EXPECT_EQ(Stamm.FieldAsString(0), "5");
    // Column names are matched without regard to case.
    EXPECT_EQ(Stamm.FieldByNameAsString("STAMM"), "bell");
    EXPECT_EQ(Stamm.FieldByNameAsString("vokabel_id"), "5");

    Stamm.SetIndexName("");
    Stamm.First();
    // Five steps from the first row lead to the sixth, which holds the NULLs.
    for (int i = 0; i < 5; ++i)
        Stamm.Next();
    EXPECT_EQ(Stamm.FieldAsInteger(0), 0); // NULL
    EXPECT_EQ(Stamm.FieldAsString(0), "");
    EXPECT_EQ(Stamm.FieldAsString(1), "");

    Sonderform.SetIndexName("form");
    ASSERT_TRUE(Sonderform.FindKey({std::string("Ärger")}));
    EXPECT_EQ(Sonderform.FieldAsInteger(0), -3);
    EXPECT_EQ(Sonderform.FieldAsString(0), "-3");
}

TEST_F(AdsTabelle, IntegersFromTextAndOtherNumbers) {
    sqlite3* Db = nullptr;
    // Written through SQLite directly because the column has no declared type: SQLite then keeps
    // each value in the storage class it was given, so text, real and integer values can stand in
    // one column.
    ASSERT_EQ(sqlite3_open((O.Pfad + "werte.adt").c_str(), &Db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(Db,
                     "CREATE TABLE daten (a); INSERT INTO daten VALUES ('12'), (' -7 '), ('   '), (3.9), (-2147483648),"
                     " ('abc'), (1e300), (5000000000), (2147483648)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Closed before the table layer opens the same file.
    sqlite3_close(Db);
    TAdsTable T("tblWerte", &Verbindung);
    T.TableName = "werte.adt";
    T.Open();
    // Text is read without its outer blanks, blank text gives 0, and 3.9 is cut to 3, not rounded.
    // The lowest value is written as a subtraction because 2147483648 does not fit an int and
    // would give the list elements different types.
    for (std::int32_t Erwartet : {12, -7, 0, 3, -2147483647 - 1}) {
        EXPECT_EQ(T.FieldAsInteger(0), Erwartet);
        T.Next();
    }
    // The loop has stopped on the sixth row, 'abc'. The failed read does not move the table.
    EXPECT_THAT(Meldung([&] { T.FieldAsInteger(0); }), AllOf(StartsWith("tblWerte: "), HasSubstr("not an integer")));
    // Next comes first since the current row is still 'abc'. The three values are 1e300,
    // 5000000000 and 2147483648, the last being just one above the largest 32-bit integer.
    for (int i = 0; i < 3; ++i) {
        T.Next();
        EXPECT_THAT(Meldung([&] { T.FieldAsInteger(0); }), HasSubstr("out of the integer range"));
    }
}

TEST_F(AdsTabelle, ComponentErrors) {
    // One character more than the longest key that is accepted.
    const std::string Lang(4083, 'a');
    const struct {
        const char* Fall;
        std::function<void()> Tun;
        std::string Text;
    } Faelle[] = {
        {"seek without index", [&] { Stamm.FindKey({std::string("am")}); },
         "tblStamm: An index must be active to perform this operation. Set the IndexName property."},
        {"scope without index", [&] { Stamm.SetScoped(true); },
         "tblStamm: Cannot activate scope when there is no active index."},
        {"scope begin too long", [&] { Stamm.SetScopeBegin(Lang); }, "tblStamm: Scope text length exceeded 4082"},
        {"scope end too long", [&] { Stamm.SetScopeEnd(Lang); }, "tblStamm: Scope text length exceeded 4082"},
    };
    // These cases run while no index is selected, which the first two need, so they must stay
    // ahead of SetIndexName below. Their texts are compared in full, the later ones only by the
    // component name in front.
    for (const auto& F : Faelle)
        EXPECT_EQ(Meldung(F.Tun), F.Text) << F.Fall;

    Stamm.SetIndexName("stamm");
    Stamm.SetScopeBegin(std::string(4082, 'a')); // the longest allowed key
    EXPECT_THAT(Meldung([&] { Stamm.SetIndexName("gibtsnicht"); }), StartsWith("tblStamm: "));
    // The table has the columns 0 and 1 only; an index past the last column raises instead of
    // reading as empty.
    EXPECT_THAT(Meldung([&] { Stamm.FieldAsString(2); }), StartsWith("tblStamm: "));
    EXPECT_THAT(Meldung([&] { Stamm.FieldByNameAsString("form"); }), StartsWith("tblStamm: "));
    // More values than the index has fields is an error, not a seek that finds nothing.
    EXPECT_THAT(Meldung([&] { Stamm.FindKey({std::string("a"), std::string("b")}); }), StartsWith("tblStamm: "));
}

TEST_F(AdsTabelle, EveryOperationOnAClosedTableRaises) {
    Stamm.Close();
    Stamm.Close(); // closing a closed table does nothing
    EXPECT_FALSE(Stamm.Active());
    // Eof is in the list too: on a closed table it raises instead of returning true, so a loop
    // over the rows cannot pass for one over an empty table.
    const std::function<void()> Operationen[] = {
        [&] { Stamm.First(); },
        [&] { Stamm.Next(); },
        [&] { Stamm.Eof(); },
        [&] { Stamm.SetIndexName("stamm"); },
        [&] { Stamm.SetScoped(true); },
        [&] { Stamm.SetScopeBegin("a"); },
        [&] { Stamm.FindKey({std::string("am")}); },
        [&] { Stamm.FieldAsInteger(0); },
        [&] { Stamm.FieldAsString(0); },
        [&] { Stamm.FieldByNameAsString("stamm"); },
        [&] { Stamm.AdsEnableEncryption(PASSWORT); },
    };
    for (const auto& Tun : Operationen) {
        EXPECT_THAT(Meldung(Tun), AllOf(StartsWith("tblStamm: "), HasSubstr("stamm.adt"), HasSubstr("not open")));
    }
    // Closing is not final: the same object can be opened again and shows all six rows.
    Stamm.Open();
    EXPECT_EQ(Rest(Stamm).size(), 6u);
}

TEST_F(AdsTabelle, MissingFolderAndFileNameTheirPath) {
    TAdsConnection Ohne;
    Ohne.ConnectPath = O.Pfad + "fehlt/";
    // The connection's error carries no component name in front, unlike the errors of the tables.
    const std::string Text = Meldung([&] { Ohne.SetIsConnected(true); });
    EXPECT_THAT(Text, HasSubstr(O.Pfad + "fehlt/"));
    EXPECT_THAT(Text, StartsWith("The data folder was not found")); // the engine's text alone
    EXPECT_FALSE(Ohne.IsConnected());

    TAdsTable Fehlt("tblMerkhilfe", &Verbindung);
    // The connection itself is good here, so the error comes from the table: its component name,
    // then the full path of the file, not just TableName.
    Fehlt.TableName = "merkhilfe.adt";
    EXPECT_THAT(Meldung([&] { Fehlt.Open(); }),
                AllOf(StartsWith("tblMerkhilfe: "), HasSubstr(O.Pfad + "merkhilfe.adt")));
    EXPECT_FALSE(Fehlt.Active());
}

TEST_F(AdsTabelle, FilesThatAreNotTablesOfTheProgramRaise) {
    const std::string Gut = O.Pfad + "stamm.adt";
    // Read up front as the source for the truncated case, which keeps the first 600 bytes:
    // SQLite's 100-byte header is whole, but the pages behind it are cut off.
    std::vector<unsigned char> Sqlite = Lies(Gut);
    const struct {
        const char* Fall;
        std::function<void(const std::string&)> Schreiben;
    } Faelle[] = {
        {"empty file", [](const std::string& D) { Schreibe(D, {}); }},
        {"garbage", [](const std::string& D) { Schreibe(D, std::vector<unsigned char>(5000, 0xA7)); }},
        {"another database format",
         [](const std::string& D) {
             std::vector<unsigned char> B(2048, 0);
             const char Kopf[] = "Advantage Table";
             std::copy(Kopf, Kopf + sizeof Kopf, B.begin());
             Schreibe(D, B);
         }},
        {"SQLite header then garbage",
         [](const std::string& D) {
             std::vector<unsigned char> B(8192, 0x5A);
             const char Kopf[] = "SQLite format 3";
             // sizeof counts the terminating zero as well, which gives the 16 bytes a SQLite file
             // begins with. A check of the header alone would take this file for a database.
             std::copy(Kopf, Kopf + sizeof Kopf, B.begin());
             Schreibe(D, B);
         }},
        {"truncated SQLite file",
         [&](const std::string& D) { Schreibe(D, std::vector<unsigned char>(Sqlite.begin(), Sqlite.begin() + 600)); }},
        {"no table daten", [](const std::string& D) { Erzeuge(D, "CREATE TABLE andere (a INTEGER)", {}); }},
        {"a view named daten",
         [](const std::string& D) { Erzeuge(D, "CREATE TABLE t (a); CREATE VIEW daten AS SELECT * FROM t", {}); }},
        {"index on an expression",
         [](const std::string& D) {
             // Such an index holds computed values and names no column that a seek or a scope
             // could use.
             Erzeuge(D, "CREATE TABLE daten (a TEXT); CREATE INDEX x ON daten (a || 'b')", {});
         }},
        {"partial index",
         [](const std::string& D) {
             // A partial index lists only the rows that meet its condition, so walking it would
             // leave out the others.
             Erzeuge(D, "CREATE TABLE daten (a TEXT); CREATE INDEX x ON daten (a) WHERE a > 1", {});
         }},
        {"sealed file too short",
         [](const std::string& D) {
             // Nothing follows these eight bytes, while the header of an encrypted table goes on
             // with fields such as the salt and the two limits.
             Schreibe(D, std::vector<unsigned char>{'D', 'O', 'R', 'V', 'T', 'A', 'B', '1'});
         }},
    };
    for (const auto& F : Faelle) {
        const std::string Datei = O.Pfad + "kaputt.adt";
        F.Schreiben(Datei);
        // Local to the loop, so the table is gone before the next case writes the same file.
        TAdsTable T("tblKaputt", &Verbindung);
        T.TableName = "kaputt.adt";
        // Bad files may be noticed at different steps, so opening, password and a full read run as
        // one action. What counts is that one of them raises and that the text names component and
        // file.
        const std::string Text = Meldung([&] {
            T.Open();
            T.AdsEnableEncryption(PASSWORT);
            for (T.First(); !T.Eof(); T.Next())
                T.FieldAsString(0);
        });
        EXPECT_THAT(Text, AllOf(StartsWith("tblKaputt: "), HasSubstr("kaputt.adt"))) << F.Fall;
    }
}

// Stricter than the test before: here Open alone must refuse the file, give the reason in brackets
// and leave the table inactive. These files are valid SQLite databases, so the refusal has to come
// from a look at the schema, not from a failed read.
TEST_F(AdsTabelle, TableShapesTheBuilderNeverWritesAreRefusedAtOpening) {
    const struct {
        const char* Fall;
        const char* Schema;
        const char* Grund;
    } Faelle[] = {
        {"descending index", "CREATE TABLE daten (a TEXT); CREATE INDEX x ON daten (a DESC)",
         "index \"x\" is descending"},
        {"RTRIM collation", "CREATE TABLE daten (a TEXT); CREATE INDEX x ON daten (a COLLATE RTRIM)",
         "index \"x\" has the collation RTRIM"},
        {"REAL column", "CREATE TABLE daten (a INTEGER, b REAL)", "column \"b\" is of the type REAL"},
        {"BLOB column", "CREATE TABLE daten (a BLOB)", "column \"a\" is of the type BLOB"},
        {"NUMERIC column", "CREATE TABLE daten (a NUMERIC)", "column \"a\" is of the type NUMERIC"},
        {"other declared type", "CREATE TABLE daten (a VARCHAR(40))", "column \"a\" is of the type VARCHAR(40)"},
        {"WITHOUT ROWID table", "CREATE TABLE daten (a TEXT PRIMARY KEY) WITHOUT ROWID", "WITHOUT ROWID"},
        {"virtual table", "CREATE VIRTUAL TABLE daten USING fts5(a)", "of the kind \"virtual\""},
    };
    for (const auto& F : Faelle) {
        Erzeuge(O.Pfad + "kaputt.adt", F.Schema, {});
        TAdsTable T("tblKaputt", &Verbindung);
        T.TableName = "kaputt.adt";
        EXPECT_THAT(Meldung([&] { T.Open(); }),
                    AllOf(StartsWith("tblKaputt: the file kaputt.adt is not a readable table ("), HasSubstr(F.Grund)))
            << F.Fall;
        EXPECT_FALSE(T.Active()) << F.Fall;
    }
}

// --- The encrypted table ----------------------------------------------------

class VerschluesselteTabelle : public ::testing::Test {
protected:
    // The table is left closed, since the tests check what works before and after the password.
    // The second entry has a NULL in column 4, which must read as empty text after decryption too.
    void SetUp() override {
        ErzeugeVerschluesselt(O.Pfad + "vokabel.adt", VOKABEL_SCHEMA,
                              {{std::int64_t{1}, std::string("amare"), std::string("amo"), std::string("amavi"),
                                std::string("amatum"), std::string("a"), std::string("v"), std::int64_t{0}},
                               {std::int64_t{2}, std::string("rosa"), std::string("rosae"), std::string("f"), nullptr,
                                std::string("a"), std::string("s"), std::int64_t{0}}},
                              PASSWORT);
        Verbindung.ConnectPath = O.Pfad;
        Verbindung.SetIsConnected(true);
        Vokabel.TableName = "vokabel.adt";
    }
    TOrdner O;
    TAdsConnection Verbindung;
    TAdsTable Vokabel{"tblVokabel", &Verbindung};
};

TEST_F(VerschluesselteTabelle, RowsAreReadableOnlyAfterThePassword) {
    // Opening succeeds without a password and Active is true, so Active alone does not tell
    // whether rows can be read.
    Vokabel.Open();
    EXPECT_TRUE(Vokabel.Active());
    const std::function<void()> Gesperrt[] = {
        [&] { Vokabel.First(); },
        [&] { Vokabel.Next(); },
        [&] { Vokabel.SetIndexName("id"); },
        [&] { Vokabel.FindKey({std::int64_t{1}}); },
        [&] { Vokabel.FieldAsString(1); },
        [&] { Vokabel.FieldAsInteger(0); },
    };
    for (const auto& Tun : Gesperrt) {
        EXPECT_EQ(Meldung(Tun), "tblVokabel: the table vokabel.adt is encrypted; no password given");
    }
    Vokabel.AdsEnableEncryption(PASSWORT);
    EXPECT_EQ(Vokabel.FieldAsString(1), "amare"); // the current row is read again
    Vokabel.SetIndexName("id");
    // Moves to the second entry, so the repeated password below can be seen to keep both the data
    // and the position.
    ASSERT_TRUE(Vokabel.FindKey({std::int64_t{2}}));
    EXPECT_EQ(Vokabel.FieldAsString(3), "f");
    EXPECT_EQ(Vokabel.FieldAsString(4), "");
    Vokabel.AdsEnableEncryption(PASSWORT); // once readable, again changes nothing
    EXPECT_EQ(Vokabel.FieldAsString(1), "rosa");
}

TEST_F(VerschluesselteTabelle, WrongPasswordRaisesAndTheRightOneStillOpens) {
    Vokabel.Open();
    // Other case in the last letter, no text at all, and one character too many. All three are
    // tried on the same open table: a refusal neither closes it nor blocks the right password
    // afterwards.
    for (const std::string& Falsch : {std::string("abcdefghij0123456789K"), std::string(), PASSWORT + "x"}) {
        EXPECT_THAT(Meldung([&] { Vokabel.AdsEnableEncryption(Falsch); }),
                    AllOf(StartsWith("tblVokabel: "), HasSubstr("vokabel.adt"), HasSubstr("wrong password")));
        // Later uses name the refused password, not a missing one.
        EXPECT_EQ(Meldung([&] { Vokabel.First(); }),
                  "tblVokabel: the table vokabel.adt is encrypted and the password given did not open it "
                  "(wrong password, or the encrypted table is damaged)");
    }
    Vokabel.AdsEnableEncryption(PASSWORT);
    Vokabel.SetIndexName("vokabel");
    EXPECT_TRUE(Vokabel.FindKey({std::string("ROSA")}));
}

TEST_F(VerschluesselteTabelle, DamagedFilesRaiseAClearError) {
    // The intact file in memory; each case starts from a copy of it, so damage does not add up
    // from case to case.
    const std::vector<unsigned char> Gut = Lies(O.Pfad + "vokabel.adt");
    // Overwrites eight bytes with Wert, lowest byte first. MitU64(24, 1000000) puts 40 42 0F (hex)
    // at 24 to 26 and zeros up to 31, since 1000000 is 0xF4240.
    auto MitU64 = [&](std::size_t Stelle, std::uint64_t Wert) {
        std::vector<unsigned char> B = Gut;
        for (int i = 0; i < 8; ++i)
            B[Stelle + i] = static_cast<unsigned char>(Wert >> (8 * i));
        return B;
    };
    // Flipping one bit guarantees a change whatever the byte was; writing a fixed value could by
    // chance match it.
    auto Gekippt = [&](std::size_t Stelle) {
        std::vector<unsigned char> B = Gut;
        B[Stelle] ^= 0x01;
        return B;
    };
    // Three kinds of outcome: a changed salt, nonce, content or tag cannot be told from a wrong
    // password; a file cut to its header and limits out of range get a text of their own; a
    // memlimit of 4 MiB is within range, so it passes that check and fails only when the content
    // is opened.
    const struct {
        const char* Fall;
        std::vector<unsigned char> Datei;
        const char* Text;
    } Faelle[] = {
        {"salt changed", Gekippt(10), "wrong password, or the encrypted table is damaged"},
        {"nonce changed", Gekippt(50), "wrong password, or the encrypted table is damaged"},
        {"content changed", Gekippt(Gut.size() / 2), "wrong password, or the encrypted table is damaged"},
        {"tag changed", Gekippt(Gut.size() - 1), "wrong password, or the encrypted table is damaged"},
        {"truncated", std::vector<unsigned char>(Gut.begin(), Gut.end() - 100), "damaged"},
        {"header only", std::vector<unsigned char>(Gut.begin(), Gut.begin() + 70), "too short"},
        {"absurd opslimit", MitU64(24, 1000000), "opslimit"},
        {"zero opslimit", MitU64(24, 0), "opslimit"},
        {"absurd memlimit", MitU64(32, std::uint64_t{1} << 40), "memlimit"},
        {"tiny memlimit", MitU64(32, 16), "memlimit"},
        {"memlimit lowered but in range", MitU64(32, std::uint64_t{4} * 1024 * 1024),
         "wrong password, or the encrypted table is damaged"},
    };
    for (const auto& F : Faelle) {
        Schreibe(O.Pfad + "vokabel.adt", F.Datei);
        TAdsTable T("tblVokabel", &Verbindung);
        T.TableName = "vokabel.adt";
        // Stands outside Meldung on purpose of the check: opening has to succeed for each damaged
        // file, and the error may come only with the password.
        T.Open();
        EXPECT_THAT(Meldung([&] { T.AdsEnableEncryption(PASSWORT); }),
                    AllOf(StartsWith("tblVokabel: "), HasSubstr("vokabel.adt"), HasSubstr(F.Text)))
            << F.Fall;
    }
}

TEST_F(VerschluesselteTabelle, SealedGarbageIsNoTable) {
    // The sealing is correct and the password right, but the content is 3000 equal bytes. The
    // error must therefore speak of an unreadable table, not of a wrong password.
    Schreibe(O.Pfad + "vokabel.adt",
             Tabellenverschluesselung::Verschluesseln(std::vector<unsigned char>(3000, 0x11), PASSWORT));
    Vokabel.Open();
    EXPECT_THAT(Meldung([&] { Vokabel.AdsEnableEncryption(PASSWORT); }),
                AllOf(StartsWith("tblVokabel: "), HasSubstr("vokabel.adt"), HasSubstr("not a readable table")));
}

} // namespace
