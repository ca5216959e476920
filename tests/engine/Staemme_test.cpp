/*
 * Checks the stems computed for two entries, then sends a whole test vocabulary through generation
 * and analysis. Each generated form is typed into a fresh TFormenmanager, which must return the
 * same entry with the same FormID. A form that is not found is held against Luecken, the list of
 * known gaps: the first reason that applies is counted, and a miss without a reason fails the
 * test. The fixture must have opened the program folder before entries are read or forms analysed.
 */
#include "engine/Staemme.h"
#include "store/Daten.h"
#include "store/Programmordner.h"
#include "tests/engine/Formtest.h"

#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(Staemme, OfANounAndAnAdverb) {
    auto Rosa = Formtest::Eintrag(WA_SUBSTANTIV, KD_A, "rosa", "rosae", "f");
    EXPECT_EQ(BerechneStaemme(*Rosa), (std::vector<std::string>{"ros"}));
    auto Diu = Formtest::Eintrag(WA_ADVERB, KD_KEINE, "diu", "Diutius", "diutissime");
    // The stem is expected once and in lower case, though Form1 is written "Diutius"; the headword
    // "diu" adds no stem of its own.
    EXPECT_EQ(BerechneStaemme(*Diu), (std::vector<std::string>{"diut"}));
}

// Every form that the generators build for an entry of the test vocabulary is
// found again, with its entry and FormID, when it is typed.
class Testvokabular : public ::testing::Test {
protected:
    void SetUp() override {
        Programm.emplace(OeffneProgrammordner(DORVALIN_TESTVOKABULAR));
        // Points into Programm, so it is valid only until TearDown resets that object.
        Daten = &Programm->Daten();
    }
    void TearDown() override { Programm.reset(); }

    // Reads all entries before the first form is analysed, so the walk over the table does not
    // depend on what the analysis does with its position.
    std::vector<std::unique_ptr<TVokabel>> Eintraege() {
        std::vector<std::unique_ptr<TVokabel>> R;
        TAdsTable& T = Daten->tblVokabel;
        T.SetIndexName("id");
        for (T.First(); !T.Eof(); T.Next())
            R.push_back(Daten->ReadVokabel());
        return R;
    }

    std::optional<TOffenerProgrammordner> Programm;
    TDatenmanager* Daten = nullptr;
};

// One known gap. Trifft receives the entry, the normalised form and the FormID; Grund is also the
// key under which hits are counted.
struct TLuecke {
    const char* Grund;
    std::function<bool(const TVokabel&, const std::string&, std::int32_t)> Trifft;
};

bool EndetMit(const std::string& S, const std::string& E) { return Text::EndetMit(S, E); }
// rfind with position 0 can match only at the start, so it does not search the rest of the text.
bool BeginntMit(const std::string& S, const std::string& A) { return S.rfind(A, 0) == 0; }

// Forms that the ending dispatch does not reach, by reason.
const TLuecke Luecken[] = {
    {"two characters: no stem search",
     [](const TVokabel&, const std::string& F, std::int32_t) { return F.size() <= 2; }},
    {"no decision list for the final character",
     [](const TVokabel&, const std::string& F, std::int32_t) {
         // back() needs a non-empty text. The length rule above comes first and stops the search
         // for any form of up to two characters.
         return std::string("aeimorstu").find(F.back()) == std::string::npos;
     }},
    {"final a asks the future participle in the feminine only",
     [](const TVokabel&, const std::string& F, std::int32_t ID) {
         // Genus 3 is the neuter: "laudatura" is excused as neuter plural, but must be found as
         // feminine singular.
         return EndetMit(F, "a") && FormID::GetVerbalnomen(ID) == 1 && (ID & FormID::M_TEMPUS) == FormID::FUTUR1 &&
                FormID::GetGenus(ID) == 3;
     }},
    {"the gerund's nominative is the headword; final e asks for no gerund",
     [](const TVokabel&, const std::string&, std::int32_t ID) { return ID == 0x3000; }},
    {"shortened forms: the endings tested are those of the full forms",
     [](const TVokabel&, const std::string&, std::int32_t ID) { return FormID::IstKurzform(ID); }},
    {"a (semi-)deponent's perfect participle takes its voice from the final letter",
     [](const TVokabel& V, const std::string&, std::int32_t ID) {
         // Limited to the perfect; the other participles of these verbs must be found.
         return (V.IsDeponens() || V.IsSemideponens()) && FormID::GetVerbalnomen(ID) == 1 &&
                (ID & FormID::M_TEMPUS) == FormID::PERFEKT;
     }},
    {"the first form is two or more characters longer: the stem row is skipped",
     [](const TVokabel& V, const std::string& F, std::int32_t) {
         // "corporis" has 8 characters and "corpus" 6, so 8 >= 6 + 2 applies. "armorum" against
         // "arma" is long enough too, but its ending orum rules the excuse out.
         return V.Form1.size() >= F.size() + 2 && !EndetMit(V.Form1, "arum") && !EndetMit(V.Form1, "orum");
     }},
    {"the imperfect subjunctive is asked for by rem, res, ret, ... only",
     [](const TVokabel&, const std::string& F, std::int32_t ID) {
         // Clearing person and number leaves 0x190 for every person of this tense. "laudarem" ends
         // in rem and so is not excused.
         return (ID & ~FormID::M_PERSONNUMERUS) == 0x190 && !EndetMit(F, "rem") && !EndetMit(F, "res") &&
                !EndetMit(F, "ret") && !EndetMit(F, "remus") && !EndetMit(F, "retis") && !EndetMit(F, "rent");
     }},
    {"the adjective list of final s has no row for ns",
     [](const TVokabel& V, const std::string& F, std::int32_t) {
         return V.GetWortart() == WA_ADJEKTIV && EndetMit(F, "ns");
     }},
    {"magis and maxime forms only where the ending names the degree",
     [](const TVokabel&, const std::string& F, std::int32_t) {
         // The trailing space matters: without it "magister" would count as a form with "magis".
         return BeginntMit(F, "magis ") || BeginntMit(F, "maxime ");
     }},
};

TEST_F(Testvokabular, EveryGeneratedFormIsFoundAgain) {
    std::map<std::string, std::size_t> Gruende;
    std::size_t Geprueft = 0;
    for (const auto& V : Eintraege()) {
        auto Formen = GenerierteFormen(*V);
        if (V->GetWortart() == WA_ADVERB) {
            // The two further texts stored for an adverb are checked as well, under the degree
            // bits 0x100000 and 0x180000.
            for (auto [Text, FID] : {std::pair{V->Form1, 0x100000}, std::pair{V->Form2, 0x180000}}) {
                auto F = TLatForm::CreateMit(V->ID, FID, "");
                F->Form = Text;
                Formen.push_back(std::move(F));
            }
        }
        for (const auto& F : Formen) {
            if (F->Form.empty()) continue;
            ++Geprueft;
            // A fresh manager for each form, so that a hit left from an earlier form cannot count
            // for this one.
            TFormenmanager M;
            M.Analysiere(F->Form);
            bool Gefunden = false;
            for (const auto& R : M.Formen)
                if (R->VokabelID == V->ID && R->FormID == F->FormID) Gefunden = true;
            if (Gefunden) continue;
            const std::string Form = NormalisierteForm(F->Form);
            const TLuecke* L = nullptr;
            // The first matching gap wins, so the order of Luecken decides which reason is
            // counted.
            for (const auto& K : Luecken)
                if (L == nullptr && K.Trifft(*V, Form, F->FormID)) L = &K;
            if (L != nullptr) {
                ++Gruende[L->Grund];
            } else {
                // Does not end the test, so one run lists every unexplained miss.
                ADD_FAILURE() << V->Vokabel << ": \"" << F->Form << "\" 0x" << std::hex << F->FormID << " "
                              << F->Bezeichnung << " not found";
            }
        }
    }
    // Without this, an empty vocabulary would pass.
    EXPECT_GT(Geprueft, 1000u);
    std::cout << Geprueft << " generated forms typed; known gaps:\n";
    for (const auto& [Grund, Anzahl] : Gruende)
        std::cout << "  " << Anzahl << "  " << Grund << "\n";
}

} // namespace
