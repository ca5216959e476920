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
#include <span>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>

namespace {

constexpr std::size_t SCOPE_HOECHSTLAENGE = 4082;
constexpr std::size_t VORRAT = 16384;             // rows and readings a table has room for from its opening
constexpr char SQLITE_KOPF[] = "SQLite format 3"; // with its closing zero, 16 bytes

struct TFreigabe {
    void operator()(sqlite3* Db) const { sqlite3_close_v2(Db); }
    void operator()(sqlite3_stmt* S) const { sqlite3_finalize(S); }
    void operator()(sqlite3_value* W) const { sqlite3_value_free(W); }
};
using TDb = std::unique_ptr<sqlite3, TFreigabe>;
using TStmt = std::unique_ptr<sqlite3_stmt, TFreigabe>;

// The values of one row as SQLite gave them: per column its type, its number,
// and where its bytes (text or blob, or SQLite's text of a real) lie in Bytes.
struct TZeile {
    struct TWert {
        int Typ = SQLITE_NULL;
        sqlite3_int64 Ganz = 0;
        double Zahl = 0;
        std::size_t Anfang = 0, Laenge = 0;
    };
    std::vector<TWert> Werte;
    std::string Bytes;
    std::string_view Text(const TWert& W) const { return std::string_view(Bytes).substr(W.Anfang, W.Laenge); }
};
using TListe = std::vector<const TZeile*>; // rows in the order a statement gave them

std::string SpaltenText(sqlite3_stmt* S, int i) {
    const auto* T = static_cast<const char*>(sqlite3_column_blob(S, i));
    return T ? std::string(T, static_cast<std::size_t>(sqlite3_column_bytes(S, i))) : std::string();
}

bool Gleich(const std::string& A, const char* B) { return sqlite3_stricmp(A.c_str(), B) == 0; }

// A name in double quotes, as SQLite quotes it.
std::string Bezeichner(const std::string& Name) {
    const std::unique_ptr<char, decltype(&sqlite3_free)> Q(sqlite3_mprintf("\"%w\"", Name.c_str()), sqlite3_free);
    return Q ? Q.get() : throw std::bad_alloc();
}

// The file as an SQLite URI that opens it read-only and unchanging: the
// tables are only read, and a new build replaces the whole folder instead of
// writing into a file. So no locks and no journal are looked for.
std::string UnveraenderlicheDatei(const std::string& Pfad) {
    std::string U = "file:";
    char Hex[4];
    for (char c : Pfad) {
        if (c != '%' && c != '?' && c != '#') {
            U += c;
            continue;
        }
        std::snprintf(Hex, sizeof Hex, "%%%02X", static_cast<unsigned char>(c));
        U += Hex;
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

bool BeginntWieSqlite(const unsigned char* Bytes, std::size_t Laenge) {
    return Laenge >= sizeof SQLITE_KOPF && std::memcmp(Bytes, SQLITE_KOPF, sizeof SQLITE_KOPF) == 0;
}

[[noreturn]] void Fehler(const TAdsTable& T, const std::string& Text) { throw EADSDatabaseError(T.Name + ": " + Text); }

} // namespace

void TAdsConnection::SetIsConnected(bool Wert) {
    struct stat Info {};
    if (Wert && !(::stat(ConnectPath.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode))) {
        throw EADSDatabaseError("The data folder was not found: \"" + ConnectPath + "\"");
    }
    Verbunden = Wert;
}

// ---------------------------------------------------------------------------
// Every walk, restriction and seek is a statement over the table's own SQLite
// indexes and collations, prepared when the table opens. The files never
// change while they are open, so what a statement run read is kept: the rows
// by their row id, and the rows each run gave by the statement and its bound
// values, for at most as many runs as the table has rows. A view (an order,
// restricted or not) is read in one run; the cursor is its current row and
// that row's place in the view.

struct TAdsTable::TDaten {
    struct TIndex {
        std::string Name;                // "" for the stored order
        std::vector<std::string> Felder; // "column" COLLATE x; none for the stored order
        TStmt Alle;                      // every row in this order
        TStmt Bereich;                   // the rows whose first field lies between ?1 and ?2
        std::vector<TStmt> Gleich;       // [k - 1]: the rows whose first k fields equal ?1 .. ?k
    };
    static constexpr std::size_t UNBEKANNT = static_cast<std::size_t>(-1);

    explicit TDaten(const TAdsTable& Tabelle) : T(&Tabelle) {}
    const TAdsTable* T;
    TDb Db;
    bool Offen = false;
    bool Gesperrt = false;                 // encrypted, password not yet given
    std::string Abgewiesen;                // why the password given did not open it
    std::vector<unsigned char> Versiegelt; // the sealed file until then
    std::vector<std::string> Spalten;
    std::vector<TIndex> Indizes; // [0]: the stored order
    TStmt Zahl;                  // a text as SQLite reads it as a number
    std::unordered_map<sqlite3_int64, TZeile> Zeilen;
    std::unordered_map<std::string, TListe> Gelesen; // by statement and values
    std::size_t Grenze = 0;                          // runs kept at the most: the span of the row ids, or one

    std::size_t Index = 0;                  // of the current view
    bool Eingeschraenkt = false;            // the current view is restricted
    std::string ScopeBeginn, ScopeSchluss;  // as given
    std::vector<TSchluesselwert> Schranken; // of the restriction: its key, or its first and last key
    const TListe* Liste = nullptr;          // of the current view, once read
    std::size_t Stelle = UNBEKANNT;         // of the current row in Liste
    const TZeile* Zeile = nullptr;          // the current row
    bool AmEnde = true;

    void Leeren() { *this = TDaten(*T); }

    [[noreturn]] void Unlesbar(const std::string& Text) const {
        Fehler(*T, "the file " + T->TableName + " is not a readable table (" + Text + ")");
    }
    void PruefeLesbar() const {
        if (!Offen || Gesperrt) Unbereit();
    }
    [[noreturn]] void Unbereit() const {
        if (!Offen)
            Fehler(*T,
                   "the table " + (T->TableName.empty() ? std::string("(no name)") : T->TableName) + " is not open");
        if (!Abgewiesen.empty())
            Fehler(*T, "the table " + T->TableName + " is encrypted and the password given did not open it (" +
                           Abgewiesen + ")");
        Fehler(*T, "the table " + T->TableName + " is encrypted; no password given");
    }

    const std::string& Schranke(const std::string& Schluessel) const {
        PruefeLesbar();
        if (Schluessel.size() > SCOPE_HOECHSTLAENGE)
            Fehler(*T, "Scope text length exceeded " + std::to_string(SCOPE_HOECHSTLAENGE));
        return Schluessel;
    }

    TStmt Bereite(const std::string& Sql) const {
        sqlite3_stmt* S = nullptr;
        if (sqlite3_prepare_v3(Db.get(), Sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &S, nullptr) != SQLITE_OK) {
            sqlite3_finalize(S);
            Unlesbar(sqlite3_errmsg(Db.get()));
        }
        return TStmt(S);
    }
    bool Schritt(sqlite3_stmt* S) const {
        const int R = sqlite3_step(S);
        if (R != SQLITE_ROW && R != SQLITE_DONE) Unlesbar(sqlite3_errmsg(Db.get()));
        return R == SQLITE_ROW;
    }

    // S stands on a row: keeps its values, the first time.
    const TZeile* Merke(sqlite3_stmt* S) {
        auto [Platz, Neu] = Zeilen.try_emplace(sqlite3_column_int64(S, 0));
        TZeile& Z = Platz->second;
        if (!Neu) return &Z;
        Z.Werte.resize(Spalten.size());
        for (std::size_t i = 0; i < Z.Werte.size(); ++i) { // the types and numbers first, then the bytes
            const int Spalte = static_cast<int>(i + 1);
            TZeile::TWert& W = Z.Werte[i];
            W.Typ = sqlite3_column_type(S, Spalte);
            if (W.Typ == SQLITE_INTEGER) W.Ganz = sqlite3_column_int64(S, Spalte);
            if (W.Typ == SQLITE_FLOAT) W.Zahl = sqlite3_column_double(S, Spalte);
            if (W.Typ == SQLITE_FLOAT) sqlite3_column_text(S, Spalte); // a real keeps SQLite's text of it too
            if (W.Typ != SQLITE_NULL && W.Typ != SQLITE_INTEGER)
                W.Laenge = static_cast<std::size_t>(sqlite3_column_bytes(S, Spalte));
            W.Anfang = i ? Z.Werte[i - 1].Anfang + Z.Werte[i - 1].Laenge : 0;
        }
        Z.Bytes.reserve(Z.Werte.back().Anfang + Z.Werte.back().Laenge);
        for (std::size_t i = 0; i < Z.Werte.size(); ++i) {
            if (Z.Werte[i].Laenge)
                Z.Bytes.append(static_cast<const char*>(sqlite3_column_blob(S, static_cast<int>(i + 1))),
                               Z.Werte[i].Laenge);
        }
        return &Z;
    }

    // The rows that a statement of the index I gives for the values (Art:
    // 'A' every row, 'B' a range, 'G' equal keys), only the first one if
    // Erste, as its first run with them read them. When no more runs can be
    // kept, those kept so far are let go (the rows stay).
    const TListe& Lauf(std::size_t I, char Art, std::span<const TSchluesselwert> Werte, bool Erste) {
        char Ziffern[24];
        std::string Schluessel(Ziffern, std::to_chars(Ziffern, Ziffern + sizeof Ziffern, I).ptr);
        Schluessel += Art;
        Schluessel += Erste ? '1' : '*';
        for (const TSchluesselwert& W : Werte) {
            const auto* Text = std::get_if<std::string>(&W);
            Schluessel += Text ? 't' : 'i';
            const std::int64_t Zahlwert = Text ? static_cast<std::int64_t>(Text->size()) : std::get<std::int64_t>(W);
            Schluessel.append(Ziffern, std::to_chars(Ziffern, Ziffern + sizeof Ziffern, Zahlwert).ptr) += ':';
            if (Text) Schluessel += *Text;
        }
        if (const auto Bekannt = Gelesen.find(Schluessel); Bekannt != Gelesen.end()) return Bekannt->second;
        sqlite3_stmt* S = Art == 'A'   ? Indizes[I].Alle.get()
                          : Art == 'B' ? Indizes[I].Bereich.get()
                                       : Indizes[I].Gleich[Werte.size() - 1].get();
        sqlite3_reset(S);
        for (std::size_t k = 0; k < Werte.size(); ++k) {
            const auto* Text = std::get_if<std::string>(&Werte[k]);
            const int Stelle = static_cast<int>(k + 1);
            if (Text)
                sqlite3_bind_text(S, Stelle, Text->data(), static_cast<int>(Text->size()), SQLITE_STATIC);
            else
                sqlite3_bind_int64(S, Stelle, std::get<std::int64_t>(Werte[k]));
        }
        TListe L;
        while ((!Erste || L.empty()) && Schritt(S))
            L.push_back(Merke(S));
        sqlite3_reset(S);
        if (Gelesen.size() >= Grenze) {
            Gelesen.clear();
            Liste = nullptr;
        }
        return Gelesen.emplace(std::move(Schluessel), std::move(L)).first->second;
    }
    // The current view's rows; its first row only, if NurErste and it is not restricted.
    const TListe& AktuelleListe(bool NurErste = false) {
        if (Liste) return *Liste;
        if (!Eingeschraenkt && NurErste) return Lauf(Index, 'A', {}, true);
        const TListe& L = Eingeschraenkt ? Lauf(Index, Schranken.size() == 1 ? 'G' : 'B', Schranken, false)
                                         : Lauf(Index, 'A', {}, false);
        return *(Liste = &L);
    }

    // The row Z becomes current; Stelle: its place in the view, if known.
    void Steht(const TZeile* Z, std::size_t Wo = UNBEKANNT) {
        Zeile = Z;
        AmEnde = !Z;
        Stelle = Z ? Wo : UNBEKANNT;
    }
    // The first row of the view becomes current.
    void Erste() {
        const TListe& L = AktuelleListe(true);
        Steht(L.empty() ? nullptr : L.front(), 0);
    }

    void Naechste() {
        if (AmEnde) return;
        const TListe& L = AktuelleListe();
        // After a seek or a change of the view, the walk goes on from the current row.
        if (Stelle == UNBEKANNT) Stelle = static_cast<std::size_t>(std::find(L.begin(), L.end(), Zeile) - L.begin());
        if (++Stelle < L.size())
            Zeile = L[Stelle];
        else
            AmEnde = true;
    }

    // A new view (an order, not restricted); the current row stays, and
    // without one the first row of the new order becomes current.
    void Sicht(std::size_t Neu) {
        Index = Neu;
        Eingeschraenkt = false;
        Liste = nullptr;
        Stelle = UNBEKANNT;
        if (Zeile)
            AmEnde = false;
        else
            Erste();
    }

    // The value in the column of the current row; nullptr when there is no row.
    const TZeile::TWert* Wert(int Position) const {
        PruefeLesbar();
        if (Position < 0 || static_cast<std::size_t>(Position) >= Spalten.size()) {
            Fehler(*T, "column " + std::to_string(Position) + " does not exist in " + T->TableName + " (it has " +
                           std::to_string(Spalten.size()) + " columns)");
        }
        return Zeile ? &Zeile->Werte[static_cast<std::size_t>(Position)] : nullptr;
    }

    void Vorbereiten(TDb Neu);
    void Pruefen();
};

// Takes the opened database and checks its shape; the first row in stored
// order becomes current. A refused file leaves the table closed.
void TAdsTable::TDaten::Vorbereiten(TDb Neu) {
    Leeren();
    Db = std::move(Neu);
    try {
        Pruefen();
        Offen = true;
        Erste();
    } catch (...) {
        Leeren();
        throw;
    }
}

// The shapes the vocabulary builder writes: a rowid table "daten" of INTEGER
// and TEXT columns (a column without a type is read as it stands), indexes on
// plain columns, ascending, with the collation BINARY or NOCASE. Any other
// shape is refused.
void TAdsTable::TDaten::Pruefen() {
    for (const int Art :
         {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW}) {
        sqlite3_db_config(Db.get(), Art, 0, nullptr);
    }
    sqlite3_db_config(Db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    TStmt Art =
        Bereite("SELECT type, wr FROM pragma_table_list WHERE schema = 'main' AND name = 'daten' COLLATE NOCASE");
    if (!Schritt(Art.get())) Unlesbar("it holds no table \"daten\"");
    const std::string Typ = SpaltenText(Art.get(), 0);
    if (Typ != "table") Unlesbar("its \"daten\" is of the kind \"" + Typ + "\", not a table");
    if (sqlite3_column_int(Art.get(), 1) != 0) Unlesbar("its table \"daten\" is a WITHOUT ROWID table");

    TStmt Info = Bereite("SELECT name, type FROM pragma_table_info('daten') ORDER BY cid");
    while (Schritt(Info.get())) {
        Spalten.push_back(SpaltenText(Info.get(), 0));
        const std::string Art = SpaltenText(Info.get(), 1);
        if (!Art.empty() && !Gleich(Art, "INTEGER") && !Gleich(Art, "TEXT")) {
            Unlesbar("its column \"" + Spalten.back() + "\" is of the type " + Art +
                     "; the tables of this program hold INTEGER and TEXT columns");
        }
    }

    const std::string Auswahl = "SELECT _rowid_, * FROM \"daten\"";
    Indizes.emplace_back().Alle = Bereite(Auswahl + " ORDER BY _rowid_");
    TStmt Liste = Bereite("SELECT name, partial FROM pragma_index_list('daten') ORDER BY seq");
    TStmt Felder = Bereite("SELECT cid, \"desc\", coll FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno");
    while (Schritt(Liste.get())) {
        TIndex& I = Indizes.emplace_back();
        I.Name = SpaltenText(Liste.get(), 0);
        const std::string Name = "its index \"" + I.Name + "\"";
        if (sqlite3_column_int(Liste.get(), 1) != 0) Unlesbar(Name + " is partial");
        sqlite3_reset(Felder.get());
        sqlite3_bind_text(Felder.get(), 1, I.Name.c_str(), -1, SQLITE_TRANSIENT);
        std::string Ordnung;
        while (Schritt(Felder.get())) {
            const int Spalte = sqlite3_column_int(Felder.get(), 0);
            if (Spalte < 0 || static_cast<std::size_t>(Spalte) >= Spalten.size())
                Unlesbar(Name + " is built on an expression");
            if (sqlite3_column_int(Felder.get(), 1) != 0) Unlesbar(Name + " is descending");
            const std::string Kollation = SpaltenText(Felder.get(), 2);
            if (!Gleich(Kollation, "BINARY") && !Gleich(Kollation, "NOCASE")) {
                Unlesbar(Name + " has the collation " + Kollation +
                         "; the tables of this program use BINARY and NOCASE");
            }
            I.Felder.push_back(Bezeichner(Spalten[static_cast<std::size_t>(Spalte)]) + " COLLATE " + Kollation);
            Ordnung += (Ordnung.empty() ? "" : ", ") + I.Felder.back();
        }
        if (I.Felder.empty()) Unlesbar(Name + " has no columns");
        // SQLite takes the index for these, or the row ids when it is on the INTEGER PRIMARY KEY.
        std::string Gleichheit;
        for (std::size_t k = 0; k < I.Felder.size(); ++k) {
            Gleichheit += (k == 0 ? " WHERE " : " AND ") + I.Felder[k] + " = ?" + std::to_string(k + 1);
            I.Gleich.push_back(Bereite(Auswahl + Gleichheit + " ORDER BY " + Ordnung + ", _rowid_"));
        }
        const std::string Nach = Auswahl + " INDEXED BY " + Bezeichner(I.Name);
        I.Alle = Bereite(Nach + " ORDER BY " + Ordnung);
        I.Bereich =
            Bereite(Nach + " WHERE " + I.Felder[0] + " >= ?1 AND " + I.Felder[0] + " <= ?2 ORDER BY " + Ordnung);
    }
    Zahl = Bereite("SELECT ?1");
    TStmt Spanne = Bereite("SELECT (SELECT max(_rowid_) FROM \"daten\") - (SELECT min(_rowid_) FROM \"daten\") + 1");
    if (Schritt(Spanne.get()))
        Grenze = static_cast<std::size_t>(std::max<sqlite3_int64>(sqlite3_column_int64(Spanne.get(), 0), 1));
    // Room for what many searches read, made now, so that no single read waits while the lists grow.
    Zeilen.reserve(std::min<std::size_t>(Grenze, VORRAT));
    Gelesen.reserve(std::min<std::size_t>(Grenze, VORRAT));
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
    if (!Verbindung || !Verbindung->IsConnected())
        Fehler(*this, "the connection to the data folder is not established");
    std::string Pfad = Verbindung->ConnectPath;
    if (!Pfad.empty() && Pfad.back() != '/') Pfad += '/';
    Pfad += TableName;
    std::ifstream Ein(Pfad, std::ios::binary | std::ios::ate);
    if (!Ein) Fehler(*this, "the table file was not found: \"" + Pfad + "\"");
    const auto Groesse = static_cast<std::size_t>(Ein.tellg());
    std::vector<unsigned char> Kopf(std::min(Groesse, sizeof SQLITE_KOPF));
    Ein.seekg(0).read(reinterpret_cast<char*>(Kopf.data()), static_cast<std::streamsize>(Kopf.size()));
    if (Tabellenverschluesselung::IstVerschluesselt(Kopf)) {
        // Read whole: it becomes readable once its password is given.
        Kopf.resize(Groesse);
        if (!Ein.seekg(0).read(reinterpret_cast<char*>(Kopf.data()), static_cast<std::streamsize>(Groesse))) {
            Fehler(*this, "the table file could not be read: \"" + Pfad + "\"");
        }
        D->Leeren();
        D->Offen = D->Gesperrt = true;
        D->Versiegelt = std::move(Kopf);
        return;
    }
    if (!BeginntWieSqlite(Kopf.data(), Kopf.size())) {
        Fehler(*this, "the file " + TableName + " is not a table of this program (unknown format)");
    }
    Einrichten();
    sqlite3* Roh = nullptr;
    const int R = sqlite3_open_v2(UnveraenderlicheDatei(Pfad).c_str(), &Roh,
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    TDb Db(Roh);
    if (R != SQLITE_OK) {
        Fehler(*this, "the file " + TableName + " could not be opened (" +
                          (Roh ? sqlite3_errmsg(Roh) : "out of memory") + ")");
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
    unsigned char* Abbild = nullptr; // SQLite's own memory, which the database frees when it closes
    const auto Abgewiesen = [&](const std::string& Grund, const std::string& Text) {
        sqlite3_free(Abbild);
        D->Abgewiesen = Grund;
        Fehler(*this, Text);
    };
    std::size_t Laenge = 0;
    try {
        Laenge = Tabellenverschluesselung::Abbildlaenge(D->Versiegelt);
        Abbild = static_cast<unsigned char*>(Roh ? sqlite3_malloc64(std::max<std::size_t>(Laenge, 1)) : nullptr);
        if (!Abbild) Fehler(*this, "out of memory while opening " + TableName);
        Tabellenverschluesselung::EntschluesselnNach(D->Versiegelt, Passwort, Abbild);
    } catch (const EADSDatabaseError&) {
        throw;
    } catch (const std::runtime_error& F) {
        Abgewiesen(F.what(), "the table " + TableName + " could not be decrypted: " + F.what());
    }
    if (Laenge < 20 || !BeginntWieSqlite(Abbild, Laenge)) {
        const std::string Grund = "the decrypted content is no database";
        Abgewiesen(Grund, "the file " + TableName + " is not a readable table (" + Grund + ")");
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
    auto Gefunden = D->Indizes.begin(); // the stored order
    if (!Neu.empty()) {
        // SQLite's names ignore letter case, so no two indexes differ in it alone.
        Gefunden = std::find_if(Gefunden + 1, D->Indizes.end(),
                                [&](const TDaten::TIndex& I) { return I.Name == Neu || Gleich(I.Name, Neu.c_str()); });
        if (Gefunden == D->Indizes.end()) Fehler(*this, "the index \"" + Neu + "\" does not exist in " + TableName);
    }
    D->Sicht(static_cast<std::size_t>(Gefunden - D->Indizes.begin()));
}

const std::string& TAdsTable::IndexName() const {
    static const std::string Keiner;
    return D->Offen && !D->Gesperrt ? D->Indizes[D->Index].Name : Keiner;
}

void TAdsTable::SetScopeBegin(const std::string& Schluessel) { D->ScopeBeginn = D->Schranke(Schluessel); }

void TAdsTable::SetScopeEnd(const std::string& Schluessel) { D->ScopeSchluss = D->Schranke(Schluessel); }

void TAdsTable::SetScoped(bool Wert) {
    D->PruefeLesbar();
    if (Wert == D->Eingeschraenkt) return;
    if (!Wert) return D->Sicht(D->Index);
    if (D->Index == 0) Fehler(*this, "Cannot activate scope when there is no active index.");
    D->Eingeschraenkt = true;
    D->Schranken.assign(1, D->ScopeBeginn);
    if (D->ScopeSchluss != D->ScopeBeginn) D->Schranken.emplace_back(D->ScopeSchluss);
    D->Liste = nullptr;
    D->Erste();
}

bool TAdsTable::Scoped() const { return D->Eingeschraenkt; }

bool TAdsTable::FindKey(const std::vector<TSchluesselwert>& Werte) {
    D->PruefeLesbar();
    const TDaten::TIndex& I = D->Indizes[D->Index];
    if (D->Index == 0) Fehler(*this, "An index must be active to perform this operation. Set the IndexName property.");
    if (Werte.empty() || Werte.size() > I.Felder.size()) {
        Fehler(*this, "the index \"" + I.Name + "\" has " + std::to_string(I.Felder.size()) + " field(s); " +
                          std::to_string(Werte.size()) + " key value(s) were given");
    }
    // The first row in index order whose first fields equal the values;
    // within a restriction, the rows with the key all lie in it or outside it.
    const TListe& Gefunden = D->Lauf(D->Index, 'G', Werte, true);
    const TZeile* Zeile = Gefunden.empty() ? nullptr : Gefunden.front();
    if (!Zeile) return false;
    if (D->Eingeschraenkt) {
        const TListe& L = D->AktuelleListe();
        if (std::find(L.begin(), L.end(), Zeile) == L.end()) return false;
    }
    D->Steht(Zeile);
    return true;
}

void TAdsTable::First() {
    D->PruefeLesbar();
    D->Erste();
}

void TAdsTable::Next() {
    D->PruefeLesbar();
    D->Naechste();
}

bool TAdsTable::Eof() const {
    D->PruefeLesbar();
    return D->AmEnde;
}

std::int32_t TAdsTable::FieldAsInteger(int Position) const {
    const TZeile::TWert* W = D->Wert(Position);
    if (!W || W->Typ == SQLITE_NULL) return 0;
    const std::string_view T = D->Zeile->Text(*W);
    double Wert =
        W->Typ == SQLITE_INTEGER ? static_cast<double>(W->Ganz) : std::trunc(W->Zahl); // fractions are cut off
    if (W->Typ == SQLITE_TEXT || W->Typ == SQLITE_BLOB) {
        if (T.find_first_not_of(' ') == std::string_view::npos) return 0;
        // A text is a number when SQLite reads it as one, blanks around it allowed.
        sqlite3_stmt* S = D->Zahl.get();
        sqlite3_reset(S);
        sqlite3_bind_text(S, 1, T.data(), static_cast<int>(T.size()), SQLITE_STATIC);
        D->Schritt(S);
        const std::unique_ptr<sqlite3_value, TFreigabe> Kopie(sqlite3_value_dup(sqlite3_column_value(S, 0)));
        sqlite3_reset(S);
        const int Typ = Kopie ? sqlite3_value_numeric_type(Kopie.get()) : SQLITE_NULL;
        if (Typ != SQLITE_INTEGER && Typ != SQLITE_FLOAT) {
            Fehler(*this, "column " + std::to_string(Position) + " of " + TableName + " is not an integer");
        }
        Wert = std::trunc(sqlite3_value_double(Kopie.get()));
    }
    if (!(Wert >= std::numeric_limits<std::int32_t>::min() && Wert <= std::numeric_limits<std::int32_t>::max())) {
        Fehler(*this, "column " + std::to_string(Position) + " of " + TableName + " is out of the integer range");
    }
    return static_cast<std::int32_t>(Wert);
}

std::string TAdsTable::FieldAsString(int Position) const {
    const TZeile::TWert* W = D->Wert(Position);
    if (!W || W->Typ == SQLITE_NULL) return {};
    if (W->Typ == SQLITE_INTEGER) return std::to_string(W->Ganz);
    const std::string_view T = D->Zeile->Text(*W);
    return std::string(T.substr(0, T.find_last_not_of(' ') + 1));
}

std::string TAdsTable::FieldByNameAsString(const std::string& Spalte) const {
    D->PruefeLesbar();
    for (std::size_t i = 0; i < D->Spalten.size(); ++i) {
        if (Gleich(D->Spalten[i], Spalte.c_str())) return FieldAsString(static_cast<int>(i));
    }
    Fehler(*this, "the column \"" + Spalte + "\" does not exist in " + TableName);
}
