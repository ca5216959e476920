#include "engine/Formenmanager.h"
#include "tests/engine/Testdaten.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Testdaten;

struct TErgebnis {
    std::int32_t ID;
    std::int32_t FormID;
    std::string Form;
    std::string Bezeichnung;
    bool operator==(const TErgebnis&) const = default;
};

[[maybe_unused]] void PrintTo(const TErgebnis& E, std::ostream* os) {
    *os << "{" << E.ID << ", 0x" << std::hex << E.FormID << std::dec << ", \"" << E.Form << "\", \"" << E.Bezeichnung
        << "\"}";
}

std::vector<TErgebnis> Ergebnisse(const TFormenmanager& M) {
    std::vector<TErgebnis> R;
    for (const auto& F : M.Formen)
        R.push_back({F->VokabelID, F->FormID, F->Form, F->Bezeichnung});
    return R;
}

const std::int32_t M = 0x20000, F = 0x40000, N = 0x60000;

// clang-format off
const TInhalt Vokabular = {
    {
        {1, "rosa", "rosae", "f", "", "a", "s"},
        {2, "amare", "amo", "amavi", "amatum", "a", "v"},
        {3, "felix", "felicis", "", "", "i", "a"},
        {4, "-que", "", "", "", "", "x"},
        {5, "at", "", "", "", "", "x"},
        {6, "ille", "", "m", "", "", "p"},
        {7, "civis", "civis", "p", "", "i", "s"},
        {9, "rosa", "", "", "", "", "x"},
        {10, "bonus", "bonus", "bona", "bonum", "o", "a"},
        {11, "\xc3\xa4", "", "", "", "", "x"},
        {12, "l\"x", "", "", "", "", "x"},
        {14, "diu", "diutius", "diutissime", "", "", "d"},
        {16, "iter", "itineris", "n", "", "k", "s"},
        {17, "castra", "castrorum", "n", "", "o", "s", ATTR_PLURALETANTUM},
    },
    {
        {1, "ros"}, {1, "ros"}, {2, "am"}, {10, "bon"}, {14, "diut"}, {16, "it"}, {17, "castr"},
        {99, "ros"}, // an entry that does not exist
    },
    {
        {6, 0x149, "rosa"},
        {6, 0x4000, "illius"},
        {7, 0xA000, "cive"},
        {10, 0xA2000, "bonus"},
        {98, 0x2000, "rosa"}, // an entry that does not exist
    },
};
// clang-format on

class Analyse : public ::testing::Test {
protected:
    TDaten Daten{Vokabular};
    TFormenmanager Engine;

    std::vector<TErgebnis> Analysiere(const std::string& Eingabe) {
        Engine.Leeren();
        Engine.Analysiere(Eingabe);
        return Ergebnisse(Engine);
    }
};

TEST_F(Analyse, StemResultsThenSpecialFormsThenHeadwords) {
    EXPECT_EQ(Analysiere("rosa"), (std::vector<TErgebnis>{
                                      {1, 0x2000 + F, "rosa", "Nominativ Sg."},
                                      {1, 0xA000 + F, "rosa", "Ablativ Sg."},
                                      {6, 0x149 + M, "rosa", "1. Prs. Sg. Präsens Aktiv Indikativ"},
                                      {9, 0, "rosa", ""},
                                  }));
    // Every entry of a result is cached once, with its meanings.
    EXPECT_EQ(Engine.VokabelIDs, (std::vector<std::string>{"1", "6", "9"}));
    ASSERT_EQ(Engine.Vokabeln.size(), 3u);
    EXPECT_EQ(Engine.Vokabeln[0]->ID, 1);
    ASSERT_EQ(Engine.Vokabeln[0]->Bedeutungen.size(), 1u);
    EXPECT_EQ(Engine.Vokabeln[0]->Bedeutungen[0]->Text, "Bedeutung rosa");
    EXPECT_TRUE(Engine.SonderformenAnwenden);
}

TEST_F(Analyse, TheEncliticComesLastAndEveryResultCarriesTheWholeInput) {
    EXPECT_EQ(Analysiere("rosaque"), (std::vector<TErgebnis>{
                                         {1, 0x2000 + F, "rosaque", "Nominativ Sg."},
                                         {1, 0xA000 + F, "rosaque", "Ablativ Sg."},
                                         {6, 0x149 + M, "rosaque", "1. Prs. Sg. Präsens Aktiv Indikativ"},
                                         {9, 0, "rosaque", ""},
                                         {4, 0, "rosaque", ""},
                                     }));
    EXPECT_EQ(Analysiere("atque"), (std::vector<TErgebnis>{{5, 0, "atque", ""}, {4, 0, "atque", ""}}));
    EXPECT_EQ(Analysiere("atqueque"), (std::vector<TErgebnis>{{5, 0, "atqueque", ""}, {4, 0, "atqueque", ""}}));
    EXPECT_TRUE(Analysiere("que").empty());
    EXPECT_TRUE(Analysiere("ique").empty());
    EXPECT_EQ(Analysiere("-que"), (std::vector<TErgebnis>{{4, 0, "-que", ""}}));
}

TEST_F(Analyse, RepeatedResultsKeepTheFirst) {
    // The stem search's generated label wins over the table's label of the
    // special form and of the headword.
    EXPECT_EQ(Analysiere("bonus"), (std::vector<TErgebnis>{{10, 0xA2000, "bonus", "Nominativ Sg. maskulinum"}}));
}

TEST_F(Analyse, HeadwordsAndSpecialFormsByWordClass) {
    EXPECT_EQ(Analysiere("felix"), (std::vector<TErgebnis>{
                                       {3, 0xA2000, "felix", "Nominativ Sg. maskulinum "},
                                       {3, 0xC2000, "felix", "Nominativ Sg. femininum "},
                                       {3, 0xE2000, "felix", "Nominativ Sg. neutrum "},
                                   }));
    EXPECT_EQ(Analysiere("amare"), (std::vector<TErgebnis>{{2, 0x908, "amare", "Infinitiv Präsens Aktiv"}}));
    // Gender "p": neuter bits on a special form, none on the headword.
    EXPECT_EQ(Analysiere("cive"), (std::vector<TErgebnis>{{7, 0xA000 + N, "cive", "Ablativ Sg."}}));
    EXPECT_EQ(Analysiere("civis"), (std::vector<TErgebnis>{{7, 0x2000, "civis", "Nominativ Sg."}}));
    EXPECT_EQ(Analysiere("illius"), (std::vector<TErgebnis>{{6, 0x4000 + M, "illius", "Genitiv Sg."}}));
    EXPECT_EQ(Analysiere("castra"), (std::vector<TErgebnis>{{17, 0xC000 + N, "castra", "Nominativ Pl."},
                                                            {17, 0x12000 + N, "castra", "Akkusativ Pl."}}));
}

TEST_F(Analyse, AdverbDegreesThroughTheStem) {
    EXPECT_EQ(Analysiere("diutius"), (std::vector<TErgebnis>{{14, 0x100000, "diutius", "Komparativ des Adverbs"}}));
    EXPECT_EQ(Analysiere("DIUTISSIME"),
              (std::vector<TErgebnis>{{14, 0x180000, "diutissime", "Superlativ des Adverbs"}}));
}

TEST_F(Analyse, LengthTestSkipsEntriesWithALongFirstForm) {
    // "itineris" is too long for "iter"; only the headword is found.
    EXPECT_EQ(Analysiere("iter"), (std::vector<TErgebnis>{{16, 0x2000 + N, "iter", "Nominativ Sg."},
                                                          {16, 0x8000 + N, "iter", "Akkusativ Sg."}}));
}

TEST_F(Analyse, Normalisation) {
    EXPECT_EQ(Analysiere("ROSA"), Analysiere("rosa"));
    const auto Amo = Analysiere("AMO");
    ASSERT_FALSE(Amo.empty());
    EXPECT_EQ(Amo[0], (TErgebnis{2, 0x149, "amo", "1. Prs. Sg. Präsens Aktiv Indikativ"}));
    // Only A-Z are lower-cased: "Ä" is not "ä".
    EXPECT_TRUE(Analysiere("\xc3\x84").empty());
    EXPECT_EQ(Analysiere("\xc3\xa4"), (std::vector<TErgebnis>{{11, 0, "\xc3\xa4", ""}}));
    // An apostrophe becomes a double quote before any lookup.
    EXPECT_EQ(Analysiere("L'X"), (std::vector<TErgebnis>{{12, 0, "l\"x", ""}}));
}

TEST_F(Analyse, ShortAndOddInputs) {
    EXPECT_TRUE(Analysiere("").empty());
    EXPECT_EQ(Analysiere("at"), (std::vector<TErgebnis>{{5, 0, "at", ""}}));
    const std::vector<std::string> Eingaben = {
        "a",  "r", "'", "\"", " ", "\x01", "ros ", " rosa", "rosa'; --", "\xff\xfe", std::string("ro\0sa", 5),
        "%_", "*"};
    for (const auto& E : Eingaben)
        EXPECT_NO_THROW(Analysiere(E)) << E;
    // A very long input either yields nothing or the table layer's error.
    try {
        EXPECT_TRUE(Analysiere(std::string(10000, 'a')).empty());
    } catch (const EADSDatabaseError&) {
    }
}

TEST_F(Analyse, EmptyInputTouchesNoTable) {
    Datenmanager = nullptr;
    EXPECT_NO_THROW(Engine.Analysiere(""));
    EXPECT_TRUE(Engine.Formen.empty());
    Datenmanager = &Daten.Modul();
}

TEST_F(Analyse, TableErrorPassesOutAndKeepsWhatWasGathered) {
    Daten.Modul().tblSonderform.Close();
    EXPECT_THROW(Engine.Analysiere("rosa"), EADSDatabaseError);
    // The stem results of both rows of "ros", not yet freed of repetitions.
    EXPECT_EQ(Ergebnisse(Engine).size(), 4u);
    EXPECT_EQ(Engine.VokabelIDs, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(Engine.SonderformenAnwenden);
    Engine.Leeren();
    EXPECT_TRUE(Engine.Formen.empty());
    EXPECT_TRUE(Engine.Vokabeln.empty());
}

} // namespace
