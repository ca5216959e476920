// Step 3 of the builder: the rows become the seven table files. Each file is
// an SQLite database with one table "daten" and the indexes the program
// selects by name; the entries table is sealed with the table password.
#include "platform/Tabellenverschluesselung.h"
#include "store/Tabellenschema.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Vokabelbau {

namespace {

namespace fs = std::filesystem;

// An SQLite database in memory, closed with the object. Copying is barred because two owners would
// close the same handle. Statements prepared on it must be finalised first: sqlite3_close refuses
// a connection that still has open ones.
struct TDatenbank {
    sqlite3* Db = nullptr;
    TDatenbank() {
        if (sqlite3_open(":memory:", &Db) != SQLITE_OK) throw std::runtime_error("SQLite: cannot open a database");
    }
    ~TDatenbank() { sqlite3_close(Db); }
    TDatenbank(const TDatenbank&) = delete;
    TDatenbank& operator=(const TDatenbank&) = delete;

    [[noreturn]] void Fehler(const std::string& Was) const {
        throw std::runtime_error("SQLite: " + Was + ": " + sqlite3_errmsg(Db));
    }
    void Fuehreaus(const char* Sql) const {
        if (sqlite3_exec(Db, Sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fehler(Sql);
    }
    // The image holds the bytes SQLite would write to a database file. The buffer comes from
    // SQLite's allocator, so it is copied into the vector and released with sqlite3_free.
    std::vector<unsigned char> Abbild() const {
        sqlite3_int64 Groesse = 0;
        unsigned char* Daten = sqlite3_serialize(Db, "main", &Groesse, 0);
        if (Daten == nullptr) Fehler("the database image");
        std::vector<unsigned char> Bytes(Daten, Daten + Groesse);
        sqlite3_free(Daten);
        return Bytes;
    }
};

// One prepared insert, run once per row so that the SQL is parsed a single time. It refers to the
// database without owning it and so has to end before it.
class TEinfuegen {
public:
    TEinfuegen(const TDatenbank& D, const char* Sql) : D(D) {
        if (sqlite3_prepare_v2(D.Db, Sql, -1, &S, nullptr) != SQLITE_OK) D.Fehler(Sql);
    }
    ~TEinfuegen() { sqlite3_finalize(S); }
    TEinfuegen(const TEinfuegen&) = delete;
    TEinfuegen& operator=(const TEinfuegen&) = delete;

    // Values go to ?1, ?2 and so on in argument order, because the comma fold runs from left to
    // right: Zeile(Z.ID, Z.Bedeutung) binds the id to ?1 and the text to ?2. The reset comes first
    // since SQLite takes no new bindings on a statement that has been stepped and not reset.
    template <typename... TWerte> void Zeile(const TWerte&... Werte) {
        sqlite3_reset(S);
        int Stelle = 0;
        (Binde(++Stelle, Werte), ...);
        if (sqlite3_step(S) != SQLITE_DONE) D.Fehler("inserting a row");
    }

private:
    const TDatenbank& D;
    sqlite3_stmt* S = nullptr;
    void Binde(int Stelle, std::int32_t Wert) { sqlite3_bind_int(S, Stelle, Wert); }
    // The length is passed in bytes, and SQLITE_TRANSIENT makes SQLite copy the text, so Wert need
    // not outlive the call.
    void Binde(int Stelle, const std::string& Wert) {
        sqlite3_bind_text(S, Stelle, Wert.data(), static_cast<int>(Wert.size()), SQLITE_TRANSIENT);
    }
};

// How the rows of one table file go in; its layout is in store/Tabellenschema.h.
struct TTabellenbau {
    const TTabellenschema& Schema;
    const char* Einfuegen;
    void (*Fuelle)(TEinfuegen& E, const TTabelleninhalt& T);
};

// The inserts name no columns, so the arguments of Zeile have to follow the column order of the
// schema. SchreibeTabellen uses this list twice: to recognise the files of the old folder and to
// write the new ones.
const TTabellenbau TABELLEN[] = {
    {Tabellenschema("vokabel.adt"), "INSERT INTO \"daten\" VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
     [](TEinfuegen& E, const TTabelleninhalt& T) {
         for (const auto& Z : T.Vokabel)
             E.Zeile(Z.ID, Z.Vokabel, Z.Form1, Z.Form2, Z.Form3, Z.KonjDekl, Z.Wortart, Z.Attribute);
     }},
    {Tabellenschema("bedeutung.adt"), "INSERT INTO \"daten\" VALUES (?1, ?2)",
     [](TEinfuegen& E, const TTabelleninhalt& T) {
         for (const auto& Z : T.Bedeutung)
             E.Zeile(Z.ID, Z.Bedeutung);
     }},
    {Tabellenschema("vok_bed.adt"), "INSERT INTO \"daten\" VALUES (?1, ?2, ?3, ?4, ?5)",
     [](TEinfuegen& E, const TTabelleninhalt& T) {
         for (const auto& Z : T.VokBed)
             E.Zeile(Z.VokabelID, Z.BedeutungID, Z.Gruppe, Z.Position, Z.Zusatz);
     }},
    {Tabellenschema("vok_vok.adt"), "INSERT INTO \"daten\" VALUES (?1, ?2)",
     [](TEinfuegen& E, const TTabelleninhalt& T) {
         for (const auto& Z : T.VokVok)
             E.Zeile(Z.Vokabel1ID, Z.Vokabel2ID);
     }},
    {Tabellenschema("merkhilfe.adt"), "INSERT INTO \"daten\" VALUES (?1, ?2, ?3)",
     [](TEinfuegen& E, const TTabelleninhalt& T) {
         for (const auto& Z : T.Merkhilfe)
             E.Zeile(Z.VokabelID, Z.Merkhilfe, Z.Sprache);
     }},
    {Tabellenschema("sonderform.adt"), "INSERT INTO \"daten\" VALUES (?1, ?2, ?3)",
     [](TEinfuegen& E, const TTabelleninhalt& T) {
         for (const auto& Z : T.Sonderform)
             E.Zeile(Z.VokabelID, Z.FormID, Z.Form);
     }},
    {Tabellenschema("stamm.adt"), "INSERT INTO \"daten\" VALUES (?1, ?2)",
     [](TEinfuegen& E, const TTabelleninhalt& T) {
         for (const auto& Z : T.Stamm)
             E.Zeile(Z.VokabelID, Z.Stamm);
     }},
};

std::vector<unsigned char> Tabellenbild(const TTabellenbau& B, const TTabelleninhalt& T) {
    TDatenbank D;
    D.Fuehreaus(B.Schema.Tabelle);
    for (const char* Index : B.Schema.Indizes) {
        if (Index) D.Fuehreaus(Index);
    }
    // One transaction covers the rows; otherwise SQLite would commit after each insert.
    D.Fuehreaus("BEGIN");
    {
        TEinfuegen E(D, B.Einfuegen);
        B.Fuelle(E, T);
    }
    D.Fuehreaus("COMMIT");
    return D.Abbild();
}

void SchreibeDatei(const fs::path& Pfad, const std::vector<unsigned char>& Bytes) {
    std::ofstream Aus(Pfad, std::ios::binary | std::ios::trunc);
    Aus.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    Aus.close();
    // Checked only after close, which flushes the buffer: this one test covers a failed open,
    // write or flush, while an error left to the destructor would go unnoticed.
    if (!Aus) throw std::runtime_error("cannot write " + Pfad.string());
}

// A temporary folder beside the data folder, removed with everything in it
// unless it has been emptied.
struct TArbeitsordner {
    fs::path Pfad;
    // For a target /x/Data the pattern is /x/.Data.neu-XXXXXX; mkdtemp replaces the six X in the
    // buffer itself, so Pfad is set afterwards. The folder lies beside the target because a rename
    // cannot cross file systems.
    explicit TArbeitsordner(const fs::path& Ziel) {
        std::string Name = Ziel.filename().string();
        Name.insert(Name.begin(), '.');
        Name += ".neu-XXXXXX";
        std::string Vorlage = (Ziel.parent_path() / Name).string();
        if (mkdtemp(Vorlage.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder beside " + Ziel.string());
        }
        Pfad = Vorlage;
    }
    ~TArbeitsordner() {
        std::error_code Fehler;
        // The error_code form reports a failure without throwing, as this may run while an
        // exception is passing. After a plain rename Pfad no longer exists and there is nothing to
        // remove.
        fs::remove_all(Pfad, Fehler);
    }
    TArbeitsordner(const TArbeitsordner&) = delete;
    TArbeitsordner& operator=(const TArbeitsordner&) = delete;
};

} // namespace

void SchreibeTabellen(const TTabelleninhalt& T, const std::string& Datenordner, const std::string& Passwort) {
    fs::path Ziel = fs::absolute(fs::path(Datenordner)).lexically_normal();
    // A trailing slash leaves an empty file name: /x/Data/ becomes /x/Data, so that TArbeitsordner
    // gets a name and the right parent.
    if (Ziel.filename().empty()) Ziel = Ziel.parent_path();
    std::error_code Fehler;
    fs::create_directories(Ziel.parent_path(), Fehler);
    if (fs::exists(Ziel) && !fs::is_directory(Ziel)) throw std::runtime_error(Ziel.string() + " is not a folder");
    // The old folder is removed as a whole, so it may hold nothing but tables:
    // a program folder or any other folder named by mistake stays as it is.
    if (fs::exists(Ziel)) {
        for (const fs::directory_entry& E : fs::directory_iterator(Ziel)) {
            const std::string Name = E.path().filename().string();
            const bool Tabelle = std::any_of(std::begin(TABELLEN), std::end(TABELLEN),
                                             [&](const TTabellenbau& B) { return Name == B.Schema.Datei; });
            // A folder bearing a table's name is refused too. Missing tables do not matter, so an
            // empty or partial folder may be replaced.
            if (!Tabelle || E.is_directory()) {
                throw std::runtime_error(Ziel.string() + " holds \"" + Name +
                                         "\", which is no table; the folder is not replaced");
            }
        }
    }

    const TArbeitsordner Arbeit(Ziel);
    for (const TTabellenbau& B : TABELLEN) {
        std::vector<unsigned char> Bytes = Tabellenbild(B, T);
        if (B.Schema.Versiegelt) Bytes = Tabellenverschluesselung::Verschluesseln(Bytes, Passwort);
        SchreibeDatei(Arbeit.Pfad / B.Schema.Datei, Bytes);
    }
    // mkdtemp makes the folder for its owner alone; this lets others read and enter it.
    fs::permissions(Arbeit.Pfad, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    // The new folder takes the place of the old one in one step; the old one
    // is left in the working folder's place and removed with it.
    if (!fs::exists(Ziel)) {
        // The exchange below needs both paths to exist, so a first build uses a plain rename.
        fs::rename(Arbeit.Pfad, Ziel, Fehler);
        if (Fehler) throw std::runtime_error("cannot move the tables to " + Ziel.string() + ": " + Fehler.message());
        return;
    }
    // On success Arbeit.Pfad names the old tables and the destructor deletes those; on failure it
    // still names the new ones.
    if (renameat2(AT_FDCWD, Arbeit.Pfad.c_str(), AT_FDCWD, Ziel.c_str(), RENAME_EXCHANGE) != 0) {
        throw std::runtime_error("cannot put the tables in place of " + Ziel.string() + ": " + std::strerror(errno));
    }
}

} // namespace Vokabelbau
