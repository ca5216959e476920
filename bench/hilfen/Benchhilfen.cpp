/*
 * Supplies the benchmarks with their words, their vocabulary folders and the process's memory
 * figures. A synthetic vocabulary starts from the bundled sources, which are read, padded with
 * prefixed copies, linked into tables and written with a settings file to a temporary folder. That
 * work runs in a forked child while the parent waits for its exit status. The word list, the
 * folder choice and the bundled count are worked out on first use and kept in function-local
 * statics.
 */
#include "bench/hilfen/Benchhilfen.h"

#include "engine/Staemme.h"
#include "store/Einstellungen.h"
#include "store/Programmordner.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

namespace Benchhilfen {

namespace {

namespace fs = std::filesystem;

const std::string QUELLEN = std::string(DORVALIN_QUELLORDNER) + "data/";

// The prefixes of the copies, one per round of copying.
constexpr const char* PRAEFIXE[] = {"zq", "zw", "zx", "zy", "zv", "zk", "zj", "zh"};

void Lesen(Vokabelbau::TVokabelquellen& Q) {
    Vokabelbau::TFehlerliste F;
    Vokabelbau::LeseOrdner(QUELLEN + "vokabular", QUELLEN + "sonderformen", Q, F);
    if (!F.Leer()) {
        F.Ausgeben(std::cerr);
        throw std::runtime_error("the bundled vocabulary sources have errors");
    }
}

// ASCII letters only, so a headword such as "-que" is not copied.
bool IstBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A headword with its word class, as a link or a special-form block names it.
using TSchluessel = std::pair<std::string, std::string>;

// A reference without a word class matches any copied entry with that headword; one with a class
// needs the exact pair.
bool Getroffen(const std::set<TSchluessel>& Kopiert, const std::set<std::string>& Woerter,
               const Vokabelbau::TStichwort& S) {
    return S.Wortart.empty() ? Woerter.count(S.Vokabel) > 0 : Kopiert.count({S.Vokabel, S.Wortart}) > 0;
}

// Adds copies of the first entries (and their special forms) until Q holds
// Eintraege entries.
void Vervielfaeltigen(Vokabelbau::TVokabelquellen& Q, std::size_t Eintraege) {
    // Both sizes are taken before anything is appended, so each round copies originals only and no
    // copy gets two prefixes.
    const std::size_t Original = Q.Eintraege.size();
    const std::size_t Sonderformen = Q.Sonderformen.size();
    // With 1000 originals, all copyable, and 2500 wanted, "zq" adds 1000, "zw" adds 500 and the
    // third round returns at once.
    for (const char* P : PRAEFIXE) {
        if (Q.Eintraege.size() >= Eintraege) return;
        const std::string Praefix = P;
        std::vector<bool> Auswahl(Original, false);
        std::set<TSchluessel> Kopiert;
        std::set<std::string> Woerter;
        // The selection is finished before any copying because a link may name an entry that comes
        // later in the list.
        for (std::size_t i = 0, Neu = Q.Eintraege.size(); i < Original && Neu < Eintraege; ++i) {
            const auto& E = *Q.Eintraege[i];
            if (!IstBuchstabe(E.Vokabel[0])) continue;
            Auswahl[i] = true;
            ++Neu;
            Kopiert.insert({E.Vokabel, E.Wortart});
            Woerter.insert(E.Vokabel);
        }
        for (std::size_t i = 0; i < Original; ++i) {
            if (!Auswahl[i]) continue;
            const auto& E = *Q.Eintraege[i];
            auto K = std::make_unique<Vokabelbau::TQuellEintrag>(E);
            K->Vokabel = Praefix + E.Vokabel;
            for (std::size_t f = 0; f < K->Formen.size(); ++f) {
                // The second form of classes "s" and "p" holds the gender letter, which must stay
                // readable: "rosae", "f" becomes "zqrosae", "f". Empty forms stay empty too.
                const bool Genus = f == 1 && (E.Wortart == "s" || E.Wortart == "p");
                if (!Genus && !K->Formen[f].empty()) K->Formen[f] = Praefix + K->Formen[f];
            }
            for (auto& B : K->Bedeutungen)
                B.Text += " " + Praefix;
            K->Verweise.clear();
            for (const auto& S : E.Verweise) {
                // A link is kept only if its target is copied in this round; otherwise the
                // prefixed headword would name no entry.
                if (!Getroffen(Kopiert, Woerter, S)) continue;
                K->Verweise.push_back(S);
                K->Verweise.back().Vokabel = Praefix + S.Vokabel;
            }
            // The copied stems belong to the word without the prefix.
            K->Staemme.clear();
            Q.Eintraege.push_back(std::move(K));
        }
        for (std::size_t i = 0; i < Sonderformen; ++i) {
            const auto& S = *Q.Sonderformen[i];
            if (!Getroffen(Kopiert, Woerter, S.Eintrag)) continue;
            auto K = std::make_unique<Vokabelbau::TQuellSonderform>(S);
            K->Eintrag.Vokabel = Praefix + S.Eintrag.Vokabel;
            K->Form = Praefix + S.Form;
            Q.Sonderformen.push_back(std::move(K));
        }
    }
    // Eight prefixes set the limit: 100 originals, 98 of them starting with a letter, reach at
    // most 100 + 8 * 98 = 884 entries.
    if (Q.Eintraege.size() < Eintraege) throw std::runtime_error("too many entries asked for");
}

void Bauen(const std::string& Ordner, std::size_t Eintraege) {
    Vokabelbau::TVokabelquellen Q;
    Lesen(Q);
    Vervielfaeltigen(Q, Eintraege);
    Vokabelbau::TFehlerliste F;
    const Vokabelbau::TTabelleninhalt T = Vokabelbau::Verknuepfe(Q, F, BerechneStaemme);
    if (!F.Leer()) {
        F.Ausgeben(std::cerr);
        throw std::runtime_error("the synthetic vocabulary has errors");
    }
    TEinstellungen E;
    // The settings file and the tables must get the same password, so both take it from E.
    E.Tabellenpasswort = TEinstellungen::NeuesPasswort();
    E.Webseite = STANDARD_WEBSEITE;
    E.Schreiben(Ordner + EINSTELLUNGSDATEI);
    Vokabelbau::SchreibeTabellen(T, Ordner + "Data", E.Tabellenpasswort);
}

// The synthetic folders, removed at the end of the program.
struct TOrdnerliste {
    std::map<std::size_t, std::string> Ordner;
    ~TOrdnerliste() {
        for (const auto& [Anzahl, Pfad] : Ordner) {
            std::error_code Fehler;
            // The error_code overload keeps a failed removal from throwing out of the destructor.
            fs::remove_all(Pfad, Fehler);
        }
    }
};

} // namespace

const std::vector<std::string>& Laufformen() {
    static const std::vector<std::string> Liste = [] {
        const std::string Datei = std::string(DORVALIN_QUELLORDNER) + "bench/laufformen.txt";
        std::ifstream Ein(Datei);
        if (!Ein) throw std::runtime_error("cannot read " + Datei);
        std::vector<std::string> L;
        for (std::string Z; std::getline(Ein, Z);)
            L.push_back(Z);
        return L;
    }();
    return Liste;
}

const std::string& Programmvokabular() {
    static const std::string Ordner = [] {
        std::string Programm = DORVALIN_PROGRAMMORDNER;
        // A folder that cannot be opened is not fatal: the message is printed and the test
        // vocabulary is used, as for an empty table.
        try {
            auto D = OeffneProgrammordner(Programm);
            D.Daten().tblVokabel.SetIndexName("id");
            D.Daten().tblVokabel.First();
            if (!D.Daten().tblVokabel.Eof()) return Programm;
        } catch (const std::exception& F) {
            std::fprintf(stderr, "%s\n", F.what());
        }
        return std::string(DORVALIN_TESTVOKABULAR);
    }();
    return Ordner;
}

std::size_t Gebuendelte() {
    static const std::size_t Anzahl = [] {
        Vokabelbau::TVokabelquellen Q;
        Lesen(Q);
        return Q.Eintraege.size();
    }();
    return Anzahl;
}

const std::string& SynthetischesVokabular(std::size_t Eintraege) {
    static TOrdnerliste Liste;
    auto It = Liste.Ordner.find(Eintraege);
    if (It != Liste.Ordner.end()) return It->second;
    std::string Vorlage = (fs::temp_directory_path() / "dorvalin-synthetisch-XXXXXX").string();
    if (::mkdtemp(Vorlage.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    const std::string Ordner = Vorlage + "/";
    Liste.Ordner[Eintraege] = Ordner;
    // Output still buffered here would be copied into the child and printed twice by its own
    // flush.
    std::fflush(nullptr);
    const pid_t Kind = ::fork();
    if (Kind < 0) throw std::runtime_error("cannot start the builder");
    if (Kind == 0) {
        try {
            Bauen(Ordner, Eintraege);
        } catch (const std::exception& F) {
            std::fprintf(stderr, "synthetic vocabulary: %s\n", F.what());
            std::fflush(nullptr);
            ::_exit(1);
        }
        // _exit skips static destructors; with a normal exit the child's copy of Liste would
        // delete the folders the parent still needs. It also skips the stdio flush, hence this
        // call.
        std::fflush(nullptr);
        ::_exit(0);
    }
    int Status = 0;
    // WEXITSTATUS means something only after WIFEXITED, so a child killed by a signal is caught
    // first.
    if (::waitpid(Kind, &Status, 0) != Kind || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
        throw std::runtime_error("the synthetic vocabulary of " + std::to_string(Eintraege) +
                                 " entries could not be built");
    }
    // Nodes of a std::map do not move, so references handed out earlier survive later insertions.
    return Liste.Ordner[Eintraege];
}

TSpeicher Speicher() {
    TSpeicher S;
    std::ifstream Ein("/proc/self/status");
    for (std::string Z; std::getline(Ein, Z);) {
        // The label has six characters; stol skips the blanks after it and stops before the unit,
        // so "VmRSS:   2048 kB" gives 2048. Without the file both values stay 0.
        if (Z.rfind("VmRSS:", 0) == 0) S.Resident = std::stol(Z.substr(6));
        if (Z.rfind("VmHWM:", 0) == 0) S.Hoechststand = std::stol(Z.substr(6));
    }
    return S;
}

} // namespace Benchhilfen
