// A small set of the seven vocabulary tables, written into a fresh folder for
// one test as the vocabulary builder writes them, and the data module opened
// on it.
#pragma once

#include "store/Daten.h"
#include "store/Einstellungen.h"
#include "store/Programmordner.h"
#include "tests/platform/Testtabellen.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <cstdint>
#include <memory>
#include <optional>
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

// A program folder of its own, its tables written by the vocabulary builder's
// writer, opened (and so the global Datenmanager) for the lifetime of this
// object. Every entry gets one meaning, "Bedeutung " and its headword.
class TDaten {
public:
    explicit TDaten(const TInhalt& Inhalt) {
        Vokabelbau::TTabelleninhalt T;
        for (const auto& E : Inhalt.Eintraege) {
            T.Vokabel.push_back({E.ID, E.Vokabel, E.Form1, E.Form2, E.Form3, E.KonjDekl, E.Wortart, E.Attribute});
            T.Bedeutung.push_back({E.ID, "Bedeutung " + E.Vokabel});
            T.VokBed.push_back({E.ID, E.ID, 1, 1, ""});
        }
        for (const auto& S : Inhalt.Sonderformen)
            T.Sonderform.push_back({S.ID, S.FormID, S.Form});
        for (const auto& S : Inhalt.Staemme)
            T.Stamm.push_back({S.ID, S.Stamm});
        Vokabelbau::SchreibeTabellen(T, Ordner.Pfad + "Data", PASSWORT);
        TEinstellungen{PASSWORT, STANDARD_WEBSEITE}.Schreiben(Ordner.Pfad + EINSTELLUNGSDATEI);
        Programm.emplace(OeffneProgrammordner(Ordner.Pfad));
    }
    TDaten(const TDaten&) = delete;
    TDaten& operator=(const TDaten&) = delete;

    TDatenmanager& Modul() { return Programm->Daten(); }

private:
    static constexpr const char* PASSWORT = "testpasswort123456789";
    Testtabellen::TOrdner Ordner;
    std::optional<TOffenerProgrammordner> Programm;
};

} // namespace Testdaten
