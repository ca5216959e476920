// The sources as read, as a tab-separated list for the tools that check them.
#include "tools/vokabelbau/Vokabelbau.h"

namespace Vokabelbau {

namespace {

// Keeps a text inside its column: a raw tab or line feed would split the line in the wrong place.
// The backslash is doubled too, so that a backslash followed by t in the source stays distinct
// from an escaped tab.
std::string Feld(const std::string& S) {
    std::string Aus;
    for (char c : S) {
        if (c == '\t')
            Aus += "\\t";
        else if (c == '\n')
            Aus += "\\n";
        else if (c == '\\')
            Aus += "\\\\";
        else
            Aus += c;
    }
    return Aus;
}

} // namespace

void SchreibeQuellenliste(const TVokabelquellen& Q, std::ostream& Aus) {
    for (const auto& E : Q.Eintraege) {
        Aus << "eintrag\t" << Feld(E->Ort.Datei) << '\t' << E->Ort.Zeile << '\t' << Feld(E->Vokabel) << '\t'
            << Feld(E->Wortart) << '\t' << (E->KonjDekl.empty() ? "-" : Feld(E->KonjDekl)) << '\t' << E->ArtZeile;
        // Formen has a fixed size of three, so an empty form still gets its tab and FormenZeile
        // keeps its column.
        for (const std::string& Form : E->Formen)
            Aus << '\t' << Feld(Form);
        Aus << '\t' << E->FormenZeile << '\t' << Merkmalnamen(E->Attribute) << '\n';
    }
    for (const auto& S : Q.Sonderformen) {
        Aus << "sonderform\t" << Feld(S->Ort.Datei) << '\t' << S->Ort.Zeile << '\t' << Feld(S->Eintrag.Vokabel) << '\t'
            << Feld(S->Eintrag.Wortart) << '\t' << Feld(S->Form) << '\t' << Feld(S->Beschreibung) << '\n';
    }
}

} // namespace Vokabelbau
