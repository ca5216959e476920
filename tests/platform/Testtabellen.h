// Small table files for the tests, made with the SQLite C API in a temporary
// folder that is removed afterwards.
#pragma once

#include "platform/Tabellenverschluesselung.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Testtabellen {

using TSqlWert = std::variant<std::nullptr_t, std::int64_t, std::string>;
using TZeile = std::vector<TSqlWert>;

// A fresh folder (with a closing "/") that is removed with the object.
class TOrdner {
public:
    TOrdner() {
        std::string Muster = (std::filesystem::temp_directory_path() / "dorvalin-test-XXXXXX").string();
        if (!mkdtemp(Muster.data())) throw std::runtime_error("mkdtemp failed");
        Pfad = Muster + "/";
    }
    ~TOrdner() {
        std::error_code F;
        std::filesystem::remove_all(Pfad, F);
    }
    TOrdner(const TOrdner&) = delete;
    TOrdner& operator=(const TOrdner&) = delete;
    std::string Pfad;
};

inline void Pruefe(int Ergebnis, sqlite3* Db) {
    if (Ergebnis != SQLITE_OK && Ergebnis != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(Db));
}

// Creates the database file Datei: runs Schema (which creates the table
// "daten" and its indexes) and inserts the rows with bound values.
inline void Erzeuge(const std::string& Datei, const std::string& Schema, const std::vector<TZeile>& Zeilen) {
    std::filesystem::remove(Datei);
    sqlite3* Db = nullptr;
    Pruefe(sqlite3_open(Datei.c_str(), &Db), Db);
    Pruefe(sqlite3_exec(Db, ("BEGIN;" + Schema + ";").c_str(), nullptr, nullptr, nullptr), Db);
    for (const TZeile& Z : Zeilen) {
        std::string Sql = "INSERT INTO daten VALUES (";
        for (std::size_t i = 0; i < Z.size(); ++i) Sql += i ? ",?" : "?";
        Sql += ")";
        sqlite3_stmt* S = nullptr;
        Pruefe(sqlite3_prepare_v2(Db, Sql.c_str(), -1, &S, nullptr), Db);
        for (std::size_t i = 0; i < Z.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            if (const auto* G = std::get_if<std::int64_t>(&Z[i])) sqlite3_bind_int64(S, n, *G);
            else if (const auto* T = std::get_if<std::string>(&Z[i])) sqlite3_bind_text(S, n, T->c_str(), -1, SQLITE_TRANSIENT);
            else sqlite3_bind_null(S, n);
        }
        Pruefe(sqlite3_step(S), Db);
        sqlite3_finalize(S);
    }
    Pruefe(sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr), Db);
    sqlite3_close(Db);
}

inline std::vector<unsigned char> Lies(const std::string& Datei) {
    std::ifstream Ein(Datei, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(Ein), std::istreambuf_iterator<char>());
}

inline void Schreibe(const std::string& Datei, const std::vector<unsigned char>& Bytes) {
    std::ofstream Aus(Datei, std::ios::binary | std::ios::trunc);
    Aus.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// Like Erzeuge, then seals the file with the password.
inline void ErzeugeVerschluesselt(const std::string& Datei, const std::string& Schema,
                                  const std::vector<TZeile>& Zeilen, const std::string& Passwort) {
    Erzeuge(Datei, Schema, Zeilen);
    Schreibe(Datei, Tabellenverschluesselung::Verschluesseln(Lies(Datei), Passwort));
}

// The layout of the program's seven tables.
inline const char* const VOKABEL_SCHEMA =
    "CREATE TABLE daten (id INTEGER PRIMARY KEY, vokabel TEXT, form1 TEXT, form2 TEXT, form3 TEXT,"
    " konjdekl TEXT, wortart TEXT, attribute INTEGER);"
    "CREATE INDEX id ON daten (id); CREATE INDEX vokabel ON daten (vokabel COLLATE NOCASE)";
inline const char* const BEDEUTUNG_SCHEMA =
    "CREATE TABLE daten (id INTEGER, bedeutung TEXT); CREATE INDEX id ON daten (id)";
inline const char* const VOKBED_SCHEMA =
    "CREATE TABLE daten (vokabel_id INTEGER, bedeutung_id INTEGER, gruppe INTEGER, position INTEGER, zusatz TEXT);"
    "CREATE INDEX VOKABEL_ID ON daten (vokabel_id)";
inline const char* const VOKVOK_SCHEMA =
    "CREATE TABLE daten (VOKABEL1_ID INTEGER, VOKABEL2_ID INTEGER);"
    "CREATE INDEX VOKABEL1_ID ON daten (VOKABEL1_ID); CREATE INDEX VOKABEL2_ID ON daten (VOKABEL2_ID)";
inline const char* const MERKHILFE_SCHEMA =
    "CREATE TABLE daten (vokabel_id INTEGER, merkhilfe TEXT, sprache INTEGER);"
    "CREATE INDEX vokabel_id ON daten (vokabel_id)";
inline const char* const SONDERFORM_SCHEMA =
    "CREATE TABLE daten (vokabel_id INTEGER, form_id INTEGER, form TEXT);"
    "CREATE INDEX form ON daten (form COLLATE NOCASE);"
    "CREATE INDEX \"form_id;vokabel_id\" ON daten (form_id, vokabel_id)";
inline const char* const STAMM_SCHEMA =
    "CREATE TABLE daten (vokabel_id INTEGER, stamm TEXT); CREATE INDEX stamm ON daten (stamm COLLATE NOCASE)";

} // namespace Testtabellen
