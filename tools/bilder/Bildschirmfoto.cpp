// Takes a picture of the main window after one search, for the documentation:
//   bildschirmfoto PROGRAMMORDNER VOKABULARORDNER SUCHBEGRIFF ZIEL.png [BREITE HOEHE]
// The window shows the pages and pictures of PROGRAMMORDNER; the tables come
// from VOKABULARORDNER (its Data/ and dorvalin.conf). The entries found are
// expanded, so that their cross-references show. SUCHBEGRIFF "-" runs no
// search: the picture shows the window as it starts.
#include "platform/gui/Anwendung.h"
#include "store/Einstellungen.h"
#include "store/Programmordner.h"
#include "ui/Haupt.h"

#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5 && argc != 7) {
        std::fprintf(stderr,
                     "Aufruf: bildschirmfoto PROGRAMMORDNER VOKABULARORDNER SUCHBEGRIFF ZIEL.png [BREITE HOEHE]\n");
        return 2;
    }
    TApplication App(argc, argv);
    App.Title = "Dorvalin 3.0 light";
    int Fehler = 0;
    TApplication::Fehleranzeige = [&Fehler](const std::string& Text) {
        std::fprintf(stderr, "bildschirmfoto: %s\n", Text.c_str());
        ++Fehler;
    };
    const std::string Programm = std::string(argv[1]) + "/";
    const std::string Vokabular = std::string(argv[2]) + "/";

    auto Fenster = std::make_unique<TfrmHaupt>(Programm, STANDARD_WEBSEITE);
    frmHaupt = Fenster.get();
    std::optional<TOffenerProgrammordner> Daten;
    try {
        Daten.emplace(OeffneProgrammordner(Vokabular));
    } catch (const std::exception& F) {
        std::fprintf(stderr, "bildschirmfoto: %s\n", F.what());
        return 1;
    }
    Fenster->VSTVokabeln->SetImages(&imgVokabel(Programm));
    if (argc == 7) Fenster->resize(std::atoi(argv[5]), std::atoi(argv[6]));
    Fenster->show();
    if (!QTest::qWaitForWindowExposed(Fenster.get())) return 1;

    if (std::string(argv[3]) != "-") {
        Fenster->edtSuchen->setText(QString::fromUtf8(argv[3]));
        Fenster->btnSuchen->click();
        Fenster->VSTVokabeln->expandAll();
    }
    QTest::qWait(200);
    const bool Gespeichert = Fenster->grab().save(QString::fromLocal8Bit(argv[4]));
    if (!Gespeichert) std::fprintf(stderr, "bildschirmfoto: %s kann nicht geschrieben werden\n", argv[4]);

    Daten.reset();
    frmHaupt = nullptr;
    Fenster.reset();
    return Gespeichert && Fehler == 0 ? 0 : 1;
}
