// A small set of the seven vocabulary tables, written into a fresh folder for
// one test, and the data module opened on it.
#pragma once

#include "store/Daten.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Testdaten {

struct TEintrag {
    std::int32_t ID;
    std::string Vokabel, Form1, Form2, Form3, KonjDekl, Wortart;
    std::int32_t Attribute = 0;
};
struct TStamm {
    std::int32_t ID;
    std::string Stamm;
};
struct TSonderform {
    std::int32_t ID;
    std::int32_t FormID;
    std::string Form;
};

struct TInhalt {
    std::vector<TEintrag> Eintraege;
    std::vector<TStamm> Staemme;
    std::vector<TSonderform> Sonderformen;
};

inline void Ausfuehren(sqlite3* Db, const std::string& Sql) {
    char* Fehler = nullptr;
    ASSERT_EQ(sqlite3_exec(Db, Sql.c_str(), nullptr, nullptr, &Fehler), SQLITE_OK)
        << (Fehler ? Fehler : "") << "\n"
        << Sql;
}

// Writes one table file: the table "daten", its indexes, and the rows (every
// value bound as a parameter; a value is an integer when Ganz[i] is set).
struct TZeile {
    std::vector<std::string> Texte;
    std::vector<bool> Ganz;
};

inline void Schreibe(const std::filesystem::path& Datei, const std::string& Schema,
                     const std::vector<std::string>& Indizes, const std::vector<TZeile>& Zeilen) {
    sqlite3* Db = nullptr;
    ASSERT_EQ(sqlite3_open(Datei.c_str(), &Db), SQLITE_OK);
    Ausfuehren(Db, "CREATE TABLE daten (" + Schema + ")");
    for (const auto& I : Indizes) Ausfuehren(Db, I);
    for (const auto& Z : Zeilen) {
        std::string Sql = "INSERT INTO daten VALUES (";
        for (std::size_t i = 0; i < Z.Texte.size(); ++i) Sql += i ? ", ?" : "?";
        Sql += ")";
        sqlite3_stmt* S = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(Db, Sql.c_str(), -1, &S, nullptr), SQLITE_OK);
        for (std::size_t i = 0; i < Z.Texte.size(); ++i) {
            const int n = static_cast<int>(i + 1);
            if (Z.Ganz[i]) sqlite3_bind_int64(S, n, std::stoll(Z.Texte[i]));
            else sqlite3_bind_text(S, n, Z.Texte[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        EXPECT_EQ(sqlite3_step(S), SQLITE_DONE);
        sqlite3_finalize(S);
    }
    sqlite3_close(Db);
}

// The data module on a folder of its own, set as the global Datenmanager for
// the lifetime of this object.
class TDaten {
public:
    explicit TDaten(const TInhalt& Inhalt) {
        std::string Vorlage = (std::filesystem::temp_directory_path() / "dorvalin-XXXXXX").string();
        Ordner = ::mkdtemp(Vorlage.data());
        const auto Data = Ordner / "Data";
        std::filesystem::create_directories(Data);

        std::vector<TZeile> Vok;
        for (const auto& E : Inhalt.Eintraege)
            Vok.push_back({{std::to_string(E.ID), E.Vokabel, E.Form1, E.Form2, E.Form3, E.KonjDekl,
                            E.Wortart, std::to_string(E.Attribute)},
                           {true, false, false, false, false, false, false, true}});
        Schreibe(Data / "vokabel.adt",
                 "id INTEGER, vokabel TEXT, form1 TEXT, form2 TEXT, form3 TEXT, konjdekl TEXT, "
                 "wortart TEXT, attribute INTEGER",
                 {"CREATE INDEX id ON daten(id)", "CREATE INDEX vokabel ON daten(vokabel)"}, Vok);
        std::vector<TZeile> Bed, VokBed;
        for (const auto& E : Inhalt.Eintraege) {
            Bed.push_back({{std::to_string(E.ID), "Bedeutung " + E.Vokabel}, {true, false}});
            VokBed.push_back(
                {{std::to_string(E.ID), std::to_string(E.ID), "1", "1", ""}, {true, true, true, true, false}});
        }
        Schreibe(Data / "bedeutung.adt", "id INTEGER, bedeutung TEXT",
                 {"CREATE INDEX id ON daten(id)"}, Bed);
        Schreibe(Data / "vok_bed.adt",
                 "vokabel_id INTEGER, bedeutung_id INTEGER, gruppe INTEGER, position INTEGER, "
                 "zusatz TEXT",
                 {"CREATE INDEX VOKABEL_ID ON daten(vokabel_id)"}, VokBed);
        Schreibe(Data / "vok_vok.adt", "VOKABEL1_ID INTEGER, VOKABEL2_ID INTEGER",
                 {"CREATE INDEX VOKABEL1_ID ON daten(VOKABEL1_ID)",
                  "CREATE INDEX VOKABEL2_ID ON daten(VOKABEL2_ID)"},
                 {});
        Schreibe(Data / "merkhilfe.adt", "vokabel_id INTEGER, merkhilfe TEXT, sprache INTEGER",
                 {"CREATE INDEX vokabel_id ON daten(vokabel_id)"}, {});
        std::vector<TZeile> Sf;
        for (const auto& S : Inhalt.Sonderformen)
            Sf.push_back(
                {{std::to_string(S.ID), std::to_string(S.FormID), S.Form}, {true, true, false}});
        Schreibe(Data / "sonderform.adt", "vokabel_id INTEGER, form_id INTEGER, form TEXT",
                 {"CREATE INDEX form ON daten(form)",
                  "CREATE INDEX \"form_id;vokabel_id\" ON daten(form_id, vokabel_id)"},
                 Sf);
        std::vector<TZeile> St;
        for (const auto& S : Inhalt.Staemme)
            St.push_back({{std::to_string(S.ID), S.Stamm}, {true, false}});
        Schreibe(Data / "stamm.adt", "vokabel_id INTEGER, stamm TEXT",
                 {"CREATE INDEX stamm ON daten(stamm)"}, St);

        DM = std::make_unique<TDatenmanager>(Ordner.string() + "/", "");
        DM->DataModuleCreate();
        Datenmanager = DM.get();
    }
    ~TDaten() {
        Datenmanager = nullptr;
        DM.reset();
        std::error_code Fehler;
        std::filesystem::remove_all(Ordner, Fehler);
    }
    TDaten(const TDaten&) = delete;
    TDaten& operator=(const TDaten&) = delete;

    TDatenmanager& Modul() { return *DM; }

private:
    std::filesystem::path Ordner;
    std::unique_ptr<TDatenmanager> DM;
};

} // namespace Testdaten
