// Speed of one search in the window, from the button to the page: the
// analysis, the tree with its cross-references, the selection of the first
// entry, loading it, building and writing "tmp.htm" and showing it. The second
// measurement also paints the tree and the page, as the next frame does.
//
// The vocabulary is that of the program folder; while its entries table is
// empty, the test vocabulary of the build is used instead.
#include "platform/gui/Anwendung.h"
#include "store/Daten.h"
#include "store/Einstellungen.h"
#include "ui/Haupt.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Typical forms: verb, noun, adjective, special form, compound form, enclitic.
const std::vector<std::string> FORMEN = {"laudat", "regis", "bonum", "est", "rosam",
                                         "laudatus sum", "laudaverunt", "rosarum", "senatusque"};

std::unique_ptr<TDatenmanager> Oeffnen(const std::string& Ordner) {
    const auto E = TEinstellungen::Lesen(Ordner + EINSTELLUNGSDATEI);
    auto D = std::make_unique<TDatenmanager>(Ordner, E.Tabellenpasswort);
    D->DataModuleCreate();
    return D;
}

std::string Vokabularordner() {
    const std::string Programm = DORVALIN_PROGRAMMORDNER;
    try {
        auto D = Oeffnen(Programm);
        D->tblVokabel.SetIndexName("id");
        D->tblVokabel.First();
        if (!D->tblVokabel.Eof()) return Programm;
    } catch (const std::exception& F) {
        std::fprintf(stderr, "%s\n", F.what());
    }
    return DORVALIN_TESTVOKABULAR;
}

// The window and the data module, made once for all measurements. The window
// works in a folder of its own holding copies of the pages, so that "tmp.htm"
// is written there.
struct TUmgebung {
    std::string Vokabular = Vokabularordner();
    std::string Ordner = (fs::temp_directory_path() / ("dorvalin_bench_suche_" + std::to_string(::getpid()))).string() + "/";
    std::unique_ptr<TfrmHaupt> Fenster;
    std::unique_ptr<TDatenmanager> Daten;

    TUmgebung() {
        fs::create_directories(Ordner);
        for (const char* Datei : {"analyse.htm", "dorvalin.html", "noresult.html", "deutschland.bmp",
                                  "amerika.bmp", "frankreich.bmp", "spanien.bmp", "italien.bmp"})
            if (fs::exists(std::string(DORVALIN_PROGRAMMORDNER) + Datei))
                fs::copy_file(std::string(DORVALIN_PROGRAMMORDNER) + Datei, Ordner + Datei,
                              fs::copy_options::overwrite_existing);
        Fenster = std::make_unique<TfrmHaupt>(Ordner, STANDARD_WEBSEITE);
        frmHaupt = Fenster.get();
        Daten = Oeffnen(Vokabular);
        Datenmanager = Daten.get();
        Fenster->show();
    }
    ~TUmgebung() {
        Daten->DataModuleDestroy();
        Datenmanager = nullptr;
        Daten.reset();
        frmHaupt = nullptr;
        Fenster.reset();
        fs::remove_all(Ordner);
    }
};

// Made at the first measurement, removed before the application ends.
std::unique_ptr<TUmgebung> DieUmgebung;

TUmgebung& Umgebung() {
    if (!DieUmgebung) DieUmgebung = std::make_unique<TUmgebung>();
    return *DieUmgebung;
}

void Suchen(benchmark::State& State, bool Malen) {
    TUmgebung& U = Umgebung();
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
