// The paradigm tables of the verb generators and the one loop that walks them.
//
// A paradigm is a table of rows, one row a slot: its FormID, its label text
// and one cell per column. A cell names the stem it builds on and the ending
// that follows. The columns are the conjugation classes (A, E, I,
// consonantal, mixed), the genders (masculine, feminine, neuter), or the
// regular and the shortened form. A generator picks the column that applies
// to the entry and walks the table once per pass (Durchlaufe).
#pragma once

#include "engine/Formenmanager.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Verbtabellen {

// The stem a cell builds on.
enum class Stamm : std::uint8_t {
    Keiner,   // the slot does not exist (no row is appended)
    Leer,     // the slot is appended, but never gets a text
    P,        // present stem
    Q,        // present stem less its last letter; built whenever P is
    PX,       // present stem + the link vowel "e" of the I, consonantal and mixed classes
    PPassiv,  // P, left empty for a verb without passive
    PI,       // present infinitive built on P (set by the infinitive generator)
    PIPassiv, // PI, left empty for a verb without passive
    V,        // perfect stem
    K,        // short stem: V less its last letter; the slot exists only when V ends in "v"
    U,        // supine stem (ends in "u")
    UPassiv,  // U, left empty for a verb without passive
    T,        // U less its last letter; built only when T itself is not empty (compound forms)
    TU,       // U less its last letter; built whenever U is (perfect participle)
    Kopf,     // the headword as stored
    Form1,    // the first principal form as stored
    Anzahl
};

struct Zelle {
    Stamm S = Stamm::Keiner;
    const char* Endung = "";
};

template <std::size_t N> struct Zeile {
    std::int32_t FormID; // the slot's constant; the pass adds voice, gender or Kurzform bits
    const char* Text;    // the row's part of the label
    std::array<Zelle, N> Spalten;
};

// Cell constructors, named after the stem.
constexpr Zelle P(const char* E) { return {Stamm::P, E}; }
constexpr Zelle Q(const char* E) { return {Stamm::Q, E}; }
constexpr Zelle PX(const char* E) { return {Stamm::PX, E}; }
constexpr Zelle PPassiv(const char* E) { return {Stamm::PPassiv, E}; }
constexpr Zelle PI() { return {Stamm::PI, ""}; }
constexpr Zelle PIPassiv() { return {Stamm::PIPassiv, ""}; }
constexpr Zelle V(const char* E) { return {Stamm::V, E}; }
constexpr Zelle K(const char* E) { return {Stamm::K, E}; }
constexpr Zelle U(const char* E) { return {Stamm::U, E}; }
constexpr Zelle UPassiv(const char* E) { return {Stamm::UPassiv, E}; }
constexpr Zelle T(const char* E) { return {Stamm::T, E}; }
constexpr Zelle TU(const char* E) { return {Stamm::TU, E}; }
constexpr Zelle Kopf(const char* E) { return {Stamm::Kopf, E}; }
constexpr Zelle Form1() { return {Stamm::Form1, ""}; }
constexpr Zelle Leer() { return {Stamm::Leer, ""}; }
constexpr Zelle Keine() { return {Stamm::Keiner, ""}; }

// Class columns: A, E, I, consonantal, mixed.
using Klassen = std::array<Zelle, 5>;
constexpr Klassen Alle(Zelle Z) { return {Z, Z, Z, Z, Z}; }
// A and E share one cell, the other classes another.
constexpr Klassen AE_Sonst(Zelle AE, Zelle Sonst) { return {AE, AE, Sonst, Sonst, Sonst}; }
// A has its own cell, the other classes share one.
constexpr Klassen A_Sonst(Zelle A, Zelle Sonst) { return {A, Sonst, Sonst, Sonst, Sonst}; }
// The consonantal class has its own cell, the other classes share one.
constexpr Klassen Kons_Sonst(Zelle Kons, Zelle Sonst) { return {Sonst, Sonst, Sonst, Kons, Sonst}; }

// The class column of a class code. A class without a present stem (0, O, U)
// falls into the last column; its cells on P are empty in any case.
inline std::size_t Klassenspalte(std::int32_t KonjDekl) {
    switch (KonjDekl) {
    case KD_A:
        return 0;
    case KD_E:
        return 1;
    case KD_I:
        return 2;
    case KD_KONSONANTISCH:
        return 3;
    default:
        return 4;
    }
}

// The stems of one entry, each with its state.
class Staemme {
public:
    enum class Zustand : std::uint8_t { Fehlt, Leer, Da };
    struct Wert {
        std::string Text;
        Zustand Z = Zustand::Fehlt;
    };

    explicit Staemme(const TVokabel& Vokabel) {
        using Text::EndetMit;
        using Text::Weniger;
        const std::string Praesens = Vokabel.GetPraesensstamm();
        const std::string Perfekt = Vokabel.GetPerfektstamm();
        const std::string Supin = Vokabel.GetSupinstamm();
        const std::string Partizip = Weniger(Supin, 1);
        const bool MitPassiv = !Vokabel.IsOhnePassiv();
        const std::int32_t KD = Vokabel.GetKonjDekl();
        const char* Bindevokal = (KD == KD_I || KD == KD_KONSONANTISCH || KD == KD_GEMISCHT) ? "e" : "";

        Setze(Stamm::Leer, "", false);
        Setze(Stamm::P, Praesens, !Praesens.empty());
        Setze(Stamm::Q, Weniger(Praesens, 1), !Praesens.empty());
        Setze(Stamm::PX, Praesens + Bindevokal, !Praesens.empty());
        Setze(Stamm::PPassiv, Praesens, !Praesens.empty() && MitPassiv);
        Setze(Stamm::PI, "", false);
        Setze(Stamm::PIPassiv, "", false);
        Setze(Stamm::V, Perfekt, !Perfekt.empty());
        W[Index(Stamm::K)] = {Weniger(Perfekt, 1), EndetMit(Perfekt, "v") ? Zustand::Da : Zustand::Fehlt};
        Setze(Stamm::U, Supin, !Supin.empty());
        Setze(Stamm::UPassiv, Supin, !Supin.empty() && MitPassiv);
        Setze(Stamm::T, Partizip, !Partizip.empty());
        Setze(Stamm::TU, Partizip, !Supin.empty());
        Setze(Stamm::Kopf, Vokabel.Vokabel, true);
        Setze(Stamm::Form1, Vokabel.Form1, true);
    }

    const Wert& operator[](Stamm S) const { return W[Index(S)]; }

    // Gives a stem its text; when it is not built, its slots stay empty.
    void Setze(Stamm S, std::string Text, bool Gebaut) {
        W[Index(S)] = {std::move(Text), Gebaut ? Zustand::Da : Zustand::Leer};
    }

private:
    static constexpr std::size_t Index(Stamm S) { return static_cast<std::size_t>(S); }
    std::array<Wert, static_cast<std::size_t>(Stamm::Anzahl)> W{};
};

// The stems of the entry: while the stem search dispatches this entry, the
// ones computed once for all its generators; otherwise computed into Eigene.
inline const Staemme& StaemmeVon(TFormenmanager& Manager, const TVokabel& Vokabel, std::optional<Staemme>& Eigene) {
    std::optional<Staemme>& Platz =
        Manager.Stammplatz != nullptr && Manager.Stammeintrag == &Vokabel ? *Manager.Stammplatz : Eigene;
    if (!Platz) Platz.emplace(Vokabel);
    return *Platz;
}

// One pass over a table: which fields of the mask pick the slots, which
// column applies, what the pass adds to each FormID and label.
struct Lauf {
    std::array<std::int32_t, 2> Felder{}; // fields of the mask that pick slots (0: unused)
    std::size_t Spalte = 0;
    std::int32_t Zusatzbits = 0; // voice, gender and base bits, or Kurzform
    std::string Vor;             // label text before the row's text
    std::string Nach;            // label text after it
    std::int32_t Variante = 1;   // a FormID with Kurzform always gets 2
};

// A row is picked when every field of the pass is 0 in the mask or equals the row's.
inline bool Gewaehlt(std::int32_t Maske, std::int32_t Schluessel, const std::array<std::int32_t, 2>& Felder) {
    for (const std::int32_t Feld : Felder) {
        const std::int32_t Wahl = Maske & Feld;
        if (Wahl != 0 && Wahl != (Schluessel & Feld)) return false;
    }
    return true;
}

// Appends one TLatForm per picked row whose slot exists, in table order.
template <typename Tabelle>
void Durchlaufe(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske, const Tabelle& Zeilen,
                const Staemme& St, const Lauf& L) {
    for (const auto& Z : Zeilen) {
        if (!Gewaehlt(Maske, Z.FormID, L.Felder)) continue;
        const Zelle& C = Z.Spalten[L.Spalte];
        const Staemme::Wert& W = St[C.S];
        if (W.Z == Staemme::Zustand::Fehlt) continue;
        const bool Gebaut = W.Z == Staemme::Zustand::Da;
        if (!Manager.Behalten(Gebaut ? W.Text : std::string_view(), Gebaut ? C.Endung : std::string_view())) continue;
        auto F = TLatForm::Create();
        F->VokabelID = Vokabel.ID;
        F->FormID = Z.FormID | L.Zusatzbits;
        F->Bezeichnung = L.Vor + Z.Text + L.Nach;
        if (Gebaut) F->Form = W.Text + C.Endung;
        F->Variante = FormID::IstKurzform(F->FormID) ? 2 : L.Variante;
        Manager.Formen.push_back(std::move(F));
    }
}

// The same over the entry's stems.
template <typename Tabelle>
void Durchlaufe(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske, const Tabelle& Zeilen,
                const Lauf& L) {
    std::optional<Staemme> Eigene;
    Durchlaufe(Manager, Vokabel, Maske, Zeilen, StaemmeVon(Manager, Vokabel, Eigene), L);
}

// A pass over the persons of a finite paradigm, in the entry's class column.
inline Lauf Personenlauf(const TVokabel& Vokabel, std::int32_t Zusatzbits, std::string Nach) {
    Lauf L;
    L.Felder = {FormID::M_PERSONNUMERUS, 0};
    L.Spalte = Klassenspalte(Vokabel.GetKonjDekl());
    L.Zusatzbits = Zusatzbits;
    L.Nach = std::move(Nach);
    return L;
}

// Mood suffixes of the finite labels, and the mark of a shortened form.
inline constexpr const char* INDIKATIV = " Indikativ";
inline constexpr const char* KONJUNKTIV = " Konjunktiv";
inline constexpr const char* VERKUERZT = " (verkürzte Form)";

} // namespace Verbtabellen
