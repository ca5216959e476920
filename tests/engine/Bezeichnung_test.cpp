// Category and German label of a FormID.
#include "engine/Formenmanager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fall {
    std::int32_t FormID;
    std::int32_t Kategorie;
    const char* Bezeichnung;
};

void PrintTo(const Fall& F, std::ostream* os) { *os << "0x" << std::hex << F.FormID; }

class Bezeichnung : public testing::TestWithParam<Fall> {};

TEST_P(Bezeichnung, KategorieUndText) {
    const Fall& F = GetParam();
    EXPECT_EQ(TFormenmanager::FormKategorie(F.FormID), F.Kategorie);
    EXPECT_EQ(TFormenmanager::FormBezeichnung(F.FormID), F.Bezeichnung);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ohne, Bezeichnung, testing::Values(
    Fall{0, 0, ""},
    Fall{0x100000, 0, ""},           // Steigerung alone
    Fall{0x18, 0, ""},               // Tempus alone
    Fall{0x460000, 0, ""}));         // Genus and Kurzform alone
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Verb, Bezeichnung, testing::Values(
    Fall{0x149, 1, "1. Prs. Sg. Präsens Aktiv Indikativ"},
    Fall{0x2AE, 1, "3. Prs. Pl. Plusquamperfekt Passiv Konjunktiv"},
    Fall{0x41, 1, "1. Prs. Sg. Indikativ"},
    Fall{0x7F, 1, " Indikativ"},                                      // person 7, tense 7
    Fall{0x60149, 1, "1. Prs. Sg. Präsens Aktiv Indikativ"},          // Genus ignored
    Fall{0x400162, 1, "2. Prs. Sg. Perfekt Aktiv Indikativ"},         // no suffix for Kurzform
    Fall{0xCA, 1, "2. Prs. Sg. Imperativ I"},
    Fall{0xD2, 1, "2. Prs. Sg. Imperativ II"},
    Fall{0xDA, 1, ""},                                                // Imperativ with Futur
    Fall{0x908, 1, "Infinitiv Präsens Aktiv"},
    Fall{0x808, 1, "Infinitiv Präsens Aktiv"},                        // voice 0 reads active
    Fall{0xA08, 1, "Infinitiv Präsens Passiv"},
    Fall{0xB08, 1, "Infinitiv Präsens"},                              // voice 3
    Fall{0x818, 1, "Infinitiv Futur Aktiv"},
    Fall{0x810, 1, "Infinitiv  Aktiv"},                               // Imperfekt has no word
    Fall{0x828, 1, "Infinitiv  Aktiv"},
    Fall{0x920, 1, "Infinitiv Perfekt Aktiv"},
    Fall{0x400920, 1, "Infinitiv Perfekt Aktiv"},
    Fall{0xA10, 1, "Infinitiv  Passiv"},
    Fall{0x5000, 1, "Gerundium Genitiv Sg."},
    Fall{0x22620, 1, "Partizip Perfekt Passiv Nominativ Sg. maskulinum"},
    Fall{0x72508, 1, "Partizip Präsens Aktiv Akkusativ Pl. neutrum"},
    Fall{0x26C00, 1, "Gerundivum Dativ Sg. maskulinum"},
    Fall{0x4C00, 1, "Gerundivum Genitiv Sg. "},
    Fall{0x1401, 1, "Supinum I"},
    Fall{0x1402, 1, "Supinum II"},
    Fall{0x1403, 1, ""},                                              // no such supine
    Fall{0x1443, 1, "3. Prs. Sg. Indikativ"},                         // stage 1 stays
    Fall{0x1949, 1, "1. Prs. Sg. Präsens Aktiv Indikativ"}));         // Verbalnomen 6
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Substantiv, Bezeichnung, testing::Values(
    Fall{0x2000, 2, "Nominativ Sg."},
    Fall{0x62000, 2, "Nominativ Sg."},
    Fall{0x40A000, 2, "Ablativ Sg."},
    Fall{0xC000, 2, "Nominativ Pl."},
    Fall{0x14000, 2, "Ablativ Pl."},
    Fall{0x16000, 2, ""}));                                           // case 11
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Adjektiv, Bezeichnung, testing::Values(
    Fall{0xA2000, 5, "Nominativ Sg. maskulinum "},
    Fall{0x122000, 5, "Nominativ Sg. maskulinum Komparativ"},
    Fall{0x1A2000, 5, "Nominativ Sg. maskulinum Superlativ"},
    Fall{0x14E000, 5, "Genitiv Pl. femininum Komparativ"},
    Fall{0x80000 + 0x8000, 5, "Akkusativ Sg. "},                      // no gender
    Fall{0x200000, 5, "Adverb"},
    Fall{0x280000, 5, "Adverb"},
    Fall{0x300000, 5, "Adverb im Komparativ"},
    Fall{0x380000, 5, "Adverb im Superlativ"},
    Fall{0x200149, 5, "Adverb"},                                      // adverb bit on a verb
    Fall{0x302000, 5, "Adverb im Komparativ"}));
// clang-format on

} // namespace
