// The vocabulary builder: reads the vocabulary sources (data/README.md gives
// their format) and writes the seven tables of a program folder's Data/.
//
// The work runs in three steps, each usable on its own (the tests do):
//   1. reading: source texts -> TVokabelquellen (entries and special forms),
//   2. linking: TVokabelquellen -> TTabelleninhalt (the rows of the tables),
//   3. writing: TTabelleninhalt -> the table files, all or none.
// Errors of the sources are collected in a TFehlerliste, every one with its
// file and line; nothing is written while there is one.
#pragma once

#include "store/Vokabel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Vokabelbau {

// Widths of the text columns, in bytes.
inline constexpr std::size_t BREITE_VOKABEL = 100;
inline constexpr std::size_t BREITE_FORM = 40;
inline constexpr std::size_t BREITE_SONDERFORM = 75;

struct TQuellort {
    std::string Datei;
    int Zeile = 0;
};

struct TFehler {
    TQuellort Ort;
    std::string Text;
    std::string Meldung() const; // "file:line: text"
};

// The errors of one run, up to a limit; further errors are counted only.
class TFehlerliste {
public:
    static constexpr std::size_t GRENZE = 100;
    void Melde(const TQuellort& Ort, std::string Text);
    bool Leer() const { return Anzahl == 0; }
    std::size_t Gesamt() const { return Anzahl; }
    const std::vector<TFehler>& Fehler() const { return Liste; }
    // Writes every kept error, one a line, and a closing count.
    void Ausgeben(std::ostream& Aus) const;

private:
    std::vector<TFehler> Liste;
    std::size_t Anzahl = 0;
};

struct TQuellBedeutung {
    TQuellort Ort;
    std::int32_t Gruppe = 1;
    std::string Text;
    std::string Zusatz;
};

struct TQuellMerkhilfe {
    std::string Text;
    std::int32_t Sprache = 0;
};

// A headword with an optional word-class letter ("liber [a]").
struct TStichwort {
    TQuellort Ort;
    std::string Vokabel;
    std::string Wortart; // empty: any word class
};

struct TQuellEintrag {
    TQuellort Ort;
    std::string Vokabel;
    std::string Wortart;  // v s a d p x
    std::string KonjDekl; // a e i o u k g, or empty
    std::array<std::string, 3> Formen;
    std::int32_t Attribute = 0; // the flags
    std::vector<TQuellBedeutung> Bedeutungen;
    std::vector<TQuellMerkhilfe> Merkhilfen;
    std::vector<TStichwort> Verweise;
    std::vector<std::string> Staemme;
    bool HatArt = false;
    bool HatFormen = false;
    int ArtZeile = 0; // the lines of "art:" and "formen:", 0 when missing
    int FormenZeile = 0;
};

struct TQuellSonderform {
    TQuellort Ort;      // the form's line
    TStichwort Eintrag; // the block's "vokabel:" line
    std::string Form;
    std::string Beschreibung; // as written ("Gen Sg m")
    std::int32_t FormID = 0;
    bool NenntGenus = false;
};

struct TVokabelquellen {
    std::vector<std::unique_ptr<TQuellEintrag>> Eintraege;
    std::vector<std::unique_ptr<TQuellSonderform>> Sonderformen;
};

// Step 1: the text of one source file (Datei names it in messages).
void LeseVokabeltext(const std::string& Datei, const std::string& Inhalt, TVokabelquellen& Q, TFehlerliste& F);
void LeseSonderformtext(const std::string& Datei, const std::string& Inhalt, TVokabelquellen& Q, TFehlerliste& F);
// Every *.txt of the folders, in the order of the file names. A folder that
// does not exist holds nothing. An unreadable file is an error of the sources.
void LeseOrdner(const std::string& Vokabularordner, const std::string& Sonderformordner, TVokabelquellen& Q,
                TFehlerliste& F);

// The names of the flags set in Attribute, separated by blanks, in the order
// of the table of flags ("deponens pluraletantum").
std::string Merkmalnamen(std::int32_t Attribute);

// The sources as read, one tab-separated line per entry and per description
// of a special form, for tools that check the sources:
//   eintrag    FILE LINE HEADWORD WORDCLASS CLASS ARTLINE FORM1 FORM2 FORM3 FORMSLINE FLAGS
//   sonderform FILE LINE HEADWORD WORDCLASS FORM DESCRIPTION
// CLASS is "-" for none; WORDCLASS of a special form is the letter of its
// block's "vokabel:" line, or empty. Tab, line feed and backslash inside a
// text are written as \t, \n and \\.
void SchreibeQuellenliste(const TVokabelquellen& Q, std::ostream& Aus);

// The description of a special form ("1Sg Praes Ind Akt") as a FormID;
// false with a message in Fehler when a word is unknown or two words fill
// one field.
bool Beschreibung(const std::string& Text, std::int32_t& FormID, bool& NenntGenus, std::string& Fehler);

// The rows of the seven tables.
struct TVokabelZeile {
    std::int32_t ID = 0;
    std::string Vokabel, Form1, Form2, Form3, KonjDekl, Wortart;
    std::int32_t Attribute = 0;
};
struct TBedeutungZeile {
    std::int32_t ID = 0;
    std::string Bedeutung;
};
struct TVokBedZeile {
    std::int32_t VokabelID = 0, BedeutungID = 0, Gruppe = 0, Position = 0;
    std::string Zusatz;
};
struct TVokVokZeile {
    std::int32_t Vokabel1ID = 0, Vokabel2ID = 0;
};
struct TMerkhilfeZeile {
    std::int32_t VokabelID = 0;
    std::string Merkhilfe;
    std::int32_t Sprache = 0;
};
struct TSonderformZeile {
    std::int32_t VokabelID = 0, FormID = 0;
    std::string Form;
};
struct TStammZeile {
    std::int32_t VokabelID = 0;
    std::string Stamm;
};

struct TTabelleninhalt {
    std::vector<TVokabelZeile> Vokabel;
    std::vector<TBedeutungZeile> Bedeutung;
    std::vector<TVokBedZeile> VokBed;
    std::vector<TVokVokZeile> VokVok;
    std::vector<TMerkhilfeZeile> Merkhilfe;
    std::vector<TSonderformZeile> Sonderform;
    std::vector<TStammZeile> Stamm;
};

// The stems of an entry. Without one, the stems of the sources' "stamm:"
// lines are taken.
using TStammfunktion = std::function<std::vector<std::string>(const TVokabel&)>;

// The entry as the store would build it from its row.
std::unique_ptr<TVokabel> AlsVokabel(const TVokabelZeile& Z);

// Step 2: ids, links and special forms resolved; errors go to F.
TTabelleninhalt Verknuepfe(const TVokabelquellen& Q, TFehlerliste& F, const TStammfunktion& Staemme = {});

// Step 3: writes the seven tables as the folder Datenordner: first into a
// temporary folder beside it, which then takes the old folder's place in one
// step (the old folder is removed; one that holds anything but the seven
// table files is refused). Throws std::runtime_error; then Datenordner is as
// it was.
void SchreibeTabellen(const TTabelleninhalt& T, const std::string& Datenordner, const std::string& Passwort);

struct TAuftrag {
    std::string Vokabularordner;
    std::string Sonderformordner;
    std::string Datenordner;
    std::string Einstellungsdatei;
    TStammfunktion Staemme;
    // A missing settings file is made with a fresh password; otherwise it is
    // an error.
    bool EinstellungenAnlegen = false;
};

// The whole run: read, link, take the password from the settings file (made
// with a fresh password when missing and asked for), write. Messages go to
// Meldungen. Returns 0 on success, 1 for errors of the sources, 2 for other
// failures.
int Baue(const TAuftrag& A, std::ostream& Meldungen);

// The program with its command-line arguments (without the program's name):
// the usage on --help to Ausgabe, otherwise the run of Baue with the stem
// function Staemme. Returns the exit status.
int Aufruf(const std::vector<std::string>& Argumente, const TStammfunktion& Staemme, std::ostream& Ausgabe,
           std::ostream& Meldungen);

} // namespace Vokabelbau
