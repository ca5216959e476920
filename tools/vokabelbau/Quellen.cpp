// Step 1 of the builder: the source texts become entries and special forms.
#include "engine/FormID.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

namespace Vokabelbau {

std::string TFehler::Meldung() const { return Ort.Datei + ":" + std::to_string(Ort.Zeile) + ": " + Text; }

void TFehlerliste::Melde(const TQuellort& Ort, std::string Text) {
    ++Anzahl;
    if (Liste.size() < GRENZE) Liste.push_back({Ort, std::move(Text)});
}

void TFehlerliste::Ausgeben(std::ostream& Aus) const {
    for (const TFehler& E : Liste)
        Aus << E.Meldung() << "\n";
    if (Anzahl > Liste.size()) Aus << "... and " << (Anzahl - Liste.size()) << " more errors\n";
    Aus << Anzahl << (Anzahl == 1 ? " error" : " errors") << " in the vocabulary sources; no table was written\n";
}

namespace {

const char* const WORTARTEN[] = {"v", "s", "a", "d", "p", "x"};
const char* const KLASSEN[] = {"a", "e", "i", "o", "u", "k", "g"};

template <std::size_t N> bool EinesVon(const std::string& S, const char* const (&Liste)[N]) {
    return std::find(std::begin(Liste), std::end(Liste), S) != std::end(Liste);
}

struct TMerkmal {
    const char* Name;
    std::int32_t Bit;
};
const TMerkmal MERKMALE[] = {
    {"deponens", ATTR_DEPONENS},
    {"pluraletantum", ATTR_PLURALETANTUM},
    {"singularetantum", ATTR_SINGULARETANTUM},
    {"semideponens", ATTR_SEMIDEPONENS},
    {"ohnepassiv", ATTR_OHNEPASSIV},
};

struct TSprache {
    const char* Schluessel;
    std::int32_t Code;
};
const TSprache SPRACHEN[] = {
    {"de", SPRACHE_DEUTSCH},  {"en", SPRACHE_ENGLISCH},    {"fr", SPRACHE_FRANZOESISCH},
    {"es", SPRACHE_SPANISCH}, {"it", SPRACHE_ITALIENISCH},
};

// The words of a special form's description. A word fills the fields of its
// mask with its bits; the case words and the numbers combine into KasusNumerus
// (their masks, above the FormID's bits, only mark the field as filled).
enum class TWortArt { FELD, KASUS, NUMERUS };
constexpr std::int32_t M_KASUS = 1 << 29;
constexpr std::int32_t M_NUMERUS = 1 << 30;
struct TBeschreibungswort {
    const char* Wort;
    TWortArt Art;
    std::int32_t Maske;
    std::int32_t Bits;
};
using namespace FormID;
const TBeschreibungswort BESCHREIBUNGSWOERTER[] = {
    {"1Sg", TWortArt::FELD, M_PERSONNUMERUS, PRS1_SG},
    {"2Sg", TWortArt::FELD, M_PERSONNUMERUS, PRS2_SG},
    {"3Sg", TWortArt::FELD, M_PERSONNUMERUS, PRS3_SG},
    {"1Pl", TWortArt::FELD, M_PERSONNUMERUS, PRS1_PL},
    {"2Pl", TWortArt::FELD, M_PERSONNUMERUS, PRS2_PL},
    {"3Pl", TWortArt::FELD, M_PERSONNUMERUS, PRS3_PL},
    {"Praes", TWortArt::FELD, M_TEMPUS, PRAESENS},
    {"Impf", TWortArt::FELD, M_TEMPUS, IMPERFEKT},
    {"Fut1", TWortArt::FELD, M_TEMPUS, FUTUR1},
    {"Fut", TWortArt::FELD, M_TEMPUS, FUTUR1},
    {"Perf", TWortArt::FELD, M_TEMPUS, PERFEKT},
    {"Plqpf", TWortArt::FELD, M_TEMPUS, PLUSQUAMPERFEKT},
    {"Fut2", TWortArt::FELD, M_TEMPUS, FUTUR2},
    {"Ind", TWortArt::FELD, M_MODUS, INDIKATIV},
    {"Konj", TWortArt::FELD, M_MODUS, KONJUNKTIV},
    {"Imp1", TWortArt::FELD, M_MODUS | M_TEMPUS, IMPERATIV_I},
    {"Imp2", TWortArt::FELD, M_MODUS | M_TEMPUS, IMPERATIV_II},
    {"Akt", TWortArt::FELD, M_GENUSVERBI, AKTIV},
    {"Pass", TWortArt::FELD, M_GENUSVERBI, PASSIV},
    {"Inf", TWortArt::FELD, M_VERBALNOMEN, INFINITIV},
    {"Part", TWortArt::FELD, M_VERBALNOMEN, PARTIZIP},
    {"Gerundiv", TWortArt::FELD, M_VERBALNOMEN, GERUNDIVUM},
    {"Gerund", TWortArt::FELD, M_VERBALNOMEN, GERUNDIUM},
    {"Sup1", TWortArt::FELD, M_VERBALNOMEN | M_PERSONNUMERUS, SUPINUM_I},
    {"Sup2", TWortArt::FELD, M_VERBALNOMEN | M_PERSONNUMERUS, SUPINUM_II},
    {"Nom", TWortArt::KASUS, M_KASUS, 1},
    {"Gen", TWortArt::KASUS, M_KASUS, 2},
    {"Dat", TWortArt::KASUS, M_KASUS, 3},
    {"Akk", TWortArt::KASUS, M_KASUS, 4},
    {"Abl", TWortArt::KASUS, M_KASUS, 5},
    {"Sg", TWortArt::NUMERUS, M_NUMERUS, 0},
    {"Pl", TWortArt::NUMERUS, M_NUMERUS, 5},
    {"m", TWortArt::FELD, M_GENUS, MASKULINUM},
    {"f", TWortArt::FELD, M_GENUS, FEMININUM},
    {"n", TWortArt::FELD, M_GENUS, NEUTRUM},
    {"Pos", TWortArt::FELD, M_STEIGERUNG, POSITIV},
    {"Komp", TWortArt::FELD, M_STEIGERUNG, KOMPARATIV},
    {"Superl", TWortArt::FELD, M_STEIGERUNG, SUPERLATIV},
    {"Adv", TWortArt::FELD, M_ADVERB, ADVERB},
    {"kurz", TWortArt::FELD, M_KURZFORM, KURZFORM},
};

bool GueltigesUtf8(const std::string& S) {
    std::size_t i = 0;
    while (i < S.size()) {
        const auto c = static_cast<unsigned char>(S[i]);
        std::size_t n = 0;
        std::uint32_t Code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            Code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            Code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            Code = c & 0x07;
        } else
            return false;
        if (i + n >= S.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(S[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            Code = (Code << 6) | (d & 0x3F);
        }
        if ((n == 2 && Code < 0x800) || (n == 3 && (Code < 0x10000 || Code > 0x10FFFF)) ||
            (Code >= 0xD800 && Code <= 0xDFFF)) {
            return false;
        }
        i += n + 1;
    }
    return true;
}

// The pieces of S between the separators (empty ones included), each trimmed.
std::vector<std::string> GetrimmteTeile(const std::string& S, char Trenner) {
    std::vector<std::string> Stuecke;
    for (const std::string_view T : Text::Teile(S, Trenner))
        Stuecke.push_back(Text::Trim(std::string(T)));
    return Stuecke;
}

// One significant line of a source file: "key: value".
struct TZeile {
    TQuellort Ort;
    std::string Schluessel;
    std::string Wert;
};

// Splits a file into its significant lines; malformed lines are reported.
template <typename TVerarbeite>
void FuerJedeZeile(const std::string& Datei, const std::string& Inhalt, TFehlerliste& F, TVerarbeite Verarbeite) {
    std::istringstream Ein(Inhalt);
    std::string Roh;
    int Nummer = 0;
    while (std::getline(Ein, Roh)) {
        ++Nummer;
        if (Nummer == 1 && Roh.rfind("\xEF\xBB\xBF", 0) == 0) Roh.erase(0, 3);
        const TQuellort Ort{Datei, Nummer};
        if (!GueltigesUtf8(Roh)) {
            F.Melde(Ort, "invalid UTF-8");
            continue;
        }
        const std::string Zeile = Text::Trim(Roh);
        if (Zeile.empty() || Zeile[0] == '#') continue;
        const std::size_t p = Zeile.find(':');
        if (p == std::string::npos) {
            F.Melde(Ort, "expected \"key: value\", found \"" + Zeile + "\"");
            continue;
        }
        Verarbeite(TZeile{Ort, Text::Trim(Zeile.substr(0, p)), Text::Trim(Zeile.substr(p + 1))});
    }
}

// Characters a text may not hold: ";" joins an entry's meaning keys in the
// store, and the result page inserts the texts into its HTML as they stand.
constexpr std::string_view VERBOTENE_ZEICHEN = ";<>&";

// Checks a text for the table: not empty, none of VERBOTENE_ZEICHEN, at most
// Breite bytes (0: no limit). Reports and returns false when it is malformed.
bool PruefeText(const TQuellort& Ort, const std::string& Was, const std::string& S, std::size_t Breite, TFehlerliste& F,
                bool LeerErlaubt = false) {
    if (S.empty() && !LeerErlaubt) {
        F.Melde(Ort, Was + " is empty");
        return false;
    }
    if (const std::size_t p = S.find_first_of(VERBOTENE_ZEICHEN); p != std::string::npos) {
        F.Melde(Ort, Was + " \"" + S + "\" contains \"" + S[p] + "\"");
        return false;
    }
    if (Breite > 0 && S.size() > Breite) {
        F.Melde(Ort, Was + " \"" + S + "\" is longer than " + std::to_string(Breite) + " bytes");
        return false;
    }
    return true;
}

// "liber [a]": a headword with an optional word-class letter.
bool LeseStichwort(const TQuellort& Ort, const std::string& Wert, TStichwort& S, TFehlerliste& F) {
    S = TStichwort{Ort, Wert, ""};
    const std::size_t Auf = Wert.rfind('[');
    if (!Wert.empty() && Wert.back() == ']' && Auf != std::string::npos) {
        S.Vokabel = Text::Trim(Wert.substr(0, Auf));
        S.Wortart = Text::Trim(Wert.substr(Auf + 1, Wert.size() - Auf - 2));
        if (!EinesVon(S.Wortart, WORTARTEN)) {
            F.Melde(Ort, "unknown word-class letter \"" + S.Wortart + "\" (v s a d p x)");
            return false;
        }
    }
    return PruefeText(Ort, "the headword", S.Vokabel, BREITE_VOKABEL, F);
}

bool NurZiffern(const std::string& S) {
    return !S.empty() && S.size() <= 6 && std::all_of(S.begin(), S.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The reader of one vocabulary file: one handler per kind of line.
class TVokabelleser {
public:
    TVokabelleser(TVokabelquellen& Q, TFehlerliste& F) : Q(Q), F(F) {}

    void Zeile(const TZeile& Z) {
        if (Z.Schluessel == "vokabel") return Beginne(Z);
        if (!E) return F.Melde(Z.Ort, "line outside an entry; an entry starts with \"vokabel:\"");
        if (NurZiffern(Z.Schluessel)) return Bedeutung(Z);
        for (const TSprache& S : SPRACHEN) {
            if (Z.Schluessel == S.Schluessel) {
                if (PruefeText(Z.Ort, "the aid", Z.Wert, 0, F)) E->Merkhilfen.push_back({Z.Wert, S.Code});
                return;
            }
        }
        using TBehandlung = void (TVokabelleser::*)(const TZeile&);
        static const std::pair<const char*, TBehandlung> ZEILENARTEN[] = {
            {"art", &TVokabelleser::Art},           {"formen", &TVokabelleser::Formen},
            {"merkmale", &TVokabelleser::Merkmale}, {"siehe", &TVokabelleser::Siehe},
            {"stamm", &TVokabelleser::Stamm},
        };
        for (const auto& [Name, Behandlung] : ZEILENARTEN) {
            if (Z.Schluessel == Name) return (this->*Behandlung)(Z);
        }
        F.Melde(Z.Ort, "unknown line \"" + Z.Schluessel + ":\"");
    }

    void Schliesse() {
        if (!E) return;
        if (!E->HatArt) F.Melde(E->Ort, "the entry \"" + E->Vokabel + "\" has no \"art:\" line");
        // The store numbers a group that follows a gap as group 1.
        std::set<std::int32_t> Gruppen;
        for (const TQuellBedeutung& B : E->Bedeutungen)
            Gruppen.insert(B.Gruppe);
        for (const TQuellBedeutung& B : E->Bedeutungen) {
            if (B.Gruppe > 1 && !Gruppen.count(B.Gruppe - 1)) {
                F.Melde(B.Ort, "meaning group " + std::to_string(B.Gruppe) + " without group " +
                                   std::to_string(B.Gruppe - 1) + " in the entry \"" + E->Vokabel + "\"");
                Gruppen.insert(B.Gruppe - 1); // reported once
            }
        }
        E = nullptr;
    }

private:
    TVokabelquellen& Q;
    TFehlerliste& F;
    TQuellEintrag* E = nullptr;

    void Beginne(const TZeile& Z) {
        Schliesse();
        Q.Eintraege.push_back(std::make_unique<TQuellEintrag>());
        E = Q.Eintraege.back().get();
        E->Ort = Z.Ort;
        E->Vokabel = Z.Wert;
        PruefeText(Z.Ort, "the headword", Z.Wert, BREITE_VOKABEL, F);
    }

    bool Einmal(const TZeile& Z, bool& Gesehen) {
        if (Gesehen) F.Melde(Z.Ort, "a second \"" + Z.Schluessel + ":\" line in the entry \"" + E->Vokabel + "\"");
        const bool Erstes = !Gesehen;
        Gesehen = true;
        return Erstes;
    }

    void Art(const TZeile& Z) {
        if (!Einmal(Z, E->HatArt)) return;
        const std::vector<std::string> Buchstaben = GetrimmteTeile(Z.Wert, ' ');
        if (Buchstaben.size() != 2) {
            return F.Melde(Z.Ort, "\"art:\" needs a word-class letter and a class letter, found \"" + Z.Wert + "\"");
        }
        if (!EinesVon(Buchstaben[0], WORTARTEN)) {
            F.Melde(Z.Ort, "unknown word-class letter \"" + Buchstaben[0] + "\" (v s a d p x)");
        }
        if (Buchstaben[1] != "-" && !EinesVon(Buchstaben[1], KLASSEN)) {
            F.Melde(Z.Ort, "unknown class letter \"" + Buchstaben[1] + "\" (a e i o u k g -)");
        }
        E->ArtZeile = Z.Ort.Zeile;
        E->Wortart = Buchstaben[0];
        E->KonjDekl = Buchstaben[1] == "-" ? "" : Buchstaben[1];
    }

    void Formen(const TZeile& Z) {
        if (!Einmal(Z, E->HatFormen)) return;
        E->FormenZeile = Z.Ort.Zeile;
        const std::vector<std::string> Stuecke = GetrimmteTeile(Z.Wert, '|');
        if (Stuecke.size() > 3) return F.Melde(Z.Ort, "more than three forms");
        for (std::size_t i = 0; i < Stuecke.size(); ++i) {
            const std::string Form = Stuecke[i] == "-" ? "" : Stuecke[i];
            if (PruefeText(Z.Ort, "form " + std::to_string(i + 1), Form, BREITE_FORM, F, true)) E->Formen[i] = Form;
        }
    }

    void Merkmale(const TZeile& Z) {
        for (const std::string& Name : GetrimmteTeile(Z.Wert, ' ')) {
            if (Name.empty()) continue;
            const auto M = std::find_if(std::begin(MERKMALE), std::end(MERKMALE),
                                        [&](const TMerkmal& K) { return Name == K.Name; });
            if (M == std::end(MERKMALE)) {
                F.Melde(Z.Ort, "unknown flag \"" + Name +
                                   "\" (deponens semideponens pluraletantum singularetantum ohnepassiv)");
            } else {
                E->Attribute |= M->Bit;
            }
        }
    }

    void Bedeutung(const TZeile& Z) {
        const std::int32_t Gruppe = std::stoi(Z.Schluessel);
        if (Gruppe < 1) return F.Melde(Z.Ort, "meaning group 0; groups count from 1");
        const std::vector<std::string> Stuecke = GetrimmteTeile(Z.Wert, '|');
        if (Stuecke.size() > 2) return F.Melde(Z.Ort, "a meaning takes at most one \"|\" before its note");
        const std::string Zusatz = Stuecke.size() > 1 ? Stuecke[1] : "";
        const bool Gut = PruefeText(Z.Ort, "the meaning", Stuecke[0], 0, F);
        if (PruefeText(Z.Ort, "the note", Zusatz, 0, F, true) && Gut) {
            E->Bedeutungen.push_back({Z.Ort, Gruppe, Stuecke[0], Zusatz});
        }
    }

    void Siehe(const TZeile& Z) {
        TStichwort S;
        if (LeseStichwort(Z.Ort, Z.Wert, S, F)) E->Verweise.push_back(S);
    }

    void Stamm(const TZeile& Z) {
        for (const std::string& S : GetrimmteTeile(Z.Wert, '|')) {
            if (PruefeText(Z.Ort, "the stem", S, 0, F)) E->Staemme.push_back(S);
        }
    }
};

std::string LeseDatei(const std::filesystem::path& Pfad, bool& Gelesen) {
    std::ifstream Ein(Pfad, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Ein.rdbuf();
    Gelesen = Ein.good() || Ein.eof();
    return Inhalt.str();
}

// The *.txt files of a folder, sorted by name; none when it does not exist.
// A folder or entry that cannot be read is an error of the sources.
std::vector<std::filesystem::path> Quelldateien(const std::string& Ordner, TFehlerliste& F) {
    std::vector<std::filesystem::path> Dateien;
    std::error_code Fehler;
    if (Ordner.empty() || !std::filesystem::is_directory(Ordner, Fehler)) return Dateien;
    for (std::filesystem::directory_iterator It(Ordner, Fehler), Ende; !Fehler && It != Ende; It.increment(Fehler)) {
        if (It->path().extension() != ".txt") continue;
        std::error_code Art;
        const bool Ordnereintrag = It->is_directory(Art);
        if (Art)
            F.Melde({It->path().string(), 0}, "cannot be read (" + Art.message() + ")");
        else if (!Ordnereintrag)
            Dateien.push_back(It->path());
    }
    if (Fehler) F.Melde({Ordner, 0}, "the folder cannot be read (" + Fehler.message() + ")");
    std::sort(Dateien.begin(), Dateien.end());
    return Dateien;
}

} // namespace

bool Beschreibung(const std::string& Text, std::int32_t& Ergebnis, bool& NenntGenus, std::string& Fehler) {
    Ergebnis = 0;
    NenntGenus = false;
    std::int32_t Belegt = 0;
    std::int32_t Kasus = 0;
    std::int32_t Numerus = 0;
    bool Woerter = false;
    for (const std::string& Wort : GetrimmteTeile(Text, ' ')) {
        if (Wort.empty()) continue;
        Woerter = true;
        const auto W = std::find_if(std::begin(BESCHREIBUNGSWOERTER), std::end(BESCHREIBUNGSWOERTER),
                                    [&](const TBeschreibungswort& K) { return Wort == K.Wort; });
        if (W == std::end(BESCHREIBUNGSWOERTER)) {
            Fehler = "unknown word \"" + Wort + "\" in the description \"" + Text + "\"";
            return false;
        }
        if ((Belegt & W->Maske) != 0) {
            Fehler = "\"" + Wort + "\" fills a field that another word of \"" + Text + "\" has filled";
            return false;
        }
        Belegt |= W->Maske;
        switch (W->Art) {
        case TWortArt::FELD:
            Ergebnis |= W->Bits;
            break;
        case TWortArt::KASUS:
            Kasus = W->Bits;
            break;
        case TWortArt::NUMERUS:
            Numerus = W->Bits;
            break;
        }
    }
    NenntGenus = (Belegt & M_GENUS) != 0;
    if (!Woerter) {
        Fehler = "an empty description";
        return false;
    }
    if (((Belegt & M_KASUS) != 0) != ((Belegt & M_NUMERUS) != 0)) {
        Fehler = "the description \"" + Text + "\" needs both a case (Nom Gen Dat Akk Abl) and Sg or Pl";
        return false;
    }
    if (Kasus != 0) Ergebnis |= KasusNumerus(Kasus + Numerus);
    return true;
}

std::string Merkmalnamen(std::int32_t Attribute) {
    std::string Namen;
    for (const TMerkmal& M : MERKMALE) {
        if ((Attribute & M.Bit) == 0) continue;
        if (!Namen.empty()) Namen += ' ';
        Namen += M.Name;
    }
    return Namen;
}

void LeseVokabeltext(const std::string& Datei, const std::string& Inhalt, TVokabelquellen& Q, TFehlerliste& F) {
    TVokabelleser Leser(Q, F);
    FuerJedeZeile(Datei, Inhalt, F, [&](const TZeile& Z) { Leser.Zeile(Z); });
    Leser.Schliesse();
}

void LeseSonderformtext(const std::string& Datei, const std::string& Inhalt, TVokabelquellen& Q, TFehlerliste& F) {
    enum { VOR_DEM_ERSTEN, GUT, FEHLERHAFT } Block = VOR_DEM_ERSTEN;
    TStichwort Eintrag;
    FuerJedeZeile(Datei, Inhalt, F, [&](const TZeile& Z) {
        if (Z.Schluessel == "vokabel") {
            Block = LeseStichwort(Z.Ort, Z.Wert, Eintrag, F) ? GUT : FEHLERHAFT;
            return;
        }
        if (Block == FEHLERHAFT) return; // reported at its "vokabel:" line
        if (Block == VOR_DEM_ERSTEN) {
            return F.Melde(Z.Ort, "special form outside a block; a block starts with \"vokabel:\"");
        }
        if (!PruefeText(Z.Ort, "the special form", Z.Schluessel, BREITE_SONDERFORM, F)) return;
        for (const std::string& Teil : GetrimmteTeile(Z.Wert, ',')) {
            auto S = std::make_unique<TQuellSonderform>();
            S->Ort = Z.Ort;
            S->Eintrag = Eintrag;
            S->Form = Z.Schluessel;
            S->Beschreibung = Teil;
            std::string Fehler;
            if (!Beschreibung(Teil, S->FormID, S->NenntGenus, Fehler)) {
                F.Melde(Z.Ort, Fehler);
                continue;
            }
            Q.Sonderformen.push_back(std::move(S));
        }
    });
}

void LeseOrdner(const std::string& Vokabularordner, const std::string& Sonderformordner, TVokabelquellen& Q,
                TFehlerliste& F) {
    using TLeser = void (*)(const std::string&, const std::string&, TVokabelquellen&, TFehlerliste&);
    const std::pair<const std::string*, TLeser> ORDNER[] = {{&Vokabularordner, &LeseVokabeltext},
                                                            {&Sonderformordner, &LeseSonderformtext}};
    for (const auto& [Ordner, Leser] : ORDNER) {
        for (const std::filesystem::path& Pfad : Quelldateien(*Ordner, F)) {
            bool Gelesen = false;
            const std::string Inhalt = LeseDatei(Pfad, Gelesen);
            if (!Gelesen) {
                F.Melde({Pfad.string(), 0}, "cannot be read");
                continue;
            }
            Leser(Pfad.string(), Inhalt, Q, F);
        }
    }
}

} // namespace Vokabelbau
