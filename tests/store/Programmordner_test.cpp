// Opening a program folder: the global data module while the folder is open,
// errors raised or handed over.
#include "store/Programmordner.h"
#include "tests/Testordner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(Programmordner, DerGeoeffneteOrdnerIstDasDatenmodulBisErGeht) {
    std::vector<std::string> Reihenfolge;
    {
        // The inner block ends the life of Programm, and with it Datenmanager goes back to null.
        // The empty second argument means that no error handler is given, so an error would be
        // thrown.
        TOffenerProgrammordner Programm =
            OeffneProgrammordner(DORVALIN_TESTVOKABULAR, {}, [&](const TEinstellungen& E) {
                Reihenfolge.push_back("Einstellungen");
                EXPECT_EQ(Datenmanager, nullptr); // before the data module
                EXPECT_FALSE(E.Tabellenpasswort.empty());
            });
        ASSERT_EQ(Datenmanager, &Programm.Daten());
        EXPECT_TRUE(Programm.Daten().tblStamm.Active());
        EXPECT_TRUE(Programm.Daten().GetVokabel(1) != nullptr);
    }
    EXPECT_EQ(Datenmanager, nullptr);
    EXPECT_EQ(Reihenfolge, std::vector<std::string>{"Einstellungen"});
}

TEST(Programmordner, OhneFehlerbehandlungWirdDerFehlerGeworfenUndNichtsBleibt) {
    const TTestordner Leer;
    // No object is returned here that could clear Datenmanager later, so the failed call itself
    // must leave it null.
    EXPECT_THROW(OeffneProgrammordner(Leer.Pfad), std::exception);
    EXPECT_EQ(Datenmanager, nullptr);
}

TEST(Programmordner, MitFehlerbehandlungGehtEsMitDemWeiterWasDaIst) {
    const TTestordner Leer;
    std::vector<std::string> Fehler;
    // Stays empty unless the callback runs, which tells a call that never came from one with
    // default settings.
    std::optional<TEinstellungen> Gesehen;
    {
        // With a handler both errors are handed over, settings first and data folder second, and
        // opening goes on: the settings callback still runs, and the data module is global
        // although its vocabulary table is closed.
        TOffenerProgrammordner Programm = OeffneProgrammordner(
            Leer.Pfad, [&](const std::exception& F) { Fehler.push_back(F.what()); },
            [&](const TEinstellungen& E) { Gesehen = E; });
        // No settings file: no password, the default address; no data folder.
        ASSERT_EQ(Fehler.size(), 2u);
        EXPECT_NE(Fehler[0].find("dorvalin.conf"), std::string::npos) << Fehler[0];
        EXPECT_NE(Fehler[1].find("Datenordner"), std::string::npos) << Fehler[1];
        ASSERT_TRUE(Gesehen);
        EXPECT_EQ(Gesehen->Tabellenpasswort, "");
        EXPECT_EQ(Gesehen->Webseite, STANDARD_WEBSEITE);
        EXPECT_EQ(Datenmanager, &Programm.Daten());
        EXPECT_FALSE(Programm.Daten().tblVokabel.Active());
    }
    EXPECT_EQ(Datenmanager, nullptr);
}
