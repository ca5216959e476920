/*
 * Fills an HTML template with the data of one vocabulary entry. LeseVorlage reads the template and
 * Zeilen splits it into lines; Baue goes through these once, replacing short markers within a line
 * and putting whole blocks of rows in front of a line that holds a block marker; Schreibe writes
 * the finished lines. The block functions append to the same growing page, so the order of the
 * calls in Baue is the order on the page.
 */
#include "ui/Ergebnisseite.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace Ergebnisseite {

namespace {

const char* const MARKE_ANALYSE = "<!-- #Analyse -->";
const char* const MARKE_MERKHILFEN = "<!-- #Merkhilfen -->";
const char* const MARKE_BEDEUTUNGEN = "<!-- #Bedeutungen -->";

// The replacement markers, in the order they are applied, with their texts.
struct TErsetzung {
    const char* Marke;
    // Null stands for the headword, a plain field of TVokabel, which Baue then takes directly.
    std::string (TVokabel::*Text)() const;
};

const TErsetzung ERSETZUNGEN[] = {
    {"<!-- #Vokabel -->", nullptr},
    {"<!-- #Wortart -->", &TVokabel::GetWortartText},
    {"<!-- #Formen -->", &TVokabel::GetFormenText},
    {"<!-- #KonjDekl -->", &TVokabel::GetKonjDeklText},
};

// Flag pictures by language code 1 to 5.
const char* const FLAGGEN[] = {
    "",
    "<IMG src=\"deutschland.bmp\">",
    "<IMG src=\"amerika.bmp\">",
    "<IMG src=\"frankreich.bmp\">",
    "<IMG src=\"spanien.bmp\">",
    "<IMG src=\"italien.bmp\">",
};

bool Enthaelt(const std::string& Zeile, const char* Marke) { return Zeile.find(Marke) != std::string::npos; }

// Copies into a new string in one pass and does not search inserted text again, so a Text
// containing Marke cannot loop. Marke must not be empty: an empty one would be found at the same
// place for ever.
void ErsetzeAlle(std::string& Zeile, const std::string& Marke, const std::string& Text) {
    std::string Ergebnis;
    std::size_t Von = 0;
    for (std::size_t Fund; (Fund = Zeile.find(Marke, Von)) != std::string::npos; Von = Fund + Marke.size())
        Ergebnis.append(Zeile, Von, Fund - Von).append(Text);
    Ergebnis.append(Zeile, Von, std::string::npos);
    Zeile = std::move(Ergebnis);
}

void Analysezeilen(std::vector<std::string>& Seite, const TVokabel& V,
                   const std::vector<std::unique_ptr<TLatForm>>& Formen) {
    bool Geschrieben = false;
    for (const auto& F : Formen) {
        // Formen may hold forms of other entries, so they are filtered by id.
        if (F->VokabelID != V.ID || F->Bezeichnung.empty()) continue;
        Seite.push_back("<LI>" + F->Bezeichnung + "</LI>");
        Geschrieben = true;
    }
    if (!Geschrieben) Seite.push_back("<FONT color=\"#808080\"><I>Keine Formen erkannt</I></FONT>");
}

void Merkhilfezeilen(std::vector<std::string>& Seite, const TVokabel& V) {
    if (V.Merkhilfen.empty()) {
        Seite.push_back("<FONT color=\"#808080\"><I>Keine Merkhilfen vorhanden</I></FONT>");
        return;
    }
    Seite.push_back("<TABLE border=\"0\">");
    for (const auto& M : V.Merkhilfen) {
        // The range test keeps the index inside FLAGGEN; a code outside 1 to 5 gets an empty cell.
        const bool MitFlagge = M->Sprache >= 1 && M->Sprache <= 5;
        Seite.push_back(std::string("<TR><TD>") + (MitFlagge ? FLAGGEN[M->Sprache] : "") + "</TD><TD>" + M->Text +
                        "</TD></TR>");
    }
    Seite.push_back("</TABLE>");
}

// Sorts V's own list in place, which is why V is not const. A new row starts when the group number
// changes, and the texts of a group gather in Gruppentext until then: a and b in group 1 and c in
// group 2 give a row 1) with "a, b" and a row 2) with "c".
void Bedeutungszeilen(std::vector<std::string>& Seite, TVokabel& V) {
    V.SortBedeutungen();
    Seite.push_back("<TABLE border=\"0\">");
    std::string Gruppentext;
    bool Erste = true;
    std::int32_t Gruppe = 0;
    for (const auto& B : V.Bedeutungen) {
        // Gruppe starts at 0, so it takes Erste to open the first row if its group is 0 as well.
        if (Erste || B->Gruppe != Gruppe) {
            if (!Erste) {
                Seite.push_back(Gruppentext);
                Seite.push_back("</TD></TR>");
            }
            Seite.push_back("<TR><TD valign=\"top\">" + std::to_string(B->Gruppe) + ")</TD><TD>");
            Gruppentext.clear();
            Gruppe = B->Gruppe;
        } else {
            Gruppentext += ", ";
        }
        Erste = false;
        Gruppentext += B->Text;
        if (!B->Zusatz.empty()) Gruppentext += " <FONT color=\"#808080\"><I>(" + B->Zusatz + ")</I></FONT>";
    }
    if (!Erste) Seite.push_back(Gruppentext);
    Seite.push_back("</TABLE>");
}

} // namespace

// CR, LF and CR LF each end one line. A closing line end adds no empty line, but empty lines
// inside stay: a, CR LF, LF, b gives a, an empty line and b.
std::vector<std::string> Zeilen(const std::string& Text) {
    std::vector<std::string> Ergebnis;
    std::string Zeile;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '\r' || c == '\n') {
            Ergebnis.push_back(std::move(Zeile));
            Zeile.clear();
            if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
        } else {
            Zeile += c;
        }
    }
    if (!Zeile.empty()) Ergebnis.push_back(std::move(Zeile));
    return Ergebnis;
}

std::vector<std::string> Baue(const std::vector<std::string>& Vorlage, TVokabel& V,
                              const std::vector<std::unique_ptr<TLatForm>>& Formen) {
    std::vector<std::string> Seite;
    for (std::string Zeile : Vorlage) {
        for (const TErsetzung& E : ERSETZUNGEN)
            if (Enthaelt(Zeile, E.Marke)) ErsetzeAlle(Zeile, E.Marke, E.Text ? (V.*E.Text)() : V.Vokabel);
        // The marker line itself follows its block, so the marker, a comment in HTML, stays on the
        // page.
        if (Enthaelt(Zeile, MARKE_ANALYSE)) Analysezeilen(Seite, V, Formen);
        if (Enthaelt(Zeile, MARKE_MERKHILFEN)) Merkhilfezeilen(Seite, V);
        if (Enthaelt(Zeile, MARKE_BEDEUTUNGEN)) Bedeutungszeilen(Seite, V);
        Seite.push_back(std::move(Zeile));
    }
    return Seite;
}

std::vector<std::string> LeseVorlage(const std::string& Pfad) {
    struct stat Info {};
    // A path that cannot be looked up or is a folder gives an empty result, as an empty file does;
    // a file that is there but cannot be read throws.
    if (::stat(Pfad.c_str(), &Info) != 0 || S_ISDIR(Info.st_mode)) return {}; // no template file
    const std::string Meldung = "Die Vorlage \"" + Pfad + "\" kann nicht gelesen werden";
    std::ifstream Datei(Pfad, std::ios::binary);
    if (!Datei) throw std::runtime_error(Meldung + ": " + std::strerror(errno));
    std::string Inhalt;
    try {
        Inhalt.assign(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) { // the stream buffer's own read error
        throw std::runtime_error(Meldung + ": " + std::strerror(errno));
    }
    if (Datei.bad()) throw std::runtime_error(Meldung + ".");
    return Zeilen(Inhalt);
}

void Schreibe(const std::string& Pfad, const std::vector<std::string>& Seite) {
    std::ofstream Datei(Pfad, std::ios::binary | std::ios::trunc);
    if (!Datei)
        throw std::runtime_error("Die Seite \"" + Pfad + "\" kann nicht geschrieben werden: " + std::strerror(errno));
    for (const std::string& Zeile : Seite)
        Datei << Zeile << "\r\n";
    // Flushing brings write errors of buffered lines into the stream's state before the check.
    Datei.flush();
    if (!Datei) throw std::runtime_error("Die Seite \"" + Pfad + "\" kann nicht geschrieben werden.");
}

} // namespace Ergebnisseite
