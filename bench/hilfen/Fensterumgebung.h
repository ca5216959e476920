// The window and the data module for the window's measurements. The window
// works in a folder of its own holding copies of the program folder's pages,
// so that "tmp.htm" is written there; the folder is removed with the object.
#pragma once

#include "bench/hilfen/Benchhilfen.h"
#include "store/Einstellungen.h"
#include "store/Programmordner.h"
#include "ui/Haupt.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

namespace Benchhilfen {

struct TFensterumgebung {
    std::string Vokabular;
    std::string Ordner =
        (std::filesystem::temp_directory_path() / ("dorvalin_bench_fenster_" + std::to_string(::getpid()))).string() +
        "/";
    std::unique_ptr<TfrmHaupt> Fenster;
    std::optional<TOffenerProgrammordner> Daten;

    // Programmordner: where the pages are; Vokabular: the folder whose tables are opened.
    TFensterumgebung(const std::string& Programmordner, std::string Vokabular) : Vokabular(std::move(Vokabular)) {
        namespace fs = std::filesystem;
        fs::create_directories(Ordner);
        for (const char* Datei : {"analyse.htm", "dorvalin.html", "noresult.html", "deutschland.bmp", "amerika.bmp",
                                  "frankreich.bmp", "spanien.bmp", "italien.bmp"})
            if (fs::exists(Programmordner + Datei))
                fs::copy_file(Programmordner + Datei, Ordner + Datei, fs::copy_options::overwrite_existing);
        Fenster = std::make_unique<TfrmHaupt>(Ordner, STANDARD_WEBSEITE);
        frmHaupt = Fenster.get();
        Daten.emplace(OeffneProgrammordner(this->Vokabular));
        Fenster->show();
    }
    ~TFensterumgebung() {
        Daten.reset();
        frmHaupt = nullptr;
        Fenster.reset();
        std::error_code Fehler;
        std::filesystem::remove_all(Ordner, Fehler);
    }
    TFensterumgebung(const TFensterumgebung&) = delete;
    TFensterumgebung& operator=(const TFensterumgebung&) = delete;
};

} // namespace Benchhilfen
