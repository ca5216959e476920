// formenliste PROGRAMMORDNER [WORTLISTE]
//
// Analyses one typed form per line (from WORTLISTE, or standard input) against
// the vocabulary of the program folder (its Data/ and dorvalin.conf) and
// prints one tab-separated line per result: the typed form, the entry id, the
// headword, the FormID in hexadecimal and the label. A form without results
// prints one line with the form alone.
#include "engine/Formenmanager.h"
#include "store/Programmordner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

void Ausgeben(const TFormenmanager& M, const std::string& Form, std::ostream& Aus) {
    if (M.Formen.empty()) {
        Aus << Form << '\n';
        return;
    }
    char Hex[16];
    for (const auto& F : M.Formen) {
        const auto It = std::find(M.VokabelIDs.begin(), M.VokabelIDs.end(), std::to_string(F->VokabelID));
        const std::string Stichwort = It == M.VokabelIDs.end()
                                          ? std::string()
                                          : M.Vokabeln[static_cast<std::size_t>(It - M.VokabelIDs.begin())]->Vokabel;
        std::snprintf(Hex, sizeof Hex, "%X", static_cast<unsigned>(F->FormID));
        Aus << Form << '\t' << F->VokabelID << '\t' << Stichwort << '\t' << Hex << '\t' << F->Bezeichnung << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: formenliste PROGRAMMORDNER [WORTLISTE]\n";
        return 2;
    }
    std::string Ordner = argv[1];
    if (!Ordner.empty() && Ordner.back() != '/') Ordner += '/';
    std::optional<TOffenerProgrammordner> Programm;
    try {
        Programm.emplace(OeffneProgrammordner(Ordner));
    } catch (const std::exception& F) {
        std::cerr << "formenliste: " << F.what() << '\n';
        return 1;
    }

    std::ifstream Datei;
    if (argc == 3) {
        Datei.open(argv[2]);
        if (!Datei) {
            std::cerr << "formenliste: cannot read " << argv[2] << '\n';
            return 1;
        }
    }
    std::istream& Ein = argc == 3 ? static_cast<std::istream&>(Datei) : std::cin;
    std::ios::sync_with_stdio(false);
    TFormenmanager M;
    std::string Form;
    int Ergebnis = 0;
    while (std::getline(Ein, Form)) {
        if (!Form.empty() && Form.back() == '\r') Form.pop_back();
        M.Leeren();
        try {
            M.Analysiere(Form);
        } catch (const EADSDatabaseError& F) {
            std::cerr << "formenliste: \"" << Form << "\": " << F.what() << '\n';
            Ergebnis = 1;
        }
        Ausgeben(M, Form, std::cout);
    }
    return Ergebnis;
}
