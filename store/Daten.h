// The data module: the connection to the data folder, one table component per
// table, and the loading of vocabulary entries from them.
#pragma once

#include "platform/AdsTabelle.h"
#include "store/Vokabel.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TDatenmanager {
public:
    // Programmordner: the folder of the running program, with its closing
    // "/". Passwort: the entries table's password from the settings.
    TDatenmanager(std::string Programmordner, std::string Passwort);
    ~TDatenmanager();
    TDatenmanager(const TDatenmanager&) = delete;
    TDatenmanager& operator=(const TDatenmanager&) = delete;

    // Create event: connects to Programmordner + "Data/" and opens the seven
    // tables. An error is raised as EADSDatabaseError, one German sentence
    // naming the failed step above the table layer's text; the tables after
    // the failing step stay closed.
    void DataModuleCreate();
    // Destroy event: closes the tables in the order of opening.
    void DataModuleDestroy();

    std::unique_ptr<TVokabel> GetVokabel(std::int32_t AID);
    std::unique_ptr<TVokabel> ReadVokabel();
    void LoadBedeutungen(TVokabel& V);
    void LoadVerweise(TVokabel& V);
    void LoadMerkhilfen(TVokabel& V);
    // The entry that a cross-reference of the entry ID to the headword
    // Vokabel means: of the entries with that headword (index "vokabel"), the
    // first that a link row joins to ID in either direction, or the first
    // row when none or only one has the headword; none when no entry has it.
    // Leaves tblVokabel on index "vokabel" and tblVokVok on "VOKABEL2_ID",
    // both unrestricted.
    std::optional<std::int32_t> GetVerweisID(std::int32_t ID, const std::string& Vokabel);

    TAdsConnection AdsConnection;
    TAdsTable tblVokabel{"tblVokabel", &AdsConnection};
    TAdsTable tblBedeutung{"tblBedeutung", &AdsConnection};
    TAdsTable tblVokBed{"tblVokBed", &AdsConnection};
    TAdsTable tblVokVok{"tblVokVok", &AdsConnection};
    TAdsTable tblMerkhilfe{"tblMerkhilfe", &AdsConnection};
    TAdsTable tblSonderform{"tblSonderform", &AdsConnection};
    TAdsTable tblStamm{"tblStamm", &AdsConnection};

private:
    // One meaning of an entry as loading it adds it (TVokabel::AddBedeutung).
    struct TBedeutungsaufruf {
        std::string Text;
        std::string Zusatz;
        std::int32_t Gruppe;
        std::int32_t Position;
    };
    std::vector<TBedeutungsaufruf> LiesBedeutungen(std::int32_t ID);

    std::string Programmordner;
    std::string Passwort;
    // The meanings of every entry loaded since the tables were opened: the
    // tables do not change while they are open, so an entry's meanings are
    // read from them once.
    std::unordered_map<std::int32_t, std::vector<TBedeutungsaufruf>> Bedeutungen;
};

// The codes of the letters in the entries table's columns wortart and
// konjdekl, compared exactly; any other letter gives 3 (undetermined) or 0.
std::int32_t WortartVonBuchstabe(const std::string& Buchstabe);
std::int32_t KonjDeklVonBuchstabe(const std::string& Buchstabe);

// The one data module of the program, reached by the engine and the window.
extern TDatenmanager* Datenmanager;
