#include "store/Daten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <string_view>
#include <utility>

TDatenmanager* Datenmanager = nullptr;

namespace {

struct TBuchstabe {
    const char* Buchstabe;
    std::int32_t Code;
};

// Letters of the entries table and their codes; the first match wins.
constexpr TBuchstabe WORTARTEN[] = {
    {"s", WA_SUBSTANTIV}, {"v", WA_VERB}, {"a", WA_ADJEKTIV}, {"p", WA_PRONOMEN}, {"d", WA_ADVERB},
};
constexpr TBuchstabe KONJDEKL[] = {
    {"a", KD_A}, {"e", KD_E}, {"i", KD_I}, {"o", KD_O}, {"u", KD_U}, {"g", KD_GEMISCHT}, {"k", KD_KONSONANTISCH},
};

template <std::size_t N>
std::int32_t CodeFuer(const TBuchstabe (&Tabelle)[N], const std::string& Buchstabe, std::int32_t Sonst) {
    for (const auto& Zeile : Tabelle) {
        if (Buchstabe == Zeile.Buchstabe) return Zeile.Code;
    }
    return Sonst;
}

// The decimal number of a key piece; 0 when it is none.
std::int32_t AlsZahl(std::string_view Text) {
    std::int32_t Wert = 0;
    std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    return Wert;
}

// The order part of a key line: the decimal text with at least three digits.
std::string Reihenfolge(std::int32_t Position) {
    char Ziffern[16];
    const auto Ende = std::to_chars(Ziffern, Ziffern + sizeof Ziffern, Position).ptr;
    std::string Text(Ende - Ziffern < 3 ? static_cast<std::size_t>(3 - (Ende - Ziffern)) : 0, '0');
    return Text.append(Ziffern, Ende);
}

// Restricts the table on the index to the key, visits every row from the
// first to the end, and lifts the restriction.
template <typename F>
void FuerJedeZeile(TAdsTable& Tabelle, const std::string& Index, const std::string& Schluessel, F&& Tun) {
    Tabelle.SetIndexName(Index);
    Tabelle.SetScopeBegin(Schluessel);
    Tabelle.SetScopeEnd(Schluessel);
    Tabelle.SetScoped(true);
    for (Tabelle.First(); !Tabelle.Eof(); Tabelle.Next())
        Tun();
    Tabelle.SetScoped(false);
}

template <typename F> void FuerJedeZeile(TAdsTable& Tabelle, const std::string& Index, std::int32_t ID, F&& Tun) {
    FuerJedeZeile(Tabelle, Index, std::to_string(ID), std::forward<F>(Tun));
}

// Visits the id of every entry that a row of the links table joins to ID:
// each row names both entries, the partner is the other column.
void FuerJedenPartner(TAdsTable& VokVok, std::int32_t ID, const std::function<void(std::int32_t)>& Tun) {
    struct TRichtung {
        const char* Index;
        int Partnerspalte;
    };
    static constexpr TRichtung RICHTUNGEN[] = {{"VOKABEL1_ID", 1}, {"VOKABEL2_ID", 0}};
    for (const TRichtung& R : RICHTUNGEN) {
        FuerJedeZeile(VokVok, R.Index, ID, [&] { Tun(VokVok.FieldAsInteger(R.Partnerspalte)); });
    }
}

} // namespace

std::int32_t WortartVonBuchstabe(const std::string& Buchstabe) { return CodeFuer(WORTARTEN, Buchstabe, WA_UNBESTIMMT); }

std::int32_t KonjDeklVonBuchstabe(const std::string& Buchstabe) { return CodeFuer(KONJDEKL, Buchstabe, KD_KEINE); }

TDatenmanager::TDatenmanager(std::string Programmordner, std::string Passwort)
    : Programmordner(std::move(Programmordner)), Passwort(std::move(Passwort)) {
    tblVokabel.TableName = "vokabel.adt";
    tblBedeutung.TableName = "bedeutung.adt";
    tblVokBed.TableName = "vok_bed.adt";
    tblVokVok.TableName = "vok_vok.adt";
    tblMerkhilfe.TableName = "merkhilfe.adt";
    tblSonderform.TableName = "sonderform.adt";
    tblStamm.TableName = "stamm.adt";
}

TDatenmanager::~TDatenmanager() { DataModuleDestroy(); }

void TDatenmanager::DataModuleCreate() {
    // Each step's error goes on with one German sentence above the table
    // layer's text.
    const auto Schritt = [](const std::string& Satz, const std::function<void()>& Tun) {
        try {
            Tun();
        } catch (const EADSDatabaseError& Fehler) {
            throw EADSDatabaseError(Satz + "\n" + Fehler.what());
        }
    };
    const auto Oeffnen = [&](TAdsTable& Tabelle) {
        Schritt("Die Tabelle " + Tabelle.TableName + " im Datenordner lässt sich nicht öffnen.",
                [&] { Tabelle.Open(); });
    };
    Bedeutungen.clear();
    AdsConnection.ConnectPath = Programmordner + "Data/";
    Schritt("Der Datenordner „" + AdsConnection.ConnectPath + "“ fehlt.", [&] { AdsConnection.SetIsConnected(true); });
    Oeffnen(tblVokabel);
    // Without the settings there is no password to try; the table then
    // stays locked as one that was given none.
    if (Passwort.empty() && tblVokabel.Gesperrt()) {
        throw EADSDatabaseError("Für die verschlüsselte Tabelle " + tblVokabel.TableName +
                                " ist kein Tabellenpasswort bekannt.");
    }
    Schritt("Die verschlüsselte Tabelle " + tblVokabel.TableName +
                " lässt sich mit dem Tabellenpasswort der Einstellungen nicht öffnen.",
            [&] { tblVokabel.AdsEnableEncryption(Passwort); });
    for (TAdsTable* Tabelle : {&tblBedeutung, &tblVokBed, &tblVokVok, &tblMerkhilfe, &tblSonderform, &tblStamm}) {
        Oeffnen(*Tabelle);
    }
}

void TDatenmanager::DataModuleDestroy() {
    Bedeutungen.clear();
    for (TAdsTable* Tabelle :
         {&tblVokabel, &tblBedeutung, &tblVokBed, &tblVokVok, &tblMerkhilfe, &tblSonderform, &tblStamm}) {
        Tabelle->Close();
    }
}

std::unique_ptr<TVokabel> TDatenmanager::ReadVokabel() {
    auto V = std::make_unique<TVokabel>();
    V->ID = tblVokabel.FieldAsInteger(0);
    V->Vokabel = tblVokabel.FieldAsString(1);
    V->Form1 = tblVokabel.FieldAsString(2);
    V->Form2 = tblVokabel.FieldAsString(3);
    V->Form3 = tblVokabel.FieldAsString(4);
    V->Attribute = tblVokabel.FieldAsInteger(7);
    V->SetWortart(WortartVonBuchstabe(tblVokabel.FieldAsString(6)));
    V->SetKonjDekl(KonjDeklVonBuchstabe(tblVokabel.FieldAsString(5)));
    return V;
}

std::unique_ptr<TVokabel> TDatenmanager::GetVokabel(std::int32_t AID) {
    if (AID <= 0) return std::make_unique<TVokabel>();
    tblVokabel.SetIndexName("id");
    if (!tblVokabel.FindKey({std::int64_t{AID}})) return std::make_unique<TVokabel>();
    auto V = ReadVokabel();
    LoadBedeutungen(*V);
    LoadVerweise(*V);
    LoadMerkhilfen(*V);
    return V;
}

void TDatenmanager::LoadBedeutungen(TVokabel& V) {
    tblBedeutung.SetIndexName("id");
    tblVokBed.SetIndexName("VOKABEL_ID");
    auto Bekannt = Bedeutungen.find(V.ID);
    if (Bekannt == Bedeutungen.end()) Bekannt = Bedeutungen.emplace(V.ID, LiesBedeutungen(V.ID)).first;
    for (const TBedeutungsaufruf& B : Bekannt->second)
        V.AddBedeutung(B.Text, B.Zusatz, B.Gruppe, B.Position);
}

std::vector<TDatenmanager::TBedeutungsaufruf> TDatenmanager::LiesBedeutungen(std::int32_t ID) {
    TSortierteTextliste Zeilen;
    FuerJedeZeile(tblVokBed, "VOKABEL_ID", ID, [&] {
        const std::int32_t Position = tblVokBed.FieldAsInteger(3);
        std::string Zeile = Position > 0 ? Reihenfolge(Position) : "001";
        Zeile += ';';
        Zeile += tblVokBed.FieldAsString(1);
        Zeile += ';';
        Zeile += tblVokBed.FieldAsInteger(2) > 0 ? tblVokBed.FieldAsString(2) : "1";
        Zeile += ';';
        Zeile += tblVokBed.FieldAsString(4);
        Zeilen.Add(Zeile);
    });
    std::vector<TBedeutungsaufruf> Aufrufe;
    std::array<std::string_view, 4> Stuecke;
    for (const std::string& Zeile : Zeilen) {
        if (Text::Teile(Zeile, ';', Stuecke) != Stuecke.size()) continue;
        if (!tblBedeutung.FindKey({std::string(Stuecke[1])})) continue;
        std::string Text = tblBedeutung.FieldAsString(1);
        if (!Text.empty())
            Aufrufe.push_back({std::move(Text), std::string(Stuecke[3]), AlsZahl(Stuecke[2]), AlsZahl(Stuecke[0])});
    }
    return Aufrufe;
}

void TDatenmanager::LoadVerweise(TVokabel& V) {
    tblVokabel.SetIndexName("id");
    FuerJedenPartner(tblVokVok, V.ID, [&](std::int32_t Partner) {
        if (tblVokabel.FindKey({std::int64_t{Partner}})) V.AddVerweis(tblVokabel.FieldAsString(1));
    });
}

std::optional<std::int32_t> TDatenmanager::GetVerweisID(std::int32_t ID, const std::string& Vokabel) {
    std::vector<std::int32_t> Eintraege;
    FuerJedeZeile(tblVokabel, "vokabel", Vokabel, [&] { Eintraege.push_back(tblVokabel.FieldAsInteger(0)); });
    if (Eintraege.empty()) return std::nullopt;
    if (Eintraege.size() == 1) return Eintraege.front();
    std::vector<std::int32_t> Partner;
    FuerJedenPartner(tblVokVok, ID, [&](std::int32_t P) { Partner.push_back(P); });
    for (const std::int32_t E : Eintraege) {
        if (std::find(Partner.begin(), Partner.end(), E) != Partner.end()) return E;
    }
    return Eintraege.front();
}

void TDatenmanager::LoadMerkhilfen(TVokabel& V) {
    FuerJedeZeile(tblMerkhilfe, "vokabel_id", V.ID,
                  [&] { V.AddMerkhilfe(tblMerkhilfe.FieldAsString(1), tblMerkhilfe.FieldAsInteger(2)); });
}
