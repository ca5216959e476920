#include "platform/AdsTabelle.h"

#include "platform/Tabellenverschluesselung.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace {

// The one table inside every table file.
constexpr const char* TABELLE = "daten";
constexpr std::size_t SCOPE_HOECHSTLAENGE = 4082;
constexpr char SQLITE_KOPF[] = "SQLite format 3";
constexpr std::size_t KOPF_LAENGE = sizeof SQLITE_KOPF; // tells a sealed file from an SQLite file

// The parameters of the bounds of a restriction; the key values of a seek are ?1, ?2, ...
constexpr int VON = 101;
constexpr int BIS = 102;

struct TDbSchliesser {
    void operator()(sqlite3* Db) const { sqlite3_close_v2(Db); }
};
using TDb = std::unique_ptr<sqlite3, TDbSchliesser>;

struct TStmtSchliesser {
    void operator()(sqlite3_stmt* S) const { sqlite3_finalize(S); }
};
using TStmt = std::unique_ptr<sqlite3_stmt, TStmtSchliesser>;

std::string SpaltenText(sqlite3_stmt* S, int i) {
    const auto* T = static_cast<const char*>(sqlite3_column_blob(S, i));
    return T ? std::string(T, static_cast<std::size_t>(sqlite3_column_bytes(S, i))) : std::string();
}

bool Gleich(const std::string& A, const char* B) { return sqlite3_stricmp(A.c_str(), B) == 0; }

std::string Bezeichner(const std::string& Name) {
    std::string Q = "\"";
    for (char c : Name) Q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return Q + '"';
}

// The file as an SQLite URI that opens it read-only and unchanging: the
// tables are only read, and a new build replaces the whole folder instead of
// writing into a file. So no locks and no journal are looked for.
std::string UnveraenderlicheDatei(const std::string& Pfad) {
    std::string U = "file:";
    char Hex[4];
    for (char c : Pfad) {
        if (c == '%' || c == '?' || c == '#') {
            std::snprintf(Hex, sizeof Hex, "%%%02X", static_cast<unsigned char>(c));
            U += Hex;
        } else {
            U += c;
        }
    }
    return U + "?immutable=1";
}

// SQLite's memory statistics take a lock at every allocation; the tables need
// none. The setting takes effect only while nothing in the process has used
// SQLite yet; later SQLite refuses it, which changes nothing.
void Einrichten() {
    static const int Ergebnis = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)Ergebnis;
}

bool IstOrdner(const std::string& Pfad) {
    struct stat Info {};
    return ::stat(Pfad.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

bool BeginntWieSqlite(const std::vector<unsigned char>& Bytes) {
    return Bytes.size() >= sizeof SQLITE_KOPF && std::memcmp(Bytes.data(), SQLITE_KOPF, sizeof SQLITE_KOPF) == 0;
}

// A text that reads wholly as a number, blanks around it allowed.
bool AlsZahl(const char* Anfang, const char* Ende, double& Zahl) {
    while (Anfang < Ende && *Anfang == ' ') ++Anfang;
    while (Ende > Anfang && Ende[-1] == ' ') --Ende;
    if (Anfang < Ende && *Anfang == '+') ++Anfang;
    std::int64_t Ganz = 0;
    const auto G = std::from_chars(Anfang, Ende, Ganz);
    if (Anfang < Ende && G.ec == std::errc() && G.ptr == Ende) {
        Zahl = static_cast<double>(Ganz);
        return true;
    }
    const auto R = std::from_chars(Anfang, Ende, Zahl);
    return Anfang < Ende && R.ec == std::errc() && R.ptr == Ende && std::isfinite(Zahl);
}

[[noreturn]] void Fehler(const TAdsTable& T, const std::string& Text) {
    throw EADSDatabaseError(T.Name + ": " + Text);
}

} // namespace

void TAdsConnection::SetIsConnected(bool Wert) {
    if (Wert && !IstOrdner(ConnectPath)) {
        throw EADSDatabaseError("The data folder was not found: \"" + ConnectPath + "\"");
    }
    Verbunden = Wert;
}

// ---------------------------------------------------------------------------
// Every walk, restriction and seek is a prepared statement over the table's
// own SQLite indexes and collations, kept and used again. The cursor is the
// row id of the current row and the statement that stands on it; a row whose
// statement has moved on is read again by its row id. The first row of a view
// is read only when it is asked for, so a restriction followed by First runs
// one statement.

struct TAdsTable::TDaten {
    struct TFeld {
        std::string Spalte; // quoted
        std::string Kollation;
        // "column op ?n COLLATE x"
        std::string Vergleich(const char* Op, int Parameter) const {
            return Spalte + " " + Op + " ?" + std::to_string(Parameter) + " COLLATE " + Kollation;
        }
    };
    struct TIndex {
        std::string Name;
        std::vector<TFeld> Felder;
        std::string Ordnung;       // the fields with their collations, for ORDER BY
        TStmt Alle;                // every row in index order
        TStmt Gleich;              // the rows whose first field equals VON
        TStmt Bereich;             // the rows whose first field lies between VON and BIS
        std::vector<TStmt> Suchen; // [k - 1]: an exact seek on the first k fields
    };
    // An order of the rows: an index (none: the stored order), restricted or not.
    struct TSicht {
        TIndex* Index = nullptr;
        bool Eingeschraenkt = false;
        bool operator==(const TSicht&) const = default;
    };

    explicit TDaten(const TAdsTable& Tabelle) : T(&Tabelle) {}
    const TAdsTable* T;
    TDb Db;
    bool Offen = false;
    bool Gesperrt = false;                 // encrypted, password not yet given
    std::string Abgewiesen;                // why the password given did not open it
    std::vector<unsigned char> Versiegelt; // the sealed file until then
    std::vector<std::string> Spalten;
    std::vector<TIndex> Indizes;
    TStmt Gespeichert; // every row in stored order
    TStmt NachRowid;   // one row by its row id

    TSicht Aktuell;
    std::string IndexName;
    std::string ScopeBeginn, ScopeSchluss; // as given
    std::string Von, Bis;                  // of the active restriction

    // While Ausstehend is set, the current row is the first row of that view,
    // not read yet, and the fields below wait for it.
    std::optional<TSicht> Ausstehend;
    bool HatZeile = false;
    sqlite3_int64 Rowid = 0;
    bool AmEnde = true;
    sqlite3_stmt* Stand = nullptr; // stands on the current row; nullptr: read it by its row id
    sqlite3_stmt* Lauf = nullptr;  // the current view's walk, while it stands on the current row

    void Leeren() { *this = TDaten(*T); }

    [[noreturn]] void Unlesbar(const std::string& Text) const {
        Fehler(*T, "the file " + T->TableName + " is not a readable table (" + Text + ")");
    }
    void PruefeLesbar() const {
        if (!Offen) Fehler(*T, "the table " + (T->TableName.empty() ? std::string("(no name)") : T->TableName) + " is not open");
        if (Gesperrt && !Abgewiesen.empty())
            Fehler(*T, "the table " + T->TableName + " is encrypted and the password given did not open it (" +
                           Abgewiesen + ")");
        if (Gesperrt) Fehler(*T, "the table " + T->TableName + " is encrypted; no password given");
    }

    TStmt Bereite(const std::string& Sql) const {
        sqlite3_stmt* S = nullptr;
        if (sqlite3_prepare_v3(Db.get(), Sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &S, nullptr) != SQLITE_OK) {
            sqlite3_finalize(S);
            Unlesbar(sqlite3_errmsg(Db.get()));
        }
        return TStmt(S);
    }
    // The statement kept in Platz, prepared from Sql() the first time.
    template <typename F> sqlite3_stmt* Anweisung(TStmt& Platz, F&& Sql) {
        if (!Platz) Platz = Bereite(Sql());
        return Platz.get();
    }
    bool Schritt(sqlite3_stmt* S) const {
        const int R = sqlite3_step(S);
        if (R != SQLITE_ROW && R != SQLITE_DONE) Unlesbar(sqlite3_errmsg(Db.get()));
        return R == SQLITE_ROW;
    }

    std::string Auswahl() const { return "SELECT _rowid_, * FROM " + Bezeichner(TABELLE); }
    static std::string Bereiche(const TIndex& I) {
        return I.Felder.front().Vergleich(">=", VON) + " AND " + I.Felder.front().Vergleich("<=", BIS);
    }

    // Resets a statement before it runs again; the row it stood on stays
    // current and is read again by its row id.
    void Zuruecksetzen(sqlite3_stmt* S) {
        if (S == Stand) Stand = nullptr;
        if (S == Lauf) Lauf = nullptr;
        sqlite3_reset(S);
    }
    static void BindeText(sqlite3_stmt* S, int Stelle, const std::string& Text) {
        sqlite3_bind_text(S, Stelle, Text.data(), static_cast<int>(Text.size()), SQLITE_STATIC);
    }

    // The walk of a view, reset and bound: the index's rows in its order.
    sqlite3_stmt* Walk(const TSicht& V) {
        TIndex* I = V.Index;
        sqlite3_stmt* S = nullptr;
        const auto Auf = [&](const std::string& Bedingung) {
            return Auswahl() + " INDEXED BY " + Bezeichner(I->Name) + Bedingung + " ORDER BY " + I->Ordnung;
        };
        if (!I) S = Anweisung(Gespeichert, [&] { return Auswahl() + " ORDER BY _rowid_"; });
        else if (!V.Eingeschraenkt) S = Anweisung(I->Alle, [&] { return Auf(""); });
        else if (Von == Bis) S = Anweisung(I->Gleich, [&] { return Auf(" WHERE " + I->Felder.front().Vergleich("=", VON)); });
        else S = Anweisung(I->Bereich, [&] { return Auf(" WHERE " + Bereiche(*I)); });
        Zuruecksetzen(S);
        if (V.Eingeschraenkt) {
            BindeText(S, VON, Von);
            BindeText(S, BIS, Bis);
        }
        return S;
    }

    // S stands on a row, which becomes current.
    void Steht(sqlite3_stmt* S) {
        Ausstehend.reset();
        HatZeile = true;
        Rowid = sqlite3_column_int64(S, 0);
        Stand = S;
        AmEnde = false;
    }

    // Reads the first row of the view that waits for it.
    void Loesen() {
        if (!Ausstehend) return;
        const TSicht V = *Ausstehend;
        sqlite3_stmt* S = Walk(V);
        if (Schritt(S)) {
            Steht(S);
            if (V == Aktuell) Lauf = S;
            return;
        }
        Ausstehend.reset();
        HatZeile = false;
        Stand = nullptr;
        AmEnde = true;
    }

    void Naechste() {
        Loesen();
        if (AmEnde) return;
        if (!Lauf) {
            // After a seek or a change of the view, the walk first goes to the current row.
            sqlite3_stmt* S = Walk(Aktuell);
            bool Gefunden = false;
            while (!Gefunden && Schritt(S)) Gefunden = sqlite3_column_int64(S, 0) == Rowid;
            if (!Gefunden) Unlesbar("the current row is no longer in it");
            Lauf = S;
        }
        if (Schritt(Lauf)) {
            Steht(Lauf);
        } else {
            Stand = Lauf = nullptr;
            AmEnde = true;
        }
    }

    // A new view (index, no restriction); the current row stays, and without
    // one the first row of the new order becomes current.
    void Sicht(TIndex* Neu) {
        if (Ausstehend && Ausstehend->Eingeschraenkt) Loesen(); // is the restriction empty?
        Aktuell = {Neu, false};
        Lauf = nullptr;
        if (Ausstehend) return;
        if (HatZeile) AmEnde = false;
        else Ausstehend = Aktuell;
    }

    // The statement that stands on the current row; nullptr when there is none.
    sqlite3_stmt* Zeile(int Position) {
        PruefeLesbar();
        if (Position < 0 || static_cast<std::size_t>(Position) >= Spalten.size()) {
            Fehler(*T, "column " + std::to_string(Position) + " does not exist in " + T->TableName + " (it has " +
                           std::to_string(Spalten.size()) + " columns)");
        }
        Loesen();
        if (HatZeile && !Stand) {
            sqlite3_stmt* S = Anweisung(NachRowid, [&] { return Auswahl() + " WHERE _rowid_ = ?1"; });
            Zuruecksetzen(S);
            sqlite3_bind_int64(S, 1, Rowid);
            if (Schritt(S)) Stand = S;
        }
        return HatZeile ? Stand : nullptr;
    }

    void Vorbereiten(TDb Neu);
    void Pruefen();
    void LiesSpalten();
    void LiesIndizes();
};

// The shapes the vocabulary builder writes: a rowid table "daten" of INTEGER
// and TEXT columns (a column without a type is read as it stands), indexes on
// plain columns, ascending, with the collation BINARY or NOCASE. Any other
// shape is refused.
void TAdsTable::TDaten::LiesSpalten() {
    TStmt Art = Bereite("SELECT type, wr FROM pragma_table_list WHERE schema = 'main' AND name = ?1 COLLATE NOCASE");
    sqlite3_bind_text(Art.get(), 1, TABELLE, -1, SQLITE_STATIC);
    if (!Schritt(Art.get())) Unlesbar("it holds no table \"daten\"");
    const std::string Typ = SpaltenText(Art.get(), 0);
    if (Typ != "table") Unlesbar("its \"daten\" is of the kind \"" + Typ + "\", not a table");
    if (sqlite3_column_int(Art.get(), 1) != 0) Unlesbar("its table \"daten\" is a WITHOUT ROWID table");

    TStmt Info = Bereite("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid");
    sqlite3_bind_text(Info.get(), 1, TABELLE, -1, SQLITE_STATIC);
    while (Schritt(Info.get())) {
        Spalten.push_back(SpaltenText(Info.get(), 0));
        const std::string Art = SpaltenText(Info.get(), 1);
        if (!Art.empty() && !Gleich(Art, "INTEGER") && !Gleich(Art, "TEXT")) {
            Unlesbar("its column \"" + Spalten.back() + "\" is of the type " + Art +
                     "; the tables of this program hold INTEGER and TEXT columns");
        }
    }
}

void TAdsTable::TDaten::LiesIndizes() {
    TStmt Liste = Bereite("SELECT name, partial FROM pragma_index_list(?1) ORDER BY seq");
    sqlite3_bind_text(Liste.get(), 1, TABELLE, -1, SQLITE_STATIC);
    TStmt Felder = Bereite("SELECT cid, \"desc\", coll FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno");
    while (Schritt(Liste.get())) {
        TIndex I;
        I.Name = SpaltenText(Liste.get(), 0);
        const std::string Name = "its index \"" + I.Name + "\"";
        if (sqlite3_column_int(Liste.get(), 1) != 0) Unlesbar(Name + " is partial");
        sqlite3_reset(Felder.get());
        sqlite3_bind_text(Felder.get(), 1, I.Name.c_str(), -1, SQLITE_TRANSIENT);
        while (Schritt(Felder.get())) {
            const int Spalte = sqlite3_column_int(Felder.get(), 0);
            if (Spalte < 0 || static_cast<std::size_t>(Spalte) >= Spalten.size()) Unlesbar(Name + " is built on an expression");
            if (sqlite3_column_int(Felder.get(), 1) != 0) Unlesbar(Name + " is descending");
            const std::string Kollation = SpaltenText(Felder.get(), 2);
            if (!Gleich(Kollation, "BINARY") && !Gleich(Kollation, "NOCASE")) {
                Unlesbar(Name + " has the collation " + Kollation + "; the tables of this program use BINARY and NOCASE");
            }
            I.Felder.push_back({Bezeichner(Spalten[static_cast<std::size_t>(Spalte)]), Kollation});
            I.Ordnung += (I.Ordnung.empty() ? "" : ", ") + I.Felder.back().Spalte + " COLLATE " + Kollation;
        }
        if (I.Felder.empty()) Unlesbar(Name + " has no columns");
        I.Suchen.resize(I.Felder.size());
        Indizes.push_back(std::move(I));
    }
}

// Takes the opened database: checks its shape, and the first row in stored
// order becomes current. A refused file leaves the table closed.
void TAdsTable::TDaten::Vorbereiten(TDb Neu) {
    Leeren();
    Db = std::move(Neu);
    try {
        Pruefen();
    } catch (...) {
        Leeren();
        throw;
    }
    Offen = true;
    Ausstehend = Aktuell;
}

void TAdsTable::TDaten::Pruefen() {
    sqlite3_db_config(Db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(Db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(Db.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(Db.get(), SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    LiesSpalten();
    LiesIndizes();
    // One read transaction for the table's lifetime instead of one per statement.
    if (sqlite3_exec(Db.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) Unlesbar(sqlite3_errmsg(Db.get()));
}

TAdsTable::TAdsTable(std::string Name, TAdsConnection* Verbindung)
    : Name(std::move(Name)), Verbindung(Verbindung), D(std::make_unique<TDaten>(*this)) {}

TAdsTable::~TAdsTable() = default;

bool TAdsTable::Active() const { return D->Offen; }

bool TAdsTable::Gesperrt() const { return D->Offen && D->Gesperrt; }

void TAdsTable::Open() {
    if (D->Offen) return;
    if (!Verbindung || !Verbindung->IsConnected()) Fehler(*this, "the connection to the data folder is not established");
    std::string Pfad = Verbindung->ConnectPath;
    if (!Pfad.empty() && Pfad.back() != '/') Pfad += '/';
    Pfad += TableName;
    std::ifstream Ein(Pfad, std::ios::binary);
    if (!Ein) Fehler(*this, "the table file was not found: \"" + Pfad + "\"");
    std::vector<unsigned char> Kopf(KOPF_LAENGE);
    Ein.read(reinterpret_cast<char*>(Kopf.data()), static_cast<std::streamsize>(Kopf.size()));
    Kopf.resize(static_cast<std::size_t>(Ein.gcount()));
    if (Tabellenverschluesselung::IstVerschluesselt(Kopf)) {
        Ein.clear();
        Ein.seekg(0, std::ios::end);
        Kopf.resize(static_cast<std::size_t>(Ein.tellg()));
        Ein.seekg(0);
        Ein.read(reinterpret_cast<char*>(Kopf.data()), static_cast<std::streamsize>(Kopf.size()));
        if (!Ein) Fehler(*this, "the table file could not be read: \"" + Pfad + "\"");
        D->Leeren();
        D->Offen = D->Gesperrt = true;
        D->Versiegelt = std::move(Kopf);
        return;
    }
    if (!BeginntWieSqlite(Kopf)) Fehler(*this, "the file " + TableName + " is not a table of this program (unknown format)");
    Einrichten();
    sqlite3* Roh = nullptr;
    const int R = sqlite3_open_v2(UnveraenderlicheDatei(Pfad).c_str(), &Roh,
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    TDb Db(Roh);
    if (R != SQLITE_OK) {
        Fehler(*this, "the file " + TableName + " could not be opened (" + (Roh ? sqlite3_errmsg(Roh) : "out of memory") + ")");
    }
    D->Vorbereiten(std::move(Db));
}

void TAdsTable::Close() { D->Leeren(); }

// The decrypted image becomes a read-only database in memory.
void TAdsTable::AdsEnableEncryption(const std::string& Passwort) {
    if (!D->Offen) Fehler(*this, "the table " + TableName + " is not open");
    if (!D->Gesperrt) return;
    Einrichten();
    sqlite3* Roh = nullptr;
    sqlite3_open_v2(":memory:", &Roh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    TDb Db(Roh);
    const auto Unentschluesselt = [&](const std::runtime_error& F) {
        D->Abgewiesen = F.what();
        Fehler(*this, "the table " + TableName + " could not be decrypted: " + F.what());
    };
    std::size_t Laenge = 0;
    try {
        Laenge = Tabellenverschluesselung::Abbildlaenge(D->Versiegelt);
    } catch (const std::runtime_error& F) {
        Unentschluesselt(F);
    }
    // SQLite's own memory, which the database frees when it closes.
    auto* Abbild = static_cast<unsigned char*>(Roh ? sqlite3_malloc64(std::max<std::size_t>(Laenge, 1)) : nullptr);
    if (!Abbild) Fehler(*this, "out of memory while opening " + TableName);
    try {
        Tabellenverschluesselung::EntschluesselnNach(D->Versiegelt, Passwort, Abbild);
    } catch (const std::runtime_error& F) {
        sqlite3_free(Abbild);
        Unentschluesselt(F);
    }
    const std::vector<unsigned char> Kopf(Abbild, Abbild + std::min(Laenge, KOPF_LAENGE));
    if (Laenge < 20 || !BeginntWieSqlite(Kopf)) {
        sqlite3_free(Abbild);
        D->Abgewiesen = "the decrypted content is no database";
        D->Unlesbar(D->Abgewiesen);
    }
    Abbild[18] = Abbild[19] = 1; // read the image as a rollback-journal database
    const auto Groesse = static_cast<sqlite3_int64>(Laenge);
    if (sqlite3_deserialize(Roh, "main", Abbild, Groesse, Groesse,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        D->Unlesbar(sqlite3_errmsg(Roh));
    }
    D->Vorbereiten(std::move(Db));
}

void TAdsTable::SetIndexName(const std::string& Neu) {
    D->PruefeLesbar();
    TDaten::TIndex* Gefunden = D->Aktuell.Index;
    if (!Gefunden || Gefunden->Name != Neu) {
        Gefunden = nullptr;
        for (auto& I : D->Indizes) {
            if (!Neu.empty() && Gleich(I.Name, Neu.c_str())) Gefunden = &I;
        }
        if (!Gefunden && !Neu.empty()) Fehler(*this, "the index \"" + Neu + "\" does not exist in " + TableName);
        D->IndexName = Gefunden ? Gefunden->Name : std::string();
    }
    D->Sicht(Gefunden);
}

const std::string& TAdsTable::IndexName() const { return D->IndexName; }

void TAdsTable::SetScopeBegin(const std::string& Schluessel) {
    D->PruefeLesbar();
    if (Schluessel.size() > SCOPE_HOECHSTLAENGE) Fehler(*this, "Scope text length exceeded " + std::to_string(SCOPE_HOECHSTLAENGE));
    D->ScopeBeginn = Schluessel;
}

void TAdsTable::SetScopeEnd(const std::string& Schluessel) {
    D->PruefeLesbar();
    if (Schluessel.size() > SCOPE_HOECHSTLAENGE) Fehler(*this, "Scope text length exceeded " + std::to_string(SCOPE_HOECHSTLAENGE));
    D->ScopeSchluss = Schluessel;
}

void TAdsTable::SetScoped(bool Wert) {
    D->PruefeLesbar();
    if (Wert == D->Aktuell.Eingeschraenkt) return;
    if (!Wert) return D->Sicht(D->Aktuell.Index);
    if (!D->Aktuell.Index) Fehler(*this, "Cannot activate scope when there is no active index.");
    D->Aktuell.Eingeschraenkt = true;
    D->Von = D->ScopeBeginn;
    D->Bis = D->ScopeSchluss;
    First();
}

bool TAdsTable::Scoped() const { return D->Aktuell.Eingeschraenkt; }

bool TAdsTable::FindKey(const std::vector<TSchluesselwert>& Werte) {
    D->PruefeLesbar();
    if (!D->Aktuell.Index) Fehler(*this, "An index must be active to perform this operation. Set the IndexName property.");
    TDaten::TIndex& I = *D->Aktuell.Index;
    if (Werte.empty() || Werte.size() > I.Felder.size()) {
        Fehler(*this, "the index \"" + I.Name + "\" has " + std::to_string(I.Felder.size()) + " field(s); " +
                          std::to_string(Werte.size()) + " key value(s) were given");
    }
    // The first row in index order whose first fields equal the values,
    // within the active restriction. SQLite picks the way to it: the index,
    // or the row ids when the index is on the table's INTEGER PRIMARY KEY.
    sqlite3_stmt* S = D->Anweisung(I.Suchen[Werte.size() - 1], [&] {
        std::string Sql = D->Auswahl() + " WHERE ";
        for (std::size_t k = 0; k < Werte.size(); ++k) Sql += I.Felder[k].Vergleich("=", static_cast<int>(k + 1)) + " AND ";
        return Sql + "(?" + std::to_string(VON) + " IS NULL OR (" + TDaten::Bereiche(I) + ")) ORDER BY " + I.Ordnung +
               ", _rowid_ LIMIT 1";
    });
    D->Zuruecksetzen(S);
    for (std::size_t k = 0; k < Werte.size(); ++k) {
        const int Stelle = static_cast<int>(k + 1);
        if (const auto* G = std::get_if<std::int64_t>(&Werte[k])) sqlite3_bind_int64(S, Stelle, *G);
        else TDaten::BindeText(S, Stelle, std::get<std::string>(Werte[k]));
    }
    if (D->Aktuell.Eingeschraenkt) {
        TDaten::BindeText(S, VON, D->Von);
        TDaten::BindeText(S, BIS, D->Bis);
    } else {
        sqlite3_bind_null(S, VON);
        sqlite3_bind_null(S, BIS);
    }
    if (!D->Schritt(S)) return false;
    D->Steht(S);
    return true;
}

void TAdsTable::First() {
    D->PruefeLesbar();
    D->Lauf = nullptr;
    D->Ausstehend = D->Aktuell;
}

void TAdsTable::Next() {
    D->PruefeLesbar();
    D->Naechste();
}

bool TAdsTable::Eof() const {
    D->PruefeLesbar();
    D->Loesen();
    return D->AmEnde;
}

std::int32_t TAdsTable::FieldAsInteger(int Position) const {
    sqlite3_stmt* S = D->Zeile(Position);
    const int i = Position + 1;
    const int Typ = S ? sqlite3_column_type(S, i) : SQLITE_NULL;
    double Wert = 0;
    if (Typ == SQLITE_NULL) return 0;
    if (Typ == SQLITE_INTEGER) {
        const sqlite3_int64 Ganz = sqlite3_column_int64(S, i);
        if (Ganz >= std::numeric_limits<std::int32_t>::min() && Ganz <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(Ganz);
        }
        Wert = static_cast<double>(Ganz);
    } else if (Typ == SQLITE_FLOAT) {
        Wert = sqlite3_column_double(S, i);
    } else {
        const std::string T = SpaltenText(S, i);
        if (T.find_first_not_of(' ') == std::string::npos) return 0;
        if (!AlsZahl(T.data(), T.data() + T.size(), Wert)) {
            Fehler(*this, "column " + std::to_string(Position) + " of " + TableName + " is not an integer");
        }
    }
    // Fractions are cut off; a value beyond 32 bits is refused.
    Wert = std::trunc(Wert);
    if (!(Wert >= std::numeric_limits<std::int32_t>::min() && Wert <= std::numeric_limits<std::int32_t>::max())) {
        Fehler(*this, "column " + std::to_string(Position) + " of " + TableName + " is out of the integer range");
    }
    return static_cast<std::int32_t>(Wert);
}

std::string TAdsTable::FieldAsString(int Position) const {
    sqlite3_stmt* S = D->Zeile(Position);
    const int i = Position + 1;
    if (!S) return {};
    switch (sqlite3_column_type(S, i)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(S, i));
    case SQLITE_FLOAT: {
        char Puffer[32];
        std::snprintf(Puffer, sizeof Puffer, "%.15g", sqlite3_column_double(S, i));
        return Puffer;
    }
    default: {
        std::string T = SpaltenText(S, i);
        T.erase(T.find_last_not_of(' ') + 1);
        return T;
    }
    }
}

std::string TAdsTable::FieldByNameAsString(const std::string& Spalte) const {
    D->PruefeLesbar();
    for (std::size_t i = 0; i < D->Spalten.size(); ++i) {
        if (Gleich(D->Spalten[i], Spalte.c_str())) return FieldAsString(static_cast<int>(i));
    }
    Fehler(*this, "the column \"" + Spalte + "\" does not exist in " + TableName);
}
