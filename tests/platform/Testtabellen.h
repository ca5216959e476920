// Small table files for the tests, made with the SQLite C API in the layout
// of the program's tables.
#pragma once

#include "platform/Tabellenverschluesselung.h"
#include "store/Tabellenschema.h"
#include "tests/Testordner.h"

#include <sqlite3.h>

#include <cstdint>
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
using TOrdner = TTestordner;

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
        for (std::size_t i = 0; i < Z.size(); ++i)
            Sql += i ? ",?" : "?";
        Sql += ")";
        sqlite3_stmt* S = nullptr;
        Pruefe(sqlite3_prepare_v2(Db, Sql.c_str(), -1, &S, nullptr), Db);
        for (std::size_t i = 0; i < Z.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            if (const auto* G = std::get_if<std::int64_t>(&Z[i]))
                sqlite3_bind_int64(S, n, *G);
            else if (const auto* T = std::get_if<std::string>(&Z[i]))
                sqlite3_bind_text(S, n, T->c_str(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(S, n);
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

// The layout of the program's seven tables, as the vocabulary builder writes them.
inline const std::string VOKABEL_SCHEMA = Schemaanweisungen(Tabellenschema("vokabel.adt"));
inline const std::string BEDEUTUNG_SCHEMA = Schemaanweisungen(Tabellenschema("bedeutung.adt"));
inline const std::string VOKBED_SCHEMA = Schemaanweisungen(Tabellenschema("vok_bed.adt"));
inline const std::string VOKVOK_SCHEMA = Schemaanweisungen(Tabellenschema("vok_vok.adt"));
inline const std::string MERKHILFE_SCHEMA = Schemaanweisungen(Tabellenschema("merkhilfe.adt"));
inline const std::string SONDERFORM_SCHEMA = Schemaanweisungen(Tabellenschema("sonderform.adt"));
inline const std::string STAMM_SCHEMA = Schemaanweisungen(Tabellenschema("stamm.adt"));

} // namespace Testtabellen
