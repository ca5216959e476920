// Speed of one search in the window, from the button to the page: the
// analysis, the tree with its cross-references, the selection of the first
// entry, loading it, building and writing "tmp.htm" and showing it. The second
// measurement also paints the tree and the page, as the next frame does.
//
// The vocabulary is that of the program folder; while its entries table is
// empty, the test vocabulary of the build is used instead.
#include "bench/hilfen/Fensterumgebung.h"
#include "platform/gui/Anwendung.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace {

// Typical forms: verb, noun, adjective, special form, compound form, enclitic.
const std::vector<std::string> FORMEN = {"laudat",       "regis",       "bonum",   "est",       "rosam",
                                         "laudatus sum", "laudaverunt", "rosarum", "senatusque"};

// Made at the first measurement, removed before the application ends.
std::unique_ptr<Benchhilfen::TFensterumgebung> DieUmgebung;

Benchhilfen::TFensterumgebung& Umgebung() {
    if (!DieUmgebung)
        DieUmgebung =
            std::make_unique<Benchhilfen::TFensterumgebung>(DORVALIN_PROGRAMMORDNER, Benchhilfen::Programmvokabular());
    return *DieUmgebung;
}

void Suchen(benchmark::State& State, bool Malen) {
    Benchhilfen::TFensterumgebung& U = Umgebung();
    TfrmHaupt& F = *U.Fenster;
    const std::string& Form = FORMEN[static_cast<std::size_t>(State.range(0))];
    F.edtSuchen->setText(QString::fromStdString(Form));
    for (auto _ : State) {
        F.Suche();
        if (Malen) {
            F.VSTVokabeln->viewport()->repaint();
            F.WebBrowser1->viewport()->repaint();
        }
    }
    State.SetLabel(Form + ": " + std::to_string(F.VSTVokabeln->TotalCount()) + " nodes, " +
                   std::to_string(F.GetFormenmanager()->Formen.size()) + " results (" + U.Vokabular + ")");
}

void SucheBisZurSeite(benchmark::State& State) { Suchen(State, false); }
void SucheBisZurGemaltenSeite(benchmark::State& State) { Suchen(State, true); }

BENCHMARK(SucheBisZurSeite)->DenseRange(0, static_cast<int>(FORMEN.size()) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(SucheBisZurGemaltenSeite)->DenseRange(0, static_cast<int>(FORMEN.size()) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication App(argc, argv);
    App.Title = "Dorvalin 3.0 light";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    DieUmgebung.reset();
    benchmark::Shutdown();
    return 0;
}
