// The bundled vocabulary as built into the program folder: every entry has a
// meaning, every link and special form names an existing entry, the stems
// table finds every form the engine generates for an entry again, and the
// forms that the stem search passes over are special forms.
#include "engine/FormID.h"
#include "engine/Staemme.h"
#include "store/Daten.h"
#include "store/Programmordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class Vokabular : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Programm = new TOffenerProgrammordner(OeffneProgrammordner(DORVALIN_PROGRAMMORDNER));
        Daten = &Programm->Daten();
        Alle(Daten->tblVokabel, "id", [] { Eintraege.push_back(Daten->ReadVokabel()); });
        for (const auto& V : Eintraege)
            Ids.insert(V->ID);
    }
    static void TearDownTestSuite() {
        Eintraege.clear();
        Ids.clear();
        delete Programm;
        Programm = nullptr;
        Daten = nullptr;
    }

    // Calls Zeile for every row of the table in the order of the index.
    static void Alle(TAdsTable& Tabelle, const std::string& Index, const std::function<void()>& Zeile) {
        Tabelle.SetIndexName(Index);
        for (Tabelle.First(); !Tabelle.Eof(); Tabelle.Next())
            Zeile();
    }

    static TOffenerProgrammordner* Programm;
    static TDatenmanager* Daten;
    static std::vector<std::unique_ptr<TVokabel>> Eintraege;
    static std::set<std::int32_t> Ids;
};

TOffenerProgrammordner* Vokabular::Programm = nullptr;
TDatenmanager* Vokabular::Daten = nullptr;
std::vector<std::unique_ptr<TVokabel>> Vokabular::Eintraege;
std::set<std::int32_t> Vokabular::Ids;

TEST_F(Vokabular, JederEintragHatEineBedeutung) {
    ASSERT_GT(Eintraege.size(), 1000u);
    for (const auto& V : Eintraege) {
        Daten->LoadBedeutungen(*V);
        EXPECT_FALSE(V->Bedeutungen.empty()) << V->Vokabel << " (" << V->ID << ")";
    }
}

TEST_F(Vokabular, VerweiseUndSonderformenNennenVorhandeneEintraege) {
    struct TBezug {
        TAdsTable* Tabelle;
        const char* Index;
        std::vector<int> Spalten; // columns holding an entry id
    };
    const TBezug BEZUEGE[] = {
        {&Daten->tblVokVok, "VOKABEL1_ID", {0, 1}},
        {&Daten->tblSonderform, "form", {0}},
        {&Daten->tblVokBed, "VOKABEL_ID", {0}},
        {&Daten->tblMerkhilfe, "vokabel_id", {0}},
    };
    for (const TBezug& B : BEZUEGE) {
        std::size_t Zeilen = 0;
        Alle(*B.Tabelle, B.Index, [&] {
            ++Zeilen;
            for (int Spalte : B.Spalten) {
                const std::int32_t Id = B.Tabelle->FieldAsInteger(Spalte);
                EXPECT_TRUE(Ids.count(Id)) << B.Tabelle->Name << ": entry " << Id << " does not exist";
            }
        });
        EXPECT_GT(Zeilen, 0u) << B.Tabelle->Name;
    }
}

TEST_F(Vokabular, DieStaemmeFindenJedeGenerierteFormWieder) {
    std::map<std::int32_t, std::set<std::string>> Staemme;
    Alle(Daten->tblStamm, "stamm",
         [&Staemme] { Staemme[Daten->tblStamm.FieldAsInteger(0)].insert(Daten->tblStamm.FieldAsString(1)); });
    std::size_t Geprueft = 0;
    for (const auto& V : Eintraege) {
        const std::set<std::string>& Eigene = Staemme[V->ID];
        for (const auto& F : GenerierteFormen(*V)) {
            if (F->Form.empty()) continue;
            const std::string Stamm = Suchstamm(NormalisierteForm(F->Form));
            if (Stamm.empty()) continue;
            ++Geprueft;
            EXPECT_TRUE(Eigene.count(Stamm))
                << V->Vokabel << " (" << V->ID << "): " << F->Form << " needs the stem " << Stamm;
        }
    }
    EXPECT_GT(Geprueft, 10 * Eintraege.size()) << "the forms were not generated";
}

// The length test of the stem search: an entry is passed over for a typed
// form when its first form is two or more letters longer, unless that form
// ends in -arum or -orum.
bool VomLaengentestVerdeckt(const std::string& Form1, const std::string& Form) {
    return Form1.size() >= Form.size() + 2 && !Form1.ends_with("arum") && !Form1.ends_with("orum");
}

// The readings that the stem search would give the typed form for this
// entry, if the length test did not pass the entry over: the FormIDs of the
// candidates of the ending dispatch whose text is the form.
std::set<std::int32_t> LesartenOhneLaengentest(const TVokabel& V, const std::string& Form) {
    using TPruefung = void (TFormenmanager::*)(const TVokabel&, const std::string&);
    static const std::map<char, TPruefung> PRUEFUNGEN = {
        {'a', &TFormenmanager::PruefeEndungA}, {'e', &TFormenmanager::PruefeEndungE},
        {'i', &TFormenmanager::PruefeEndungI}, {'m', &TFormenmanager::PruefeEndungM},
        {'o', &TFormenmanager::PruefeEndungO}, {'r', &TFormenmanager::PruefeEndungR},
        {'s', &TFormenmanager::PruefeEndungS}, {'t', &TFormenmanager::PruefeEndungT},
        {'u', &TFormenmanager::PruefeEndungU},
    };
    TFormenmanager M;
    M.SonderformenAnwenden = false;
    M.Suchform = Form;
    if (const auto P = PRUEFUNGEN.find(Form.back()); P != PRUEFUNGEN.end()) (M.*P->second)(V, Form);
    M.PruefeAdverbSteigerung(V, Form);
    std::set<std::int32_t> Lesarten;
    for (const auto& F : M.Formen)
        if (NormalisierteForm(F->Form) == Form) Lesarten.insert(F->FormID);
    return Lesarten;
}

// The reading a special form gives in place of a reading of the search. The
// perfect participle of a deponent or semi-deponent verb is active, as its
// special forms say, also where the search labels it passive (hortata).
std::int32_t Sonderformlesart(const TVokabel& V, std::int32_t Id) {
    using namespace FormID;
    constexpr std::int32_t FELDER = M_VERBALNOMEN | M_TEMPUS | M_GENUSVERBI;
    if ((V.IsDeponens() || V.IsSemideponens()) && (Id & FELDER) == (PARTIZIP | PERFEKT | PASSIV))
        return (Id & ~M_GENUSVERBI) | AKTIV;
    return Id;
}

// Generated forms that are no Latin, so that no special form stands for them:
// those of the entry whose FormID has the value Wert in the fields Felder.
struct TKeinLatein {
    const char* Stichwort;
    std::int32_t Felder;
    std::int32_t Wert;
    const char* Grund;
};
const TKeinLatein KEIN_LATEIN[] = {
    {"defervescere", FormID::M_KURZFORM, FormID::KURZFORM,
     "the v of defervi is the root's (ferv-): no contracted perfect defersti, defersse"},
    {"expavescere", FormID::M_KURZFORM, FormID::KURZFORM,
     "the v of expavi is the root's (pav-): no contracted perfect expasti, expasse"},
    {"obhaerescere", FormID::M_VERBALNOMEN | FormID::M_TEMPUS | FormID::M_GENUSVERBI,
     FormID::PARTIZIP | FormID::PERFEKT | FormID::PASSIV,
     "intransitive: the supine obhaesum, but no perfect participle obhaesus"},
};

// A FormID in the words of the special-form sources ("1Sg Perf Ind Akt"),
// without the gender that an entry with a gender letter adds itself.
std::string Beschreibung(std::int32_t Id, bool MitGenus) {
    using namespace FormID;
    static const char* const VERBALNOMINA[] = {"", "Part", "Inf", "Gerundiv", "Gerund"};
    static const char* const PERSONEN[] = {"", "1Sg", "2Sg", "3Sg", "1Pl", "2Pl", "3Pl"};
    static const char* const TEMPORA[] = {"", "Praes", "Impf", "Fut1", "Perf", "Plqpf", "Fut2"};
    static const char* const MODI[] = {"", "Ind", "Konj"};
    static const char* const GENERA_VERBI[] = {"", "Akt", "Pass"};
    static const char* const KASUS[] = {"Nom", "Gen", "Dat", "Akk", "Abl"};
    static const char* const GENERA[] = {"", "m", "f", "n"};
    static const char* const STUFEN[] = {"", "Pos", "Komp", "Superl"};
    std::vector<std::string> W;
    if (GetVerbalnomen(Id) == GetVerbalnomen(SUPINUM)) {
        W.push_back(GetPersonNumerus(Id) == 1 ? "Sup1" : "Sup2");
    } else {
        if (GetVerbalnomen(Id) != 0) W.push_back(VERBALNOMINA[GetVerbalnomen(Id)]);
        if (GetPersonNumerus(Id) != 0) W.push_back(PERSONEN[GetPersonNumerus(Id)]);
        if (GetModus(Id) == GetModus(IMPERATIV)) {
            W.push_back(GetTempus(Id) == 1 ? "Imp1" : "Imp2");
        } else {
            if (GetTempus(Id) != 0) W.push_back(TEMPORA[GetTempus(Id)]);
            if (GetModus(Id) != 0) W.push_back(MODI[GetModus(Id)]);
        }
    }
    if (GetGenusVerbi(Id) != 0) W.push_back(GENERA_VERBI[GetGenusVerbi(Id)]);
    if (const std::int32_t K = GetKasusNumerus(Id); K != 0) {
        W.push_back(KASUS[(K - 1) % 5]);
        W.push_back(K > 5 ? "Pl" : "Sg");
    }
    if (MitGenus && GetGenus(Id) != 0) W.push_back(GENERA[GetGenus(Id)]);
    if (GetSteigerung(Id) != 0) W.push_back(STUFEN[GetSteigerung(Id)]);
    if (IstAdverb(Id)) W.push_back("Adv");
    if (IstKurzform(Id)) W.push_back("kurz");
    std::string B;
    for (const auto& Wort : W)
        B += (B.empty() ? "" : " ") + Wort;
    return B;
}

// The word-class letter of the sources for an entry (word class codes 1 to 6).
char Wortartbuchstabe(const TVokabel& V) { return " vsxdap"[V.GetWortart()]; }

// A form that the stem search does not reach for its entry, because the
// entry's first form is two or more letters longer (torsi of torqueo, senui
// of senesco), is found only as a special form. Every reading that the search
// would give such a generated form must be one, unless the form is no Latin.
// A failure names the special forms to write.
TEST_F(Vokabular, JedeVomLaengentestVerdeckteFormIstEineSonderform) {
    std::size_t Verdeckt = 0;
    std::set<const TKeinLatein*> Gebraucht;
    for (const auto& V : Eintraege) {
        const bool GenusVomEintrag = (V->GetWortart() == WA_SUBSTANTIV || V->GetWortart() == WA_PRONOMEN) &&
                                     FormID::GenusVonBuchstabe(V->Form2, FormID::Commune::AlsNeutrum) != 0;
        std::set<std::string> Formen;
        for (const auto& F : GenerierteFormen(*V)) {
            const std::string Form = NormalisierteForm(F->Form);
            if (!Form.empty() && VomLaengentestVerdeckt(V->Form1, Form)) Formen.insert(Form);
        }
        std::string Fehlend;
        for (const std::string& Form : Formen) {
            TFormenmanager M;
            M.Analysiere(Form);
            for (const std::int32_t Lesart : LesartenOhneLaengentest(*V, Form)) {
                const auto Ausnahme = std::find_if(std::begin(KEIN_LATEIN), std::end(KEIN_LATEIN), [&](const auto& K) {
                    return V->Vokabel == K.Stichwort && (Lesart & K.Felder) == K.Wert;
                });
                if (Ausnahme != std::end(KEIN_LATEIN)) {
                    Gebraucht.insert(Ausnahme);
                    continue;
                }
                ++Verdeckt;
                const std::int32_t Id = Sonderformlesart(*V, Lesart);
                const bool Gefunden = std::any_of(M.Formen.begin(), M.Formen.end(), [&](const auto& R) {
                    return R->VokabelID == V->ID && R->FormID == Id;
                });
                if (!Gefunden) Fehlend += "\n" + Form + ": " + Beschreibung(Id, !GenusVomEintrag);
            }
        }
        if (!Fehlend.empty()) {
            ADD_FAILURE() << V->Vokabel << " (" << V->ID << ") needs these special forms, which the stem search "
                          << "does not reach:\nvokabel: " << V->Vokabel << " [" << Wortartbuchstabe(*V) << "]"
                          << Fehlend;
        }
    }
    EXPECT_GT(Verdeckt, 0u) << "no form was hidden; is the length test still the same?";
    for (const TKeinLatein& K : KEIN_LATEIN)
        EXPECT_TRUE(Gebraucht.count(&K)) << K.Stichwort << " no longer needs its exception (" << K.Grund << ")";
}

} // namespace
