// Memory of the program with its window: the resident set size (VmRSS) after
// the window has opened on a vocabulary, after 200 searches through the
// window (each one from the button to the painted page of the first entry,
// with distinct running-text forms), and its highest value (VmHWM).
//
//   bench_SucheSpeicher [ENTRIES]
//
// ENTRIES: a synthetic vocabulary of so many entries (default 15000, built
// first in a child process); 0: the program folder's vocabulary.
#include "bench/hilfen/Fensterumgebung.h"
#include "platform/gui/Anwendung.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t SUCHEN = 200;

void Zeile(const char* Was, long KiB) {
    std::printf("%-34s %6.1f MB (%.1f MiB)\n", Was, static_cast<double>(KiB) * 1024.0 / 1e6,
                static_cast<double>(KiB) / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    const long Eintraege = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 15000;
    if (Eintraege < 0) {
        std::fprintf(stderr, "usage: bench_SucheSpeicher [ENTRIES]\n");
        return 2;
    }
    const std::string Vokabular = Eintraege == 0
                                      ? Benchhilfen::Programmvokabular()
                                      : Benchhilfen::SynthetischesVokabular(static_cast<std::size_t>(Eintraege));
    const auto& Formen = Benchhilfen::Laufformen();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication App(argc, argv);
    App.Title = "Dorvalin 3.0 light";
    const Benchhilfen::TSpeicher Anfang = Benchhilfen::Speicher();
    Benchhilfen::TSpeicher Geoeffnet, Gesucht;
    {
        Benchhilfen::TFensterumgebung U(DORVALIN_PROGRAMMORDNER, Vokabular);
        TfrmHaupt& F = *U.Fenster;
        QCoreApplication::processEvents();
        Geoeffnet = Benchhilfen::Speicher();
        for (std::size_t i = 0; i < SUCHEN; ++i) {
            F.edtSuchen->setText(QString::fromStdString(Formen[i % Formen.size()]));
            F.btnSuchenClick();
            F.VSTVokabeln->viewport()->repaint();
            F.WebBrowser1->viewport()->repaint();
            QCoreApplication::processEvents();
        }
        Gesucht = Benchhilfen::Speicher();
    }
    std::printf("vocabulary: %s (%s)\n", Vokabular.c_str(),
                Eintraege == 0 ? "program folder" : (std::to_string(Eintraege) + " entries").c_str());
    Zeile("resident before the window:", Anfang.Resident);
    Zeile("resident after opening:", Geoeffnet.Resident);
    Zeile(("resident after " + std::to_string(SUCHEN) + " searches:").c_str(), Gesucht.Resident);
    Zeile("highest resident:", Gesucht.Hoechststand);
    return 0;
}
