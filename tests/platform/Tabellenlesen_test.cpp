// What the table components keep of what they read: answers read again come
// out as the first reading gave them, in index order, also when the table is
// too small to keep every reading.
#include "platform/AdsTabelle.h"
#include "tests/platform/Testtabellen.h"

#include <gtest/gtest.h>

using namespace Testtabellen;

namespace {

class Tabellenlesen : public ::testing::Test {
protected:
    void SetUp() override {
        Verbindung.ConnectPath = O.Pfad;
        Verbindung.SetIsConnected(true);
    }
    void Oeffne(const char* Schema, const std::vector<TZeile>& Zeilen) {
        Erzeuge(O.Pfad + "t.adt", Schema, Zeilen);
        T.TableName = "t.adt";
        T.Open();
    }
    std::vector<std::int32_t> Bereich(const std::string& Index, const std::string& Schluessel) {
        T.SetIndexName(Index);
        T.SetScopeBegin(Schluessel);
        T.SetScopeEnd(Schluessel);
        T.SetScoped(true);
        std::vector<std::int32_t> Werte;
        for (T.First(); !T.Eof(); T.Next())
            Werte.push_back(T.FieldAsInteger(1));
        T.SetScoped(false);
        return Werte;
    }

    TOrdner O;
    TAdsConnection Verbindung;
    TAdsTable T{"tblT", &Verbindung};
};

TEST_F(Tabellenlesen, SeeksAndRestrictionsOnATwoFieldIndexFollowBothFields) {
    // Stored against the order of the second field.
    Oeffne("CREATE TABLE daten (a INTEGER, b INTEGER); CREATE INDEX ab ON daten (a, b)",
           {{std::int64_t{1}, std::int64_t{30}},
            {std::int64_t{1}, std::int64_t{10}},
            {std::int64_t{2}, std::int64_t{5}},
            {std::int64_t{1}, std::int64_t{20}}});
    for (int Runde = 0; Runde < 2; ++Runde) { // the second round reads what the first one kept
        EXPECT_EQ(Bereich("ab", "1"), (std::vector<std::int32_t>{10, 20, 30})) << Runde;
        T.SetIndexName("ab");
        ASSERT_TRUE(T.FindKey({std::int64_t{1}})) << Runde;
        EXPECT_EQ(T.FieldAsInteger(1), 10) << Runde;
        T.Next(); // on from the row found, in index order
        EXPECT_EQ(T.FieldAsInteger(1), 20) << Runde;
        ASSERT_TRUE(T.FindKey({std::int64_t{1}, std::int64_t{30}})) << Runde;
        T.Next();
        EXPECT_EQ(T.FieldAsInteger(1), 5) << Runde;
        EXPECT_FALSE(T.FindKey({std::int64_t{1}, std::int64_t{15}})) << Runde;
        EXPECT_EQ(T.FieldAsInteger(1), 5) << Runde;
    }
}

TEST_F(Tabellenlesen, ATableTooSmallToKeepEveryReadingStillWalksItsRestriction) {
    // Two rows: at most two readings are kept, every later one is read anew.
    Oeffne("CREATE TABLE daten (k TEXT, v INTEGER); CREATE INDEX k ON daten (k COLLATE NOCASE)",
           {{std::string("a"), std::int64_t{1}}, {std::string("A"), std::int64_t{2}}});
    EXPECT_EQ(Bereich("k", "b"), std::vector<std::int32_t>{});
    EXPECT_EQ(Bereich("k", "c"), std::vector<std::int32_t>{});
    T.SetIndexName("k");
    T.SetScopeBegin("a");
    T.SetScopeEnd("a");
    T.SetScoped(true);
    T.First();
    EXPECT_EQ(T.FieldAsInteger(1), 1);
    // Seeks in between do not disturb the walk.
    EXPECT_TRUE(T.FindKey({std::string("A")}));
    EXPECT_FALSE(T.FindKey({std::string("x")}));
    EXPECT_EQ(T.FieldAsInteger(1), 1);
    T.Next();
    EXPECT_EQ(T.FieldAsInteger(1), 2);
    T.Next();
    EXPECT_TRUE(T.Eof());
    for (const char* Schluessel : {"A", "a", "b"}) {
        EXPECT_EQ(Bereich("k", Schluessel),
                  (std::string(Schluessel) == "b" ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{1, 2}))
            << Schluessel;
    }
}

} // namespace
