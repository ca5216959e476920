// A large list of typed forms (tests/engine/vergleich/formen.txt) analysed
// against the test vocabulary and compared line by line with the results
// kept in tests/engine/vergleich/erwartet.tsv: which results, in which order,
// after the removal of repeats, with their labels, and the errors. The list
// holds every form the generators build for the test vocabulary's entries,
// the running-text forms of the benchmarks and awkward inputs.
//
// The results of each run are written to vergleich-ist.tsv in the build's
// tests folder; tests/engine/vergleich/README.md says how a change that
// changes results on purpose makes them the new expected ones.
#include "engine/Formenmanager.h"
#include "store/Daten.h"
#include "store/Programmordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string LISTE = std::string(DORVALIN_QUELLORDNER) + "tests/engine/vergleich/formen.txt";
const std::string ERWARTET = std::string(DORVALIN_QUELLORDNER) + "tests/engine/vergleich/erwartet.tsv";
const std::string IST = DORVALIN_VERGLEICH_IST;

std::vector<std::string> Zeilen(const std::string& Datei) {
    std::ifstream Ein(Datei, std::ios::binary);
    EXPECT_TRUE(Ein) << "cannot read " << Datei;
    std::vector<std::string> L;
    for (std::string Z; std::getline(Ein, Z);)
        L.push_back(Z);
    return L;
}

// One line per result: the typed form, entry id, headword, FormID in hex,
// label, the result's form text and its variant; a form without results
// gives its text alone, an error a line "form, !, message".
void Ausgeben(const TFormenmanager& M, const std::string& Eingabe, std::ostream& Aus) {
    char Hex[16];
    for (const auto& F : M.Formen) {
        const auto It = std::find(M.VokabelIDs.begin(), M.VokabelIDs.end(), std::to_string(F->VokabelID));
        const std::string Stichwort =
            It == M.VokabelIDs.end() ? "?" : M.Vokabeln[static_cast<std::size_t>(It - M.VokabelIDs.begin())]->Vokabel;
        std::snprintf(Hex, sizeof Hex, "%X", static_cast<unsigned>(F->FormID));
        Aus << Eingabe << '\t' << F->VokabelID << '\t' << Stichwort << '\t' << Hex << '\t' << F->Bezeichnung << '\t'
            << F->Form << '\t' << F->Variante << '\n';
    }
}

TEST(Vergleich, EveryFormOfTheListGivesTheStoredResults) {
    const std::string Ordner = DORVALIN_TESTVOKABULAR;
    const TOffenerProgrammordner Programm = OeffneProgrammordner(Ordner);
    std::ostringstream Ist;
    TFormenmanager M;
    const std::vector<std::string> Formen = Zeilen(LISTE);
    for (const std::string& Form : Formen) {
        M.Leeren();
        std::string Fehler;
        try {
            M.Analysiere(Form);
        } catch (const EADSDatabaseError& F) {
            Fehler = F.what();
        }
        Ausgeben(M, Form, Ist);
        if (!Fehler.empty()) Ist << Form << "\t!\t" << Fehler << '\n';
        if (M.Formen.empty() && Fehler.empty()) Ist << Form << '\n';
    }
    M.Leeren();
    EXPECT_GT(Formen.size(), 5000u);
    std::ofstream(IST, std::ios::binary) << Ist.str();

    const std::vector<std::string> Erwartet = Zeilen(ERWARTET);
    std::vector<std::string> Neu;
    std::istringstream Lesen(Ist.str());
    for (std::string Z; std::getline(Lesen, Z);)
        Neu.push_back(Z);
    std::size_t Abweichungen = 0;
    for (std::size_t i = 0; i < std::max(Erwartet.size(), Neu.size()); ++i) {
        const std::string* E = i < Erwartet.size() ? &Erwartet[i] : nullptr;
        const std::string* N = i < Neu.size() ? &Neu[i] : nullptr;
        if (E && N && *E == *N) continue;
        if (++Abweichungen <= 10) {
            ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << (E ? *E : "(none)")
                          << "\n  now:      " << (N ? *N : "(none)");
        }
    }
    EXPECT_EQ(Abweichungen, 0u) << "compare: diff " << ERWARTET << " " << IST;
}

} // namespace
