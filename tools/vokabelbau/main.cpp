// vokabelbau --vokabular DIR --sonderformen DIR --daten DIR --einstellungen FILE
// vokabelbau --vokabular DIR --sonderformen DIR --quellenliste FILE|-
//
// Builds the seven vocabulary tables in the data folder from the sources. A
// source folder that does not exist holds nothing. The settings file gives the
// table password; when it is missing, it is made with a new password.
// With --quellenliste it only reads the sources and writes them as a list for
// the tools that check them (see SchreibeQuellenliste), "-" to standard output.
#include "engine/Staemme.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <cstring>
#include <fstream>
#include <iostream>

namespace {

int Quellenliste(const Vokabelbau::TAuftrag& A, const std::string& Datei) {
    Vokabelbau::TVokabelquellen Q;
    Vokabelbau::TFehlerliste F;
    Vokabelbau::LeseOrdner(A.Vokabularordner, A.Sonderformordner, Q, F);
    if (!F.Leer()) {
        F.Ausgeben(std::cerr);
        return 1;
    }
    if (Datei == "-") {
        Vokabelbau::SchreibeQuellenliste(Q, std::cout);
        return std::cout.flush() ? 0 : 2;
    }
    std::ofstream Aus(Datei);
    if (Aus) Vokabelbau::SchreibeQuellenliste(Q, Aus);
    if (!Aus.flush()) {
        std::cerr << "vokabelbau: cannot write " << Datei << "\n";
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Vokabelbau::TAuftrag A;
    A.Staemme = BerechneStaemme;
    std::string Liste;
    const std::pair<const char*, std::string*> OPTIONEN[] = {{"--vokabular", &A.Vokabularordner},
                                                             {"--sonderformen", &A.Sonderformordner},
                                                             {"--daten", &A.Datenordner},
                                                             {"--einstellungen", &A.Einstellungsdatei},
                                                             {"--quellenliste", &Liste}};
    for (int i = 1; i < argc; ++i) {
        std::string* Ziel = nullptr;
        for (const auto& [Name, Wert] : OPTIONEN) {
            if (std::strcmp(argv[i], Name) == 0) Ziel = Wert;
        }
        if (Ziel == nullptr || i + 1 >= argc) {
            std::cerr << "vokabelbau: unknown or incomplete option \"" << argv[i] << "\"\n";
            A.Datenordner.clear();
            Liste.clear();
            break;
        }
        *Ziel = argv[++i];
    }
    if (!Liste.empty()) return Quellenliste(A, Liste);
    if (A.Datenordner.empty() || A.Einstellungsdatei.empty()) {
        std::cerr << "usage: vokabelbau --vokabular DIR --sonderformen DIR --daten DIR --einstellungen FILE\n"
                     "       vokabelbau --vokabular DIR --sonderformen DIR --quellenliste FILE|-\n";
        return 2;
    }
    return Vokabelbau::Baue(A, std::cerr);
}
