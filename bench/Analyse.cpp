// Speed of the analysis over running text, and the time to open the seven
// tables (everything the program does before its window can show).
//
//   Analysieren/0              one pass per iteration, against the program
//                              folder's vocabulary: items_per_second = forms
//                              per second
//   Analysieren/15000          the same on a synthetic vocabulary of 15,000 entries
//   ZeitJeForm/0, /15000       each form's time as the median of 25 passes;
//                              counters: median, p99 and max over the forms, in µs
//
// A pass analyses every form of bench/laufformen.txt once, in text order, on a
// data module opened afresh before it (outside the measured time): every
// cache of table data starts empty, so a pass measures distinct forms, not the
// same forms again.
//   Oeffnen/1, /2, /4          opening a synthetic vocabulary of 1, 2 and 4
//                              times the bundled vocabulary's entries
//   OeffnenEintraege/15000     opening a synthetic vocabulary of 15,000 entries
//
// The synthetic vocabularies are built at the start with the vocabulary
// builder (see bench/hilfen/Benchhilfen.h); that takes some seconds.
#include "bench/hilfen/Benchhilfen.h"
#include "engine/Formenmanager.h"
#include "store/Programmordner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Benchhilfen;

// 0: the program folder's vocabulary; otherwise a synthetic one of so many entries.
const std::string& Vokabular(std::int64_t Eintraege) {
    return Eintraege == 0 ? Programmvokabular() : SynthetischesVokabular(static_cast<std::size_t>(Eintraege));
}

// Opens the program folder for the next pass, the old one closed first.
void NeuOeffnen(std::optional<TOffenerProgrammordner>& D, const std::string& Ordner) {
    D.reset();
    D.emplace(OeffneProgrammordner(Ordner));
}

void Analysieren(benchmark::State& State) {
    const std::string& Ordner = Vokabular(State.range(0));
    std::optional<TOffenerProgrammordner> D;
    const auto& L = Laufformen();
    TFormenmanager M;
    std::size_t Ergebnisse = 0;
    for (auto _ : State) {
        State.PauseTiming();
        M.Leeren();
        NeuOeffnen(D, Ordner);
        State.ResumeTiming();
        for (const std::string& Form : L) {
            M.Leeren();
            M.Analysiere(Form);
            Ergebnisse += M.Formen.size();
        }
    }
    const auto Formen = static_cast<std::int64_t>(State.iterations() * L.size());
    State.SetItemsProcessed(Formen);
    State.counters["Ergebnisse/Form"] = static_cast<double>(Ergebnisse) / static_cast<double>(Formen);
    State.SetLabel(Ordner + ", " + std::to_string(L.size()) + " forms");
    M.Leeren();
}
BENCHMARK(Analysieren)->Arg(0)->Arg(15000)->Unit(benchmark::kMillisecond);

void ZeitJeForm(benchmark::State& State) {
    constexpr int RUNDEN = 25;
    const std::string& Ordner = Vokabular(State.range(0));
    std::optional<TOffenerProgrammordner> D;
    const auto& L = Laufformen();
    TFormenmanager M;
    std::vector<std::vector<double>> Zeiten(L.size());
    for (auto _ : State) {
        for (int r = 0; r < RUNDEN; ++r) {
            M.Leeren();
            NeuOeffnen(D, Ordner);
            for (std::size_t i = 0; i < L.size(); ++i) {
                const auto Anfang = std::chrono::steady_clock::now();
                M.Leeren();
                M.Analysiere(L[i]);
                const auto Ende = std::chrono::steady_clock::now();
                Zeiten[i].push_back(std::chrono::duration<double, std::micro>(Ende - Anfang).count());
            }
        }
    }
    std::vector<std::pair<double, std::size_t>> Mitten;
    for (std::size_t i = 0; i < L.size(); ++i) {
        auto& Z = Zeiten[i];
        std::nth_element(Z.begin(), Z.begin() + static_cast<std::ptrdiff_t>(Z.size() / 2), Z.end());
        Mitten.emplace_back(Z[Z.size() / 2], i);
    }
    std::sort(Mitten.begin(), Mitten.end());
    auto Anteil = [&](double p) {
        return Mitten[std::min(Mitten.size() - 1, static_cast<std::size_t>(p * static_cast<double>(Mitten.size())))]
            .first;
    };
    State.counters["median_us"] = Anteil(0.5);
    State.counters["p99_us"] = Anteil(0.99);
    State.counters["max_us"] = Mitten.back().first;
    State.SetLabel(Ordner + ", slowest: " + L[Mitten.back().second]);
    M.Leeren();
}
BENCHMARK(ZeitJeForm)->Arg(0)->Arg(15000)->Iterations(1)->Unit(benchmark::kMillisecond);

void OeffnenIn(benchmark::State& State, const std::string& Ordner, std::size_t Eintraege) {
    for (auto _ : State) {
        auto D = OeffneProgrammordner(Ordner);
        benchmark::DoNotOptimize(&D.Daten());
    }
    State.SetLabel(std::to_string(Eintraege) + " entries");
}

void Oeffnen(benchmark::State& State) {
    const std::size_t Eintraege = Gebuendelte() * static_cast<std::size_t>(State.range(0));
    OeffnenIn(State, SynthetischesVokabular(Eintraege), Eintraege);
}
BENCHMARK(Oeffnen)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void OeffnenEintraege(benchmark::State& State) {
    const auto Eintraege = static_cast<std::size_t>(State.range(0));
    OeffnenIn(State, SynthetischesVokabular(Eintraege), Eintraege);
}
BENCHMARK(OeffnenEintraege)->Arg(15000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
