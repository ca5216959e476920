#include "platform/AdsTabelle.h"

#include "platform/Kleinschreibung.h"
#include "platform/Tabellenverschluesselung.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <sys/stat.h>
#include <tuple>
#include <unordered_map>

namespace {

// The one table inside every table file.
constexpr const char* TABELLE = "daten";
constexpr std::size_t SCOPE_HOECHSTLAENGE = 4082;
constexpr char SQLITE_KOPF[] = "SQLite format 3";

// ---------------------------------------------------------------------------
// Values and their order (as SQLite orders them: NULL < numbers < text < blob).

struct TWert {
    enum TTyp : unsigned char { LEER, GANZ, REELL, TEXT, BLOB } Typ = LEER;
    std::int64_t Ganz = 0;
    double Reell = 0;
    std::string Text; // text and blob bytes
};

int Klasse(const TWert& W) {
    switch (W.Typ) {
    case TWert::LEER: return 0;
    case TWert::GANZ:
    case TWert::REELL: return 1;
    case TWert::TEXT: return 2;
    case TWert::BLOB: return 3;
    }
    return 0;
}

enum class TKollation { BINAER, NOCASE, RTRIM };

unsigned char Falte(unsigned char c) {
    return static_cast<unsigned char>(KleinAZ(static_cast<char>(c)));
}

int VergleicheText(const std::string& A, const std::string& B, TKollation K) {
    std::size_t la = A.size(), lb = B.size();
    if (K == TKollation::RTRIM) {
        while (la > 0 && A[la - 1] == ' ') --la;
        while (lb > 0 && B[lb - 1] == ' ') --lb;
    }
    const std::size_t n = std::min(la, lb);
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char a = static_cast<unsigned char>(A[i]);
        unsigned char b = static_cast<unsigned char>(B[i]);
        if (K == TKollation::NOCASE) {
            a = Falte(a);
            b = Falte(b);
        }
        if (a != b) return a < b ? -1 : 1;
    }
    return la == lb ? 0 : (la < lb ? -1 : 1);
}

// A text in the form in which byte-wise comparison equals comparison by the
// collation: A-Z folded for NOCASE, trailing blanks removed for RTRIM.
TWert Normalform(TWert W, TKollation K) {
    if (W.Typ != TWert::TEXT) return W;
    if (K == TKollation::NOCASE) {
        for (char& c : W.Text) c = static_cast<char>(Falte(static_cast<unsigned char>(c)));
    } else if (K == TKollation::RTRIM) {
        W.Text.erase(W.Text.find_last_not_of(' ') + 1);
    }
    return W;
}

// A text that is equal for two values exactly when they compare equal
// (numbers by value, texts and blobs by their bytes).
std::string Kanon(const TWert& W) {
    auto MitZahl = [](char Art, const void* Bytes) { return Art + std::string(static_cast<const char*>(Bytes), 8); };
    switch (W.Typ) {
    case TWert::GANZ: return MitZahl('i', &W.Ganz);
    case TWert::REELL: {
        if (W.Reell >= -9.2e18 && W.Reell <= 9.2e18 && W.Reell == std::trunc(W.Reell)) {
            const auto G = static_cast<std::int64_t>(W.Reell);
            return MitZahl('i', &G);
        }
        return MitZahl('r', &W.Reell);
    }
    case TWert::TEXT: return 't' + W.Text;
    case TWert::BLOB: return 'b' + W.Text;
    case TWert::LEER: break;
    }
    return "n";
}

int VergleicheZahl(const TWert& A, const TWert& B) {
    if (A.Typ == TWert::GANZ && B.Typ == TWert::GANZ) {
        return A.Ganz == B.Ganz ? 0 : (A.Ganz < B.Ganz ? -1 : 1);
    }
    const double a = A.Typ == TWert::GANZ ? static_cast<double>(A.Ganz) : A.Reell;
    const double b = B.Typ == TWert::GANZ ? static_cast<double>(B.Ganz) : B.Reell;
    return a == b ? 0 : (a < b ? -1 : 1);
}

int Vergleiche(const TWert& A, const TWert& B, TKollation K) {
    const int ka = Klasse(A), kb = Klasse(B);
    if (ka != kb) return ka < kb ? -1 : 1;
    switch (ka) {
    case 1: return VergleicheZahl(A, B);
    case 2: return VergleicheText(A.Text, B.Text, K);
    case 3: return VergleicheText(A.Text, B.Text, TKollation::BINAER);
    default: return 0;
    }
}

// Column affinity from the declared type, by SQLite's rules.
enum class TAffinitaet { GANZ, TEXT, KEINE, REELL, NUMERISCH };

TAffinitaet AffinitaetAus(const char* Typ) {
    std::string T;
    for (const char* p = Typ ? Typ : ""; *p; ++p) T += static_cast<char>(Falte(static_cast<unsigned char>(*p)));
    auto Hat = [&](const char* Teil) { return T.find(Teil) != std::string::npos; };
    if (Hat("int")) return TAffinitaet::GANZ;
    if (Hat("char") || Hat("clob") || Hat("text")) return TAffinitaet::TEXT;
    if (T.empty() || Hat("blob")) return TAffinitaet::KEINE;
    if (Hat("real") || Hat("floa") || Hat("doub")) return TAffinitaet::REELL;
    return TAffinitaet::NUMERISCH;
}

bool IstZahlenspalte(TAffinitaet A) {
    return A == TAffinitaet::GANZ || A == TAffinitaet::REELL || A == TAffinitaet::NUMERISCH;
}

// A text that reads wholly as a number (blanks around it allowed).
bool AlsZahl(const std::string& S, TWert& Zahl) {
    std::size_t a = 0, e = S.size();
    while (a < e && S[a] == ' ') ++a;
    while (e > a && S[e - 1] == ' ') --e;
    if (a == e) return false;
    const std::string Kern = S.substr(a, e - a);
    errno = 0;
    char* Ende = nullptr;
    const long long G = std::strtoll(Kern.c_str(), &Ende, 10);
    if (*Ende == '\0' && errno == 0) {
        Zahl.Typ = TWert::GANZ;
        Zahl.Ganz = G;
        return true;
    }
    errno = 0;
    const double R = std::strtod(Kern.c_str(), &Ende);
    if (*Ende == '\0' && errno == 0 && std::isfinite(R) &&
        Kern.find_first_not_of("0123456789+-.eE") == std::string::npos) {
        Zahl.Typ = TWert::REELL;
        Zahl.Reell = R;
        return true;
    }
    return false;
}

std::string ZahlAlsText(const TWert& W) {
    if (W.Typ == TWert::GANZ) return std::to_string(W.Ganz);
    char Puffer[32];
    std::snprintf(Puffer, sizeof Puffer, "%.15g", W.Reell);
    return Puffer;
}

// A key value converted to the affinity of its column, as SQLite compares.
TWert Schluessel(const TSchluesselwert& Wert, TAffinitaet A) {
    TWert W;
    if (const auto* G = std::get_if<std::int64_t>(&Wert)) {
        W.Typ = TWert::GANZ;
        W.Ganz = *G;
        if (A == TAffinitaet::TEXT) {
            W.Text = ZahlAlsText(W);
            W.Typ = TWert::TEXT;
        }
        return W;
    }
    W.Typ = TWert::TEXT;
    W.Text = std::get<std::string>(Wert);
    if (IstZahlenspalte(A)) AlsZahl(W.Text, W);
    return W;
}

bool GleichOhneFall(const std::string& A, const std::string& B) {
    return VergleicheText(A, B, TKollation::NOCASE) == 0;
}

// ---------------------------------------------------------------------------
// SQLite handles.

struct TDbSchliesser {
    void operator()(sqlite3* Db) const { sqlite3_close_v2(Db); }
};
using TDb = std::unique_ptr<sqlite3, TDbSchliesser>;

struct TStmtSchliesser {
    void operator()(sqlite3_stmt* S) const { sqlite3_finalize(S); }
};
using TStmt = std::unique_ptr<sqlite3_stmt, TStmtSchliesser>;

// Thrown while reading a database; turned into the component's message.
struct TLesefehler {
    std::string Text;
};

TStmt Bereite(sqlite3* Db, const char* Sql) {
    sqlite3_stmt* S = nullptr;
    if (sqlite3_prepare_v2(Db, Sql, -1, &S, nullptr) != SQLITE_OK) {
        sqlite3_finalize(S);
        throw TLesefehler{sqlite3_errmsg(Db)};
    }
    return TStmt(S);
}

bool Schritt(sqlite3* Db, sqlite3_stmt* S) {
    const int R = sqlite3_step(S);
    if (R == SQLITE_ROW) return true;
    if (R == SQLITE_DONE) return false;
    throw TLesefehler{sqlite3_errmsg(Db)};
}

std::string SpaltenText(sqlite3_stmt* S, int i) {
    const unsigned char* T = sqlite3_column_text(S, i);
    return T ? std::string(reinterpret_cast<const char*>(T), static_cast<std::size_t>(sqlite3_column_bytes(S, i)))
             : std::string();
}

void Absichern(sqlite3* Db) {
    sqlite3_db_config(Db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(Db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(Db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(Db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

std::vector<unsigned char> LiesDatei(const std::string& Pfad, bool& Gefunden) {
    std::ifstream Ein(Pfad, std::ios::binary);
    Gefunden = static_cast<bool>(Ein);
    if (!Gefunden) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(Ein), std::istreambuf_iterator<char>());
}

bool IstOrdner(const std::string& Pfad) {
    struct stat Info {};
    return ::stat(Pfad.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

bool BeginntWieSqlite(const std::vector<unsigned char>& Bytes) {
    return Bytes.size() >= sizeof SQLITE_KOPF &&
           std::memcmp(Bytes.data(), SQLITE_KOPF, sizeof SQLITE_KOPF) == 0;
}

[[noreturn]] void Fehler(const TAdsTable& T, const std::string& Text) {
    throw EADSDatabaseError(T.Name + ": " + Text);
}

} // namespace

// ---------------------------------------------------------------------------
// Connection.

void TAdsConnection::SetIsConnected(bool Wert) {
    if (Wert && !IstOrdner(ConnectPath)) {
        throw EADSDatabaseError("The data folder was not found: \"" + ConnectPath + "\"");
    }
    Verbunden = Wert;
}

// ---------------------------------------------------------------------------
// Table.

struct TAdsTable::TDaten {
    struct TSegment {
        int Spalte = 0;
        TKollation Kollation = TKollation::BINAER;
        bool Absteigend = false;
        TAffinitaet Affinitaet = TAffinitaet::KEINE;
    };
    struct TIndex {
        std::string Name;
        std::vector<TSegment> Segmente;
        std::vector<std::uint32_t> Reihen; // row numbers in key order
        std::vector<std::uint32_t> Platz;  // row number -> place in Reihen
        std::vector<TWert> Kopf;           // first key field in normal form, by place
        // The places [Anfang, Ende) of each value of the first key field, by
        // its canonical text (see Kanon).
        std::unordered_map<std::string, std::pair<std::uint32_t, std::uint32_t>> Gruppen;
    };

    bool Offen = false;
    bool Gesperrt = false;              // encrypted, password not yet given
    std::string Abgewiesen;             // why the password given did not open it
    std::vector<unsigned char> Versiegelt; // the sealed file until then

    std::vector<std::string> Spalten;
    std::vector<TAffinitaet> Affinitaeten;
    std::vector<TWert> Werte; // row-major
    std::size_t Zeilen = 0;
    std::vector<TIndex> Indizes;

    // Cursor: the view is the current index (or the stored order) between
    // Anfang and Ende; Platz is the current place in it.
    const TIndex* Index = nullptr;
    std::string IndexName;
    std::size_t Anfang = 0, Ende = 0, Platz = 0;
    bool AmEnde = true;
    bool Eingeschraenkt = false;
    std::string ScopeBeginn, ScopeSchluss;

    std::size_t ReiheAn(std::size_t P) const { return Index ? Index->Reihen[P] : P; }
    std::size_t PlatzVon(std::size_t Reihe) const { return Index ? Index->Platz[Reihe] : Reihe; }
    bool HatZeile() const { return Platz >= Anfang && Platz < Ende; }
    const TWert& Wert(std::size_t Reihe, int Spalte) const {
        return Werte[Reihe * Spalten.size() + static_cast<std::size_t>(Spalte)];
    }

    void Leeren() { *this = TDaten(); }

    void Laden(sqlite3* Db);
    void LadeIndizes(sqlite3* Db);

    // Compares the key at place P of the index with S on the first S.size()
    // segments; S[0] is in the first segment's normal form (see Normalform).
    int VergleicheAn(std::size_t P, const TIndex& I, std::span<const TWert> S) const {
        for (std::size_t k = 0; k < S.size(); ++k) {
            const TSegment& G = I.Segmente[k];
            int c = k == 0 ? Vergleiche(I.Kopf[P], S[0], TKollation::BINAER)
                           : Vergleiche(Wert(I.Reihen[P], G.Spalte), S[k], G.Kollation);
            if (G.Absteigend) c = -c;
            if (c != 0) return c;
        }
        return 0;
    }
    // The first place in [Von, Bis) whose key is not below S (Dahinter:
    // not below or equal to S).
    std::size_t Grenze(const TIndex& I, std::span<const TWert> S, std::size_t Von, std::size_t Bis,
                       bool Dahinter) const {
        while (Von < Bis) {
            const std::size_t Mitte = Von + (Bis - Von) / 2;
            const int c = VergleicheAn(Mitte, I, S);
            if (Dahinter ? c <= 0 : c < 0) Von = Mitte + 1;
            else Bis = Mitte;
        }
        return Von;
    }

    // Sets the view to the whole table in the order of index Neu (nullptr:
    // the stored order), keeping the current row.
    void Sicht(const TIndex* Neu) {
        const bool Zeile = HatZeile();
        const std::size_t Reihe = Zeile ? ReiheAn(Platz) : 0;
        Index = Neu;
        Anfang = 0;
        Ende = Zeilen;
        Eingeschraenkt = false;
        Platz = Zeile ? PlatzVon(Reihe) : 0;
        AmEnde = Zeilen == 0;
    }

    void PruefeLesbar(const TAdsTable& T) const {
        if (!Offen) Fehler(T, "the table " + (T.TableName.empty() ? std::string("(no name)") : T.TableName) + " is not open");
        if (Gesperrt && !Abgewiesen.empty())
            Fehler(T, "the table " + T.TableName + " is encrypted and the password given did not open it (" +
                          Abgewiesen + ")");
        if (Gesperrt) Fehler(T, "the table " + T.TableName + " is encrypted; no password given");
    }

    // Reads the whole table and its indexes, then stands on the first row.
    void LadeAus(const TAdsTable& T, sqlite3* Db) {
        try {
            Laden(Db);
        } catch (const TLesefehler& F) {
            Leeren();
            Fehler(T, "the file " + T.TableName + " is not a readable table (" + F.Text + ")");
        }
        Offen = true;
        Sicht(nullptr);
    }

    // The value of a column of the current row; nullptr when there is no row.
    const TWert* Feld(const TAdsTable& T, int Position) const {
        PruefeLesbar(T);
        if (Position < 0 || static_cast<std::size_t>(Position) >= Spalten.size()) {
            Fehler(T, "column " + std::to_string(Position) + " does not exist in " + T.TableName + " (it has " +
                          std::to_string(Spalten.size()) + " columns)");
        }
        if (!HatZeile()) return nullptr;
        return &Wert(ReiheAn(Platz), Position);
    }
};

void TAdsTable::TDaten::Laden(sqlite3* Db) {
    Absichern(Db);
    {
        TStmt Art = Bereite(Db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1");
        sqlite3_bind_text(Art.get(), 1, TABELLE, -1, SQLITE_STATIC);
        if (!Schritt(Db, Art.get())) throw TLesefehler{"it holds no table \"daten\""};
        std::string Sql = SpaltenText(Art.get(), 0);
        if (GleichOhneFall(Sql.substr(0, 14), "CREATE VIRTUAL")) throw TLesefehler{"its table \"daten\" is virtual"};
    }
    TStmt Alle = Bereite(Db, "SELECT * FROM daten ORDER BY _rowid_");
    const int n = sqlite3_column_count(Alle.get());
    for (int i = 0; i < n; ++i) {
        Spalten.emplace_back(sqlite3_column_name(Alle.get(), i));
        Affinitaeten.push_back(AffinitaetAus(sqlite3_column_decltype(Alle.get(), i)));
    }
    while (Schritt(Db, Alle.get())) {
        for (int i = 0; i < n; ++i) {
            TWert W;
            switch (sqlite3_column_type(Alle.get(), i)) {
            case SQLITE_INTEGER:
                W.Typ = TWert::GANZ;
                W.Ganz = sqlite3_column_int64(Alle.get(), i);
                break;
            case SQLITE_FLOAT:
                W.Typ = TWert::REELL;
                W.Reell = sqlite3_column_double(Alle.get(), i);
                break;
            case SQLITE_TEXT:
                W.Typ = TWert::TEXT;
                W.Text = SpaltenText(Alle.get(), i);
                break;
            case SQLITE_BLOB: {
                W.Typ = TWert::BLOB;
                const auto* B = static_cast<const char*>(sqlite3_column_blob(Alle.get(), i));
                W.Text.assign(B ? B : "", static_cast<std::size_t>(sqlite3_column_bytes(Alle.get(), i)));
                break;
            }
            default: break;
            }
            Werte.push_back(std::move(W));
        }
        ++Zeilen;
        if (Zeilen > std::numeric_limits<std::uint32_t>::max()) throw TLesefehler{"it holds too many rows"};
    }
    LadeIndizes(Db);
}

void TAdsTable::TDaten::LadeIndizes(sqlite3* Db) {
    TStmt Liste = Bereite(Db, "SELECT name, partial FROM pragma_index_list(?1) ORDER BY seq");
    sqlite3_bind_text(Liste.get(), 1, TABELLE, -1, SQLITE_STATIC);
    TStmt Felder = Bereite(Db, "SELECT cid, \"desc\", coll FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno");
    while (Schritt(Db, Liste.get())) {
        TIndex I;
        I.Name = SpaltenText(Liste.get(), 0);
        if (sqlite3_column_int(Liste.get(), 1) != 0) throw TLesefehler{"its index \"" + I.Name + "\" is partial"};
        sqlite3_reset(Felder.get());
        sqlite3_bind_text(Felder.get(), 1, I.Name.c_str(), -1, SQLITE_TRANSIENT);
        while (Schritt(Db, Felder.get())) {
            TSegment G;
            G.Spalte = sqlite3_column_int(Felder.get(), 0);
            if (G.Spalte < 0 || static_cast<std::size_t>(G.Spalte) >= Spalten.size()) {
                throw TLesefehler{"its index \"" + I.Name + "\" is built on an expression"};
            }
            G.Absteigend = sqlite3_column_int(Felder.get(), 1) != 0;
            const std::string Kollation = SpaltenText(Felder.get(), 2);
            if (GleichOhneFall(Kollation, "BINARY")) G.Kollation = TKollation::BINAER;
            else if (GleichOhneFall(Kollation, "NOCASE")) G.Kollation = TKollation::NOCASE;
            else if (GleichOhneFall(Kollation, "RTRIM")) G.Kollation = TKollation::RTRIM;
            else throw TLesefehler{"its index \"" + I.Name + "\" has the unknown collation " + Kollation};
            G.Affinitaet = Affinitaeten[static_cast<std::size_t>(G.Spalte)];
            I.Segmente.push_back(G);
        }
        if (I.Segmente.empty()) throw TLesefehler{"its index \"" + I.Name + "\" has no columns"};
        I.Reihen.resize(Zeilen);
        for (std::size_t r = 0; r < Zeilen; ++r) I.Reihen[r] = static_cast<std::uint32_t>(r);
        std::stable_sort(I.Reihen.begin(), I.Reihen.end(), [&](std::uint32_t a, std::uint32_t b) {
            for (const TSegment& G : I.Segmente) {
                int c = Vergleiche(Wert(a, G.Spalte), Wert(b, G.Spalte), G.Kollation);
                if (G.Absteigend) c = -c;
                if (c != 0) return c < 0;
            }
            return false;
        });
        I.Platz.resize(Zeilen);
        for (std::size_t p = 0; p < Zeilen; ++p) I.Platz[I.Reihen[p]] = static_cast<std::uint32_t>(p);
        I.Kopf.reserve(Zeilen);
        for (std::uint32_t R : I.Reihen) I.Kopf.push_back(Normalform(Wert(R, I.Segmente[0].Spalte), I.Segmente[0].Kollation));
        std::string Vorher;
        for (std::size_t p = 0; p < Zeilen; ++p) {
            std::string K = Kanon(I.Kopf[p]);
            if (p > 0 && K == Vorher) {
                ++I.Gruppen[K].second;
            } else {
                I.Gruppen.try_emplace(K, static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(p + 1));
            }
            Vorher = std::move(K);
        }
        Indizes.push_back(std::move(I));
    }
}

TAdsTable::TAdsTable(std::string Name, TAdsConnection* Verbindung)
    : Name(std::move(Name)), Verbindung(Verbindung), D(std::make_unique<TDaten>()) {}

TAdsTable::~TAdsTable() = default;

bool TAdsTable::Active() const { return D->Offen; }

bool TAdsTable::Gesperrt() const { return D->Offen && D->Gesperrt; }

void TAdsTable::Open() {
    if (D->Offen) return;
    if (!Verbindung || !Verbindung->IsConnected()) Fehler(*this, "the connection to the data folder is not established");
    std::string Pfad = Verbindung->ConnectPath;
    if (!Pfad.empty() && Pfad.back() != '/') Pfad += '/';
    Pfad += TableName;
    bool Gefunden = false;
    std::vector<unsigned char> Bytes = LiesDatei(Pfad, Gefunden);
    if (!Gefunden) Fehler(*this, "the table file was not found: \"" + Pfad + "\"");
    if (Tabellenverschluesselung::IstVerschluesselt(Bytes)) {
        D->Leeren();
        D->Offen = true;
        D->Gesperrt = true;
        D->Versiegelt = std::move(Bytes);
        return;
    }
    if (!BeginntWieSqlite(Bytes)) Fehler(*this, "the file " + TableName + " is not a table of this program (unknown format)");
    sqlite3* Roh = nullptr;
    const int R = sqlite3_open_v2(Pfad.c_str(), &Roh, SQLITE_OPEN_READONLY, nullptr);
    TDb Db(Roh);
    if (R != SQLITE_OK) {
        Fehler(*this, "the file " + TableName + " could not be opened (" + (Roh ? sqlite3_errmsg(Roh) : "out of memory") + ")");
    }
    D->LadeAus(*this, Db.get());
}

void TAdsTable::Close() { D->Leeren(); }

void TAdsTable::AdsEnableEncryption(const std::string& Passwort) {
    if (!D->Offen) Fehler(*this, "the table " + TableName + " is not open");
    if (!D->Gesperrt) return;
    std::vector<unsigned char> Abbild;
    try {
        Abbild = Tabellenverschluesselung::Entschluesseln(D->Versiegelt, Passwort);
    } catch (const std::runtime_error& F) {
        D->Abgewiesen = F.what();
        Fehler(*this, "the table " + TableName + " could not be decrypted: " + F.what());
    }
    if (Abbild.size() >= 20 && BeginntWieSqlite(Abbild)) {
        Abbild[18] = 1; // read the image as a rollback-journal database
        Abbild[19] = 1;
    } else {
        D->Abgewiesen = "the decrypted content is no database";
        Fehler(*this, "the file " + TableName + " is not a readable table (" + D->Abgewiesen + ")");
    }
    sqlite3* Roh = nullptr;
    sqlite3_open_v2(":memory:", &Roh, SQLITE_OPEN_READWRITE, nullptr);
    TDb Db(Roh);
    auto* Puffer = static_cast<unsigned char*>(Roh ? sqlite3_malloc64(Abbild.size()) : nullptr);
    if (!Puffer) Fehler(*this, "out of memory while opening " + TableName);
    std::memcpy(Puffer, Abbild.data(), Abbild.size());
    const int R = sqlite3_deserialize(Roh, "main", Puffer, static_cast<sqlite3_int64>(Abbild.size()),
                                      static_cast<sqlite3_int64>(Abbild.size()),
                                      SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (R != SQLITE_OK) Fehler(*this, "the file " + TableName + " is not a readable table (" + sqlite3_errmsg(Roh) + ")");
    D->Offen = false;
    D->Gesperrt = false;
    D->Versiegelt.clear();
    D->LadeAus(*this, Db.get());
}

void TAdsTable::SetIndexName(const std::string& Neu) {
    D->PruefeLesbar(*this);
    const TDaten::TIndex* Gefunden = nullptr;
    if (D->Index && D->Index->Name == Neu) {
        Gefunden = D->Index;
    } else if (!Neu.empty()) {
        for (const auto& I : D->Indizes) {
            if (GleichOhneFall(I.Name, Neu)) Gefunden = &I;
        }
        if (!Gefunden) Fehler(*this, "the index \"" + Neu + "\" does not exist in " + TableName);
    }
    if (Gefunden != D->Index) D->IndexName = Gefunden ? Gefunden->Name : std::string();
    D->Sicht(Gefunden);
}

const std::string& TAdsTable::IndexName() const { return D->IndexName; }

void TAdsTable::SetScopeBegin(const std::string& Schluessel) {
    D->PruefeLesbar(*this);
    if (Schluessel.size() > SCOPE_HOECHSTLAENGE) Fehler(*this, "Scope text length exceeded " + std::to_string(SCOPE_HOECHSTLAENGE));
    D->ScopeBeginn = Schluessel;
}

void TAdsTable::SetScopeEnd(const std::string& Schluessel) {
    D->PruefeLesbar(*this);
    if (Schluessel.size() > SCOPE_HOECHSTLAENGE) Fehler(*this, "Scope text length exceeded " + std::to_string(SCOPE_HOECHSTLAENGE));
    D->ScopeSchluss = Schluessel;
}

void TAdsTable::SetScoped(bool Wert) {
    D->PruefeLesbar(*this);
    if (!Wert) {
        if (D->Eingeschraenkt) D->Sicht(D->Index);
        return;
    }
    if (D->Eingeschraenkt) return;
    if (!D->Index) Fehler(*this, "Cannot activate scope when there is no active index.");
    const auto& I = *D->Index;
    const auto& G = I.Segmente.front();
    const TWert Von = Normalform(Schluessel(D->ScopeBeginn, G.Affinitaet), G.Kollation);
    std::size_t Anfang = 0, Ende = 0;
    if (D->ScopeSchluss == D->ScopeBeginn) {
        const auto Gruppe = I.Gruppen.find(Kanon(Von));
        if (Gruppe != I.Gruppen.end()) std::tie(Anfang, Ende) = Gruppe->second;
    } else {
        const TWert Bis = Normalform(Schluessel(D->ScopeSchluss, G.Affinitaet), G.Kollation);
        Anfang = D->Grenze(I, {&Von, 1}, 0, D->Zeilen, false);
        Ende = D->Grenze(I, {&Bis, 1}, Anfang, D->Zeilen, true);
    }
    D->Anfang = Anfang;
    D->Ende = Ende;
    D->Platz = Anfang;
    D->AmEnde = Anfang == Ende;
    D->Eingeschraenkt = true;
}

bool TAdsTable::Scoped() const { return D->Eingeschraenkt; }

bool TAdsTable::FindKey(const std::vector<TSchluesselwert>& Werte) {
    D->PruefeLesbar(*this);
    if (!D->Index) Fehler(*this, "An index must be active to perform this operation. Set the IndexName property.");
    const auto& I = *D->Index;
    if (Werte.empty() || Werte.size() > I.Segmente.size()) {
        Fehler(*this, "the index \"" + I.Name + "\" has " + std::to_string(I.Segmente.size()) + " field(s); " +
               std::to_string(Werte.size()) + " key value(s) were given");
    }
    std::vector<TWert> S;
    for (std::size_t k = 0; k < Werte.size(); ++k) S.push_back(Schluessel(Werte[k], I.Segmente[k].Affinitaet));
    S[0] = Normalform(std::move(S[0]), I.Segmente[0].Kollation);
    // The rows of the first value, then a search on the other fields.
    const auto Gruppe = I.Gruppen.find(Kanon(S[0]));
    if (Gruppe == I.Gruppen.end()) return false;
    const std::size_t Von = std::max<std::size_t>(Gruppe->second.first, D->Anfang);
    const std::size_t Bis = std::min<std::size_t>(Gruppe->second.second, D->Ende);
    const std::size_t Unten = S.size() == 1 ? Von : D->Grenze(I, S, Von, Bis, false);
    if (Unten >= Bis || D->VergleicheAn(Unten, I, S) != 0) return false;
    D->Platz = Unten;
    D->AmEnde = false;
    return true;
}

void TAdsTable::First() {
    D->PruefeLesbar(*this);
    D->Platz = D->Anfang;
    D->AmEnde = D->Anfang == D->Ende;
}

void TAdsTable::Next() {
    D->PruefeLesbar(*this);
    if (D->AmEnde) return;
    if (D->Platz + 1 < D->Ende) ++D->Platz;
    else D->AmEnde = true;
}

bool TAdsTable::Eof() const {
    D->PruefeLesbar(*this);
    return D->AmEnde;
}

std::int32_t TAdsTable::FieldAsInteger(int Position) const {
    const TWert* W = D->Feld(*this, Position);
    if (!W || W->Typ == TWert::LEER) return 0;
    TWert Zahl = *W;
    if (W->Typ == TWert::TEXT || W->Typ == TWert::BLOB) {
        if (W->Text.find_first_not_of(' ') == std::string::npos) return 0;
        if (!AlsZahl(W->Text, Zahl)) {
            Fehler(*this, "column " + std::to_string(Position) + " of " + TableName + " is not an integer");
        }
    }
    // Fractions are cut off; a value beyond 32 bits is refused.
    const double Wert = Zahl.Typ == TWert::GANZ ? static_cast<double>(Zahl.Ganz) : std::trunc(Zahl.Reell);
    if (!(Wert >= std::numeric_limits<std::int32_t>::min() && Wert <= std::numeric_limits<std::int32_t>::max())) {
        Fehler(*this, "column " + std::to_string(Position) + " of " + TableName + " is out of the integer range");
    }
    return static_cast<std::int32_t>(Wert);
}

std::string TAdsTable::FieldAsString(int Position) const {
    const TWert* W = D->Feld(*this, Position);
    if (!W) return {};
    switch (W->Typ) {
    case TWert::LEER: return {};
    case TWert::GANZ:
    case TWert::REELL: return ZahlAlsText(*W);
    case TWert::TEXT:
    case TWert::BLOB: break;
    }
    std::size_t n = W->Text.size();
    while (n > 0 && W->Text[n - 1] == ' ') --n;
    return W->Text.substr(0, n);
}

std::string TAdsTable::FieldByNameAsString(const std::string& Spalte) const {
    D->PruefeLesbar(*this);
    for (std::size_t i = 0; i < D->Spalten.size(); ++i) {
        if (GleichOhneFall(D->Spalten[i], Spalte)) return FieldAsString(static_cast<int>(i));
    }
    Fehler(*this, "the column \"" + Spalte + "\" does not exist in " + TableName);
}
