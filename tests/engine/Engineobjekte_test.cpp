// Result objects, emptying the engine, and the rules every case generator keeps.
#include "engine/Formenmanager.h"
#include "tests/engine/Formtest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LatForm, CreateUndCreateMit) {
    auto F = TLatForm::Create();
    EXPECT_EQ(F->Variante, 1);
    EXPECT_EQ(F->VokabelID, 0);
    EXPECT_EQ(F->FormID, 0);
    EXPECT_EQ(F->Form, "");
    EXPECT_EQ(F->Bezeichnung, "");

    auto G = TLatForm::CreateMit(12, 0x2000, "Nominativ Sg.");
    EXPECT_EQ(G->VokabelID, 12);
    EXPECT_EQ(G->FormID, 0x2000);
    EXPECT_EQ(G->Bezeichnung, "Nominativ Sg.");
    EXPECT_EQ(G->Form, "");
    EXPECT_EQ(G->Variante, 1);
}

TEST(Formenmanager, LeerenGibtAllesFrei) {
    TFormenmanager M;
    EXPECT_TRUE(M.SonderformenAnwenden);
    M.Leeren(); // an empty engine stays empty and usable
    EXPECT_TRUE(M.Formen.empty());

    auto V = Formtest::Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f");
    M.GeneriereSubstantivformen(*V, 0);
    M.VokabelIDs.push_back("4711");
    M.Vokabeln.push_back(std::move(V));
    M.SonderformenAnwenden = false;

    M.Leeren();
    EXPECT_TRUE(M.Formen.empty());
    EXPECT_EQ(M.Formen.capacity(), 0u);
    EXPECT_TRUE(M.Vokabeln.empty());
    EXPECT_EQ(M.Vokabeln.capacity(), 0u);
    EXPECT_TRUE(M.VokabelIDs.empty());
    EXPECT_FALSE(M.SonderformenAnwenden); // not touched by emptying

    auto W = Formtest::Eintrag(WA_PRONOMEN, KD_KEINE, "ego", "", "m");
    M.GenerierePronomenformen(*W, 0);
    EXPECT_EQ(M.Formen.size(), 10u);
}

using Generator = void (TFormenmanager::*)(const TVokabel&, std::int32_t);

struct Aufruf {
    const char* Name;
    Generator G;
    std::int32_t Wortart, KonjDekl;
    const char *Vokabel, *Form1, *Form2, *Form3;
    std::int32_t Maske; // Maske without case field
};

const Aufruf KASUSGENERATOREN[] = {
    {"Substantiv", &TFormenmanager::GeneriereSubstantivformen, WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f", "", 0},
    {"Pronomen", &TFormenmanager::GenerierePronomenformen, WA_PRONOMEN, KD_KEINE, "ego", "", "m", "", 0},
    {"Leer", &TFormenmanager::GeneriereLeereKasusformen, WA_ADVERB, KD_KEINE, "bene", "", "", "", 0x80000},
    {"Adjektiv", &TFormenmanager::GeneriereAdjektivformen, WA_ADJEKTIV, KD_O, "bonus", "bonus", "bona", "bonum",
     0x80000},
    {"Positiv", &TFormenmanager::GeneriereAdjektivPositiv, WA_ADJEKTIV, KD_O, "bonus", "bonus", "bona", "bonum", 0},
    {"Komparativ", &TFormenmanager::GeneriereAdjektivKomparativ, WA_ADJEKTIV, KD_I, "fortis", "fortis", "fortis",
     "forte", 0},
    {"Superlativ", &TFormenmanager::GeneriereAdjektivSuperlativ, WA_ADJEKTIV, KD_I, "fortis", "fortis", "fortis",
     "forte", 0},
    {"Umschreibung", &TFormenmanager::GeneriereAdjektivKomparativ, WA_ADJEKTIV, KD_O, "idoneus", "idoneus", "idonea",
     "idoneum", 0},
};

// A case field of 11 to 15 names no slot: nothing is appended.
TEST(Generatorvertrag, KasusOhneSlotWaehltNichts) {
    for (const auto& A : KASUSGENERATOREN) {
        auto V = Formtest::Eintrag(A.Wortart, A.KonjDekl, A.Vokabel, A.Form1, A.Form2, A.Form3);
        for (std::int32_t k = 11; k <= 15; ++k) {
            TFormenmanager M;
            (M.*A.G)(*V, A.Maske | (k << 13));
            EXPECT_TRUE(M.Formen.empty()) << A.Name << " KasusNumerus " << k;
        }
    }
}

// New forms go after those already in the list, in slot order, one per slot.
TEST(Generatorvertrag, HaengtAnDasEndeAn) {
    for (const auto& A : KASUSGENERATOREN) {
        auto V = Formtest::Eintrag(A.Wortart, A.KonjDekl, A.Vokabel, A.Form1, A.Form2, A.Form3);
        TFormenmanager M;
        M.Formen.push_back(TLatForm::CreateMit(1, 0x149, "vorher"));
        (M.*A.G)(*V, A.Maske);
        ASSERT_EQ(M.Formen.size(), 11u) << A.Name;
        EXPECT_EQ(M.Formen[0]->Bezeichnung, "vorher") << A.Name;
        for (std::size_t i = 1; i < M.Formen.size(); ++i)
            EXPECT_EQ(M.Formen[i]->FormID & 0x1E000, static_cast<std::int32_t>(0x2000 * i)) << A.Name << " " << i;
    }
}

// The adverb reads only Steigerung: a case field naming no slot changes nothing.
TEST(Generatorvertrag, AdverbLiestKeinenKasus) {
    auto V = Formtest::Eintrag(WA_ADJEKTIV, KD_I, "fortis", "fortis", "fortis", "forte");
    TFormenmanager M;
    M.GeneriereAdverbVonAdjektiv(*V, 0x1E000);
    EXPECT_EQ(Formtest::Texte(M), (std::vector<std::string>{"fortiter", "fortius", "fortissime"}));
}

} // namespace
