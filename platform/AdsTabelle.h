// Table components: a connection to the data folder and one read-only table
// per file. Each table file is an SQLite database holding one table named
// "daten" whose SQLite indexes carry the tag names the program selects
// ("id", "vokabel", "VOKABEL_ID", ...). Seeks, restrictions and walks are
// SQLite statements over these indexes and their collations, prepared when a
// table opens; opening reads the schema only. What a statement read is kept
// while the table is open (the files do not change), at most as much as the
// table holds. A table of a shape the vocabulary builder never writes is
// refused when it is opened. The entries table is stored encrypted (see
// Tabellenverschluesselung.h) and becomes readable once its password is
// given; it is then decrypted into memory.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// Every error of the table layer. The message is the component's name, ": "
// and the engine's text; for the connection the engine's text alone.
class EADSDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TAdsConnection {
public:
    // The data folder; table names are file names in it.
    std::string ConnectPath;

    // Connects (true) or disconnects (false). Connecting to a missing folder
    // raises EADSDatabaseError.
    void SetIsConnected(bool Wert);
    bool IsConnected() const { return Verbunden; }

private:
    bool Verbunden = false;
};

// One value of a seek key: an integer or a text.
using TSchluesselwert = std::variant<std::int64_t, std::string>;

class TAdsTable {
public:
    // Name is the component's name (for example "tblVokabel"), used in messages.
    TAdsTable(std::string Name, TAdsConnection* Verbindung);
    ~TAdsTable();
    TAdsTable(const TAdsTable&) = delete;
    TAdsTable& operator=(const TAdsTable&) = delete;

    const std::string Name;
    std::string TableName; // file name in the connection's folder

    void Open();  // read-only and shared; raises EADSDatabaseError
    void Close(); // closing a closed table does nothing
    bool Active() const;

    // Hands the table its encryption password; the current row is read again.
    void AdsEnableEncryption(const std::string& Passwort);
    // Open and encrypted, and no password has opened it yet.
    bool Gesperrt() const;

    // Selects an index by its tag name and lifts an active restriction, also
    // when the same name is set again.
    void SetIndexName(const std::string& Name);
    const std::string& IndexName() const;

    // Restriction to one key: ScopeBegin = ScopeEnd = key, then Scoped = true.
    // Scoped = true while it is on changes nothing; Scoped = false lifts it.
    void SetScopeBegin(const std::string& Schluessel);
    void SetScopeEnd(const std::string& Schluessel);
    void SetScoped(bool Wert);
    bool Scoped() const;

    // Exact seek on the current index, one value per index field. True when a
    // row with exactly this key exists, which becomes current; false leaves the
    // current row as it was.
    bool FindKey(const std::vector<TSchluesselwert>& Werte);

    void First();
    void Next();
    bool Eof() const;

    // Columns of the current row: by position (0 = first) as integer or text,
    // by name as text. Empty values read as 0 or ""; text comes back without
    // trailing blanks; an integer read as text is its decimal form.
    std::int32_t FieldAsInteger(int Position) const;
    std::string FieldAsString(int Position) const;
    std::string FieldByNameAsString(const std::string& Spalte) const;

private:
    struct TDaten;
    TAdsConnection* Verbindung;
    std::unique_ptr<TDaten> D;
};
