// The seven tables of the data folder as files: each is an SQLite database
// holding one table "daten" whose indexes carry the tag names the program
// selects. The vocabulary builder writes the files with these statements and
// the tests build their tables with them, so that there is one layout.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

struct TTabellenschema {
    const char* Datei;                  // the file name in the data folder
    const char* Tabelle;                // CREATE TABLE "daten"
    std::array<const char*, 2> Indizes; // CREATE INDEX, nullptr where there is none
    bool Versiegelt;                    // sealed with the table password
};

inline constexpr TTabellenschema TABELLENSCHEMATA[] = {
    {"vokabel.adt",
     R"(CREATE TABLE "daten" ("id" INTEGER PRIMARY KEY, "vokabel" TEXT, "form1" TEXT, "form2" TEXT, "form3" TEXT,
         "konjdekl" TEXT, "wortart" TEXT, "attribute" INTEGER))",
     {R"(CREATE UNIQUE INDEX "id" ON "daten" ("id"))",
      R"(CREATE INDEX "vokabel" ON "daten" ("vokabel" COLLATE NOCASE))"},
     true},
    {"bedeutung.adt",
     R"(CREATE TABLE "daten" ("id" INTEGER PRIMARY KEY, "bedeutung" TEXT))",
     {R"(CREATE UNIQUE INDEX "id" ON "daten" ("id"))", nullptr},
     false},
    {"vok_bed.adt",
     R"(CREATE TABLE "daten" ("vokabel_id" INTEGER, "bedeutung_id" INTEGER, "gruppe" INTEGER, "position" INTEGER,
         "zusatz" TEXT))",
     {R"(CREATE INDEX "VOKABEL_ID" ON "daten" ("vokabel_id"))", nullptr},
     false},
    {"vok_vok.adt",
     R"(CREATE TABLE "daten" ("VOKABEL1_ID" INTEGER, "VOKABEL2_ID" INTEGER))",
     {R"(CREATE INDEX "VOKABEL1_ID" ON "daten" ("VOKABEL1_ID"))",
      R"(CREATE INDEX "VOKABEL2_ID" ON "daten" ("VOKABEL2_ID"))"},
     false},
    {"merkhilfe.adt",
     R"(CREATE TABLE "daten" ("vokabel_id" INTEGER, "merkhilfe" TEXT, "sprache" INTEGER))",
     {R"(CREATE INDEX "vokabel_id" ON "daten" ("vokabel_id"))", nullptr},
     false},
    {"sonderform.adt",
     R"(CREATE TABLE "daten" ("vokabel_id" INTEGER, "form_id" INTEGER, "form" TEXT))",
     {R"(CREATE INDEX "form" ON "daten" ("form" COLLATE NOCASE))",
      R"(CREATE INDEX "form_id;vokabel_id" ON "daten" ("form_id", "vokabel_id"))"},
     false},
    {"stamm.adt",
     R"(CREATE TABLE "daten" ("vokabel_id" INTEGER, "stamm" TEXT))",
     {R"(CREATE INDEX "stamm" ON "daten" ("stamm" COLLATE NOCASE))", nullptr},
     false},
};

// The layout of the file Datei ("stamm.adt").
inline const TTabellenschema& Tabellenschema(std::string_view Datei) {
    for (const TTabellenschema& S : TABELLENSCHEMATA) {
        if (Datei == S.Datei) return S;
    }
    throw std::logic_error("no table file " + std::string(Datei));
}

// The statements of one file, joined by ";", for sqlite3_exec.
inline std::string Schemaanweisungen(const TTabellenschema& S) {
    std::string Sql = S.Tabelle;
    for (const char* I : S.Indizes) {
        if (I) Sql.append(";").append(I);
    }
    return Sql;
}
