// vokabelbau --vokabular DIR --sonderformen DIR --daten DIR --einstellungen FILE
//
// Builds the seven vocabulary tables in the data folder from the sources. A
// source folder that does not exist holds nothing. The settings file gives the
// table password; when it is missing, it is made with a new password.
#include "engine/Staemme.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    Vokabelbau::TAuftrag A;
    A.Staemme = BerechneStaemme;
    const std::pair<const char*, std::string*> OPTIONEN[] = {{"--vokabular", &A.Vokabularordner},
                                                             {"--sonderformen", &A.Sonderformordner},
                                                             {"--daten", &A.Datenordner},
                                                             {"--einstellungen", &A.Einstellungsdatei}};
    for (int i = 1; i < argc; ++i) {
        std::string* Ziel = nullptr;
        for (const auto& [Name, Wert] : OPTIONEN) {
            if (std::strcmp(argv[i], Name) == 0) Ziel = Wert;
        }
        if (Ziel == nullptr || i + 1 >= argc) {
            std::cerr << "vokabelbau: unknown or incomplete option \"" << argv[i] << "\"\n";
            A.Datenordner.clear();
            break;
        }
        *Ziel = argv[++i];
    }
    if (A.Datenordner.empty() || A.Einstellungsdatei.empty()) {
        std::cerr << "usage: vokabelbau --vokabular DIR --sonderformen DIR --daten DIR --einstellungen FILE\n";
        return 2;
    }
    return Vokabelbau::Baue(A, std::cerr);
}
