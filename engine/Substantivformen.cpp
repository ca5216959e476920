// Case forms of nouns, the case slots of pronouns, and case slots without text.
#include "engine/FormID.h"
#include "engine/Formenmanager.h"
#include "engine/Kasustabelle.h"

#include <array>
#include <string>

namespace {

using namespace Kasustabelle;

// One cell of the noun paradigm: the text for a neuter noun and for any other.
struct Fall {
    Zelle Neutrum;
    Zelle Andere;
    constexpr Fall(const char* Beide) : Neutrum(Beide), Andere(Beide) {}
    constexpr Fall(Zelle Beide) : Neutrum(Beide), Andere(Beide) {}
    constexpr Fall(Zelle N, Zelle A) : Neutrum(N), Andere(A) {}
};

// Columns of the noun paradigm.
enum Spalte { A, E, I, O, U, KONS, GEM, SPALTEN };

Spalte SpalteVon(std::int32_t KonjDekl) {
    switch (KonjDekl) {
    case KD_A:
        return A;
    case KD_E:
        return E;
    case KD_I:
        return I;
    case KD_O:
        return O;
    case KD_U:
        return U;
    case KD_GEMISCHT:
        return GEM;
    default:
        return KONS; // consonantal and any other code
    }
}

// Rows in slot order; an ending is appended to the declension stem.
// clang-format off
constexpr std::array<std::array<Fall, SPALTEN>, 10> SUBSTANTIV = {{
//    A        E        I                      O                      U                      consonantal            mixed
    {{STICHWORT, STICHWORT, STICHWORT,          STICHWORT,             STICHWORT,             STICHWORT,             STICHWORT}},            // Nominativ Sg.
    {{FORM1,   FORM1,   FORM1,                 FORM1,                 FORM1,                 FORM1,                 FORM1}},                // Genitiv Sg.
    {{"ae",    "ei",    "i",                   "o",                   {"u", "ui"},           "i",                   "i"}},                  // Dativ Sg.
    {{"am",    "em",    {STICHWORT, "im"},     {STICHWORT, "um"},     {STICHWORT, "um"},     {STICHWORT, "em"},     {STICHWORT, "em"}}},    // Akkusativ Sg.
    {{"a",     "e",     "i",                   "o",                   "u",                   "e",                   "e"}},                  // Ablativ Sg.
    {{"ae",    "es",    {"ia", "es"},          {"a", "i"},            {"ua", "us"},          {"a", "es"},           {"a", "es"}}},          // Nominativ Pl.
    {{"arum",  "erum",  "ium",                 "orum",                "uum",                 "um",                  "ium"}},                // Genitiv Pl.
    {{"is",    "ebus",  "ibus",                "is",                  "ibus",                "ibus",                "ibus"}},               // Dativ Pl.
    {{"as",    "es",    {"ia", "is"},          {"a", "os"},           {"ua", "us"},          {"a", "es"},           {"a", "es"}}},          // Akkusativ Pl.
    {{"is",    "ebus",  "ibus",                "is",                  "ibus",                "ibus",                "ibus"}},               // Ablativ Pl.
}};
// clang-format on

} // namespace

void TFormenmanager::GeneriereSubstantivformen(const TVokabel& Vokabel, std::int32_t Maske) {
    const std::int32_t G = FormID::GenusVonBuchstabe(Vokabel.Form2);
    const bool Neutrum = G == FormID::NEUTRUM;
    const Spalte Sp = SpalteVon(Vokabel.GetKonjDekl());
    const std::string S = Vokabel.GetNominalstamm();

    for (std::size_t i = 1; i <= SLOTS.size(); ++i) {
        const bool Plural = i > 5;
        if (!Plural && Vokabel.IsPluraletantum()) continue;
        if (Plural && Vokabel.IsSingularetantum()) continue;
        if (!Gewaehlt(Maske, i)) continue;
        const Fall& Z = SUBSTANTIV[i - 1][Sp];
        // The nominative and genitive singular are stored texts; every other
        // slot needs the stem.
        const Formtext T = i <= 2 || !S.empty() ? Zellentext(Neutrum ? Z.Neutrum : Z.Andere, Vokabel, S) : Formtext{};
        Anhaengen(*this, Vokabel, SLOTS[i - 1].Bits + G, T, [&] { return std::string(SLOTS[i - 1].Bezeichnung); });
    }
}

void TFormenmanager::GenerierePronomenformen(const TVokabel& Vokabel, std::int32_t Maske) {
    for (std::size_t i = 1; i <= SLOTS.size(); ++i) {
        if (!Gewaehlt(Maske, i)) continue;
        Anhaengen(*this, Vokabel, SLOTS[i - 1].Bits, i == 1 ? Formtext{Vokabel.Vokabel} : Formtext{},
                  [&] { return std::string(SLOTS[i - 1].Bezeichnung); });
    }
}

void TFormenmanager::GeneriereLeereKasusformen(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Maske <= 0 && FormID::GetKasusNumerus(Maske) == 0) return;
    const std::int32_t D = Maske & FormID::M_STEIGERUNG;
    const std::int32_t G = Maske & FormID::M_GENUS;
    for (std::size_t i = 1; i <= SLOTS.size(); ++i) {
        if (!Gewaehlt(Maske, i)) continue;
        Anhaengen(*this, Vokabel, SLOTS[i - 1].Bits + D + G, Formtext{},
                  [&] { return std::string(SLOTS[i - 1].Bezeichnung); });
    }
}
