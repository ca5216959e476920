// The whole run of the builder.
#include "store/Einstellungen.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Vokabelbau {

int Baue(const TAuftrag& A, std::ostream& Meldungen) {
    TVokabelquellen Q;
    TFehlerliste F;
    LeseOrdner(A.Vokabularordner, A.Sonderformordner, Q, F);
    TTabelleninhalt T;
    if (F.Leer()) T = Verknuepfe(Q, F, A.Staemme);
    if (!F.Leer()) {
        F.Ausgeben(Meldungen);
        return 1;
    }
    const bool Vorhanden = std::filesystem::exists(A.Einstellungsdatei);
    if (!Vorhanden && !A.EinstellungenAnlegen) {
        Meldungen << "vokabelbau: the settings file " << A.Einstellungsdatei
                  << " does not exist (--einstellungen-anlegen makes one with a new table password); "
                     "no table was changed\n";
        return 2;
    }
    try {
        TEinstellungen E;
        if (Vorhanden) {
            E = TEinstellungen::Lesen(A.Einstellungsdatei);
        } else {
            E.Tabellenpasswort = TEinstellungen::NeuesPasswort();
            E.Webseite = STANDARD_WEBSEITE;
            const std::filesystem::path Ordner = std::filesystem::path(A.Einstellungsdatei).parent_path();
            std::error_code Fehler;
            if (!Ordner.empty()) std::filesystem::create_directories(Ordner, Fehler);
            E.Schreiben(A.Einstellungsdatei);
            Meldungen << "vokabelbau: made " << A.Einstellungsdatei << " with a new table password\n";
        }
        SchreibeTabellen(T, A.Datenordner, E.Tabellenpasswort);
    } catch (const std::exception& Fehler) {
        Meldungen << "vokabelbau: " << Fehler.what() << "; no table was changed\n";
        return 2;
    }
    Meldungen << "vokabelbau: " << T.Vokabel.size() << " entries, " << T.Bedeutung.size() << " meanings, "
              << T.Sonderform.size() << " special forms, " << T.Stamm.size() << " stems written to " << A.Datenordner
              << "\n";
    return 0;
}

namespace {

// The run of --quellenliste: the sources as read, to Ausgabe ("-") or a file.
int Quellenliste(const TAuftrag& A, const std::string& Datei, std::ostream& Ausgabe, std::ostream& Meldungen) {
    TVokabelquellen Q;
    TFehlerliste F;
    LeseOrdner(A.Vokabularordner, A.Sonderformordner, Q, F);
    if (!F.Leer()) {
        F.Ausgeben(Meldungen);
        return 1;
    }
    std::ofstream Dateiausgabe;
    if (Datei != "-") Dateiausgabe.open(Datei);
    std::ostream& Aus = Datei == "-" ? Ausgabe : Dateiausgabe;
    if (Aus) SchreibeQuellenliste(Q, Aus);
    if (!Aus.flush()) {
        Meldungen << "vokabelbau: cannot write " << Datei << "\n";
        return 2;
    }
    return 0;
}

} // namespace

int Aufruf(const std::vector<std::string>& Argumente, const TStammfunktion& Staemme, std::ostream& Ausgabe,
           std::ostream& Meldungen) {
    static constexpr const char* VERWENDUNG =
        "usage: vokabelbau --vokabular DIR --sonderformen DIR --daten DIR --einstellungen FILE "
        "[--einstellungen-anlegen]\n"
        "       vokabelbau --vokabular DIR --sonderformen DIR --quellenliste FILE|-\n"
        "Builds the seven vocabulary tables in the data folder from the sources. The settings file gives\n"
        "the table password. A missing settings file is an error, unless --einstellungen-anlegen asks\n"
        "for a new one with a fresh password. With --quellenliste it only reads the sources and writes\n"
        "them as a tab-separated list for the tools that check them (\"-\": standard output).\n";
    TAuftrag A;
    A.Staemme = Staemme;
    std::string Liste;
    const std::pair<const char*, std::string*> OPTIONEN[] = {{"--vokabular", &A.Vokabularordner},
                                                             {"--sonderformen", &A.Sonderformordner},
                                                             {"--daten", &A.Datenordner},
                                                             {"--einstellungen", &A.Einstellungsdatei},
                                                             {"--quellenliste", &Liste}};
    for (std::size_t i = 0; i < Argumente.size(); ++i) {
        const std::string& Option = Argumente[i];
        if (Option == "--help" || Option == "-h") {
            Ausgabe << VERWENDUNG;
            return 0;
        }
        if (Option == "--einstellungen-anlegen") {
            A.EinstellungenAnlegen = true;
            continue;
        }
        std::string* Ziel = nullptr;
        for (const auto& [Name, Wert] : OPTIONEN) {
            if (Option == Name) Ziel = Wert;
        }
        if (Ziel == nullptr || i + 1 >= Argumente.size()) {
            Meldungen << "vokabelbau: unknown or incomplete option \"" << Option << "\"\n" << VERWENDUNG;
            return 2;
        }
        *Ziel = Argumente[++i];
    }
    if (!Liste.empty()) return Quellenliste(A, Liste, Ausgabe, Meldungen);
    if (A.Datenordner.empty() || A.Einstellungsdatei.empty()) {
        Meldungen << VERWENDUNG;
        return 2;
    }
    return Baue(A, Meldungen);
}

} // namespace Vokabelbau
