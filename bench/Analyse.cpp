// Speed of the analysis: typed forms per second over real Latin text, and the
// time to open the seven tables.
//
// The vocabulary is that of the program folder; while its entries table is
// empty, the test vocabulary of the build is used instead.
#include "engine/Formenmanager.h"
#include "store/Daten.h"
#include "store/Einstellungen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::unique_ptr<TDatenmanager> Oeffnen(const std::string& Ordner) {
    const auto E = TEinstellungen::Lesen(Ordner + EINSTELLUNGSDATEI);
    auto D = std::make_unique<TDatenmanager>(Ordner, E.Tabellenpasswort);
    D->DataModuleCreate();
    return D;
}

bool HatEintraege(TDatenmanager& D) {
    D.tblVokabel.SetIndexName("id");
    D.tblVokabel.First();
    return !D.tblVokabel.Eof();
}

const std::string& Vokabularordner() {
    static const std::string Ordner = [] {
        const std::string Programm = DORVALIN_PROGRAMMORDNER;
        const std::string Test = Programm + "../testvokabular/";
        try {
            auto D = Oeffnen(Programm);
            if (HatEintraege(*D)) return Programm;
        } catch (const std::exception& F) {
            std::fprintf(stderr, "%s\n", F.what());
        }
        return Test;
    }();
    return Ordner;
}

// The word forms of the treebank file, in text order.
const std::vector<std::string>& Formen() {
    static const std::vector<std::string> Liste = [] {
        const std::string Datei = std::string(DORVALIN_EVALDATEN) + "proiel-dev.tsv";
        std::ifstream Ein(Datei);
        if (!Ein) throw std::runtime_error("cannot read " + Datei);
        std::vector<std::string> L;
        std::string Zeile;
        std::getline(Ein, Zeile); // header
        while (std::getline(Ein, Zeile))
            L.push_back(Zeile.substr(0, Zeile.find('\t')));
        return L;
    }();
    return Liste;
}

void Analysieren(benchmark::State& State) {
    auto D = Oeffnen(Vokabularordner());
    Datenmanager = D.get();
    const auto& L = Formen();
    TFormenmanager M;
    std::size_t i = 0, Ergebnisse = 0;
    for (auto _ : State) {
        M.Leeren();
        M.Analysiere(L[i]);
        Ergebnisse += M.Formen.size();
        if (++i == L.size()) i = 0;
    }
    State.SetItemsProcessed(State.iterations());
    State.counters["Ergebnisse/Form"] =
        static_cast<double>(Ergebnisse) / static_cast<double>(State.iterations());
    State.SetLabel(Vokabularordner() + ", " + std::to_string(L.size()) + " forms");
    Datenmanager = nullptr;
}
BENCHMARK(Analysieren);

void TabellenOeffnen(benchmark::State& State) {
    for (auto _ : State) {
        auto D = Oeffnen(Vokabularordner());
        benchmark::DoNotOptimize(D.get());
    }
}
BENCHMARK(TabellenOeffnen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
