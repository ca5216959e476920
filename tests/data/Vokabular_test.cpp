// The bundled vocabulary as built into the program folder: every entry has a
// meaning, every link and special form names an existing entry, and the stems
// table finds every form the engine generates for an entry again.
#include "engine/Staemme.h"
#include "store/Daten.h"
#include "store/Einstellungen.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class Vokabular : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string Ordner = DORVALIN_PROGRAMMORDNER;
        const auto E = TEinstellungen::Lesen(Ordner + EINSTELLUNGSDATEI);
        Daten = new TDatenmanager(Ordner, E.Tabellenpasswort);
        Daten->DataModuleCreate();
        Datenmanager = Daten;
        Alle(Daten->tblVokabel, "id", [] { Eintraege.push_back(Daten->ReadVokabel()); });
        for (const auto& V : Eintraege) Ids.insert(V->ID);
    }
    static void TearDownTestSuite() {
        Eintraege.clear();
        Ids.clear();
        Datenmanager = nullptr;
        Daten->DataModuleDestroy();
        delete Daten;
        Daten = nullptr;
    }

    // Calls Zeile for every row of the table in the order of the index.
    static void Alle(TAdsTable& Tabelle, const std::string& Index, const std::function<void()>& Zeile) {
        Tabelle.SetIndexName(Index);
        for (Tabelle.First(); !Tabelle.Eof(); Tabelle.Next()) Zeile();
    }

    static TDatenmanager* Daten;
    static std::vector<std::unique_ptr<TVokabel>> Eintraege;
    static std::set<std::int32_t> Ids;
};

TDatenmanager* Vokabular::Daten = nullptr;
std::vector<std::unique_ptr<TVokabel>> Vokabular::Eintraege;
std::set<std::int32_t> Vokabular::Ids;

TEST_F(Vokabular, JederEintragHatEineBedeutung) {
    ASSERT_GT(Eintraege.size(), 1000u);
    for (const auto& V : Eintraege) {
        Daten->LoadBedeutungen(*V);
        EXPECT_FALSE(V->Bedeutungen.empty()) << V->Vokabel << " (" << V->ID << ")";
    }
}

TEST_F(Vokabular, VerweiseUndSonderformenNennenVorhandeneEintraege) {
    struct TBezug {
        TAdsTable* Tabelle;
        const char* Index;
        std::vector<int> Spalten; // columns holding an entry id
    };
    const TBezug BEZUEGE[] = {
        {&Daten->tblVokVok, "VOKABEL1_ID", {0, 1}},
        {&Daten->tblSonderform, "form", {0}},
        {&Daten->tblVokBed, "VOKABEL_ID", {0}},
        {&Daten->tblMerkhilfe, "vokabel_id", {0}},
    };
    for (const TBezug& B : BEZUEGE) {
        std::size_t Zeilen = 0;
        Alle(*B.Tabelle, B.Index, [&] {
            ++Zeilen;
            for (int Spalte : B.Spalten) {
                const std::int32_t Id = B.Tabelle->FieldAsInteger(Spalte);
                EXPECT_TRUE(Ids.count(Id)) << B.Tabelle->Name << ": entry " << Id << " does not exist";
            }
        });
        EXPECT_GT(Zeilen, 0u) << B.Tabelle->Name;
    }
}

TEST_F(Vokabular, DieStaemmeFindenJedeGenerierteFormWieder) {
    std::map<std::int32_t, std::set<std::string>> Staemme;
    Alle(Daten->tblStamm, "stamm",
         [&Staemme] { Staemme[Daten->tblStamm.FieldAsInteger(0)].insert(Daten->tblStamm.FieldAsString(1)); });
    std::size_t Geprueft = 0;
    for (const auto& V : Eintraege) {
        const std::set<std::string>& Eigene = Staemme[V->ID];
        for (const auto& F : GenerierteFormen(*V)) {
            if (F->Form.empty()) continue;
            const std::string Stamm = Suchstamm(NormalisierteForm(F->Form));
            if (Stamm.empty()) continue;
            ++Geprueft;
            EXPECT_TRUE(Eigene.count(Stamm))
                << V->Vokabel << " (" << V->ID << "): " << F->Form << " needs the stem " << Stamm;
        }
    }
    EXPECT_GT(Geprueft, 10 * Eintraege.size()) << "the forms were not generated";
}

} // namespace
