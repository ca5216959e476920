// Declension and comparison of adjectives, and the adverbs formed from them.
#include "engine/FormID.h"
#include "engine/Formenmanager.h"
#include "engine/Kasustabelle.h"

#include <array>
#include <string>
#include <string_view>

namespace {

using namespace Kasustabelle;
using Text::EndetMit;

// One row of a paradigm: masculine / feminine / neuter.
using Reihe = std::array<Zelle, 3>;

// Positive, rows in slot order. The I class has its own table; every other
// class takes the O/A table (only the O and I classes have a declension stem).
// clang-format off
constexpr std::array<Reihe, 10> POSITIV_I = {{
    {STICHWORT, FORM2_SONST_STICHWORT, FORM3_SONST_STICHWORT}, // Nominativ Sg.
    {"is",   "is",   "is"},                                   // Genitiv Sg.
    {"i",    "i",    "i"},                                    // Dativ Sg.
    {"em",   "em",   FORM3_SONST_STICHWORT},                  // Akkusativ Sg.
    {"i",    "i",    "i"},                                    // Ablativ Sg.
    {"es",   "es",   "ia"},                                   // Nominativ Pl.
    {"ium",  "ium",  "ium"},                                  // Genitiv Pl.
    {"ibus", "ibus", "ibus"},                                 // Dativ Pl.
    {"es",   "es",   "ia"},                                   // Akkusativ Pl.
    {"ibus", "ibus", "ibus"},                                 // Ablativ Pl.
}};

constexpr std::array<Reihe, 10> POSITIV_OA = {{
    {STICHWORT, FORM2, FORM3},  // Nominativ Sg.
    {"i",    "ae",   "i"},      // Genitiv Sg.
    {"o",    "ae",   "o"},      // Dativ Sg.
    {"um",   "am",   "um"},     // Akkusativ Sg.
    {"o",    "a",    "o"},      // Ablativ Sg.
    {"i",    "ae",   "a"},      // Nominativ Pl.
    {"orum", "arum", "orum"},   // Genitiv Pl.
    {"is",   "is",   "is"},     // Dativ Pl.
    {"os",   "as",   "a"},      // Akkusativ Pl.
    {"is",   "is",   "is"},     // Ablativ Pl.
}};

// Comparative endings after stem and infix, the same for every class.
constexpr std::array<Reihe, 10> KOMPARATIV = {{
    {"ior",     "ior",     "ius"},      // Nominativ Sg.
    {"ioris",   "ioris",   "ioris"},    // Genitiv Sg.
    {"iori",    "iori",    "iori"},     // Dativ Sg.
    {"iorem",   "iorem",   "ius"},      // Akkusativ Sg.
    {"iore",    "iore",    "iore"},     // Ablativ Sg.
    {"iores",   "iores",   "iora"},     // Nominativ Pl.
    {"iorum",   "iorum",   "iorum"},    // Genitiv Pl.
    {"ioribus", "ioribus", "ioribus"},  // Dativ Pl.
    {"iores",   "iores",   "iora"},     // Akkusativ Pl.
    {"ioribus", "ioribus", "ioribus"},  // Ablativ Pl.
}};
// clang-format on

// Superlative endings after the superlative stem, the same for every class:
// the O/A positive, with the nominative singular built on the stem as well.
constexpr std::array<Reihe, 10> SUPERLATIV = [] {
    auto T = POSITIV_OA;
    T[0] = {"us", "a", "um"}; // Nominativ Sg.
    return T;
}();

// Label suffix by Steigerung 0..3, and the prefix that the positive puts
// before a form asked for in a higher degree.
constexpr std::array<std::string_view, 4> SUFFIX = {"", "", " Komparativ", " Superlativ"};
constexpr std::array<std::string_view, 4> UMSCHREIBUNG = {"", "", "magis ", "maxime "};

// Walks the ten slots of one degree. Each selected slot gets the FormID case
// bits + gender bits + Grad (Steigerung bits) and the label case word + " " +
// gender word + suffix. Its text, built only when the declension stem S is
// not empty, is the cell's text over Stamm, with Vorsatz put before a
// non-empty text.
void Deklinieren(TFormenmanager& M, const TVokabel& V, std::int32_t Maske, const std::array<Reihe, 10>& Tabelle,
                 const std::string& S, const std::string& Stamm, std::int32_t Grad, std::string_view Vorsatz) {
    const Geschlecht G = GeschlechtAus(Maske);
    const std::int32_t d = FormID::GetSteigerung(Grad);
    for (std::size_t i = 1; i <= SLOTS.size(); ++i) {
        if (!Gewaehlt(Maske, i)) continue;
        Formtext T;
        std::string MitVorsatz;
        if (!S.empty()) T = Zellentext(Tabelle[i - 1][G.Spalte], V, Stamm);
        if (!Vorsatz.empty() && !T.Leer()) {
            MitVorsatz.assign(Vorsatz).append(T.Anfang).append(T.Endung);
            T = {MitVorsatz};
        }
        Anhaengen(M, V, SLOTS[i - 1].Bits + G.Bits + Grad, T, [&] {
            std::string Bezeichnung(SLOTS[i - 1].Bezeichnung);
            Bezeichnung += " ";
            Bezeichnung += G.Wort;
            Bezeichnung += SUFFIX[d];
            return Bezeichnung;
        });
    }
}

// Headwords in "uus", "ius" and "eus" are compared with "magis" and "maxime";
// in "quus" the "qu" is one consonant (antiquus, antiquior).
bool UmschreibendGesteigert(const std::string& Stichwort) {
    return (EndetMit(Stichwort, "uus") && !EndetMit(Stichwort, "quus")) || EndetMit(Stichwort, "ius") ||
           EndetMit(Stichwort, "eus");
}

// The infix of the comparative and superlative.
std::string Infix(const std::string& Stichwort) {
    return EndetMit(Stichwort, "ficus") || EndetMit(Stichwort, "volus") ? "ent" : "";
}

} // namespace

void TFormenmanager::GeneriereAdjektivformen(const TVokabel& Vokabel, std::int32_t Maske) {
    if (FormID::IstAdverb(Maske)) {
        GeneriereAdverbVonAdjektiv(Vokabel, Maske);
        return;
    }
    switch (FormID::GetSteigerung(Maske)) {
    case 1:
        GeneriereAdjektivPositiv(Vokabel, Maske);
        break;
    case 2:
        GeneriereAdjektivKomparativ(Vokabel, Maske);
        break;
    case 3:
        GeneriereAdjektivSuperlativ(Vokabel, Maske);
        break;
    default:
        break;
    }
}

void TFormenmanager::GeneriereAdjektivPositiv(const TVokabel& Vokabel, std::int32_t Maske) {
    const auto& Tabelle = Vokabel.GetKonjDekl() == KD_I ? POSITIV_I : POSITIV_OA;
    const std::string S = Vokabel.GetNominalstamm();
    const std::int32_t D = Maske & FormID::M_STEIGERUNG;
    Deklinieren(*this, Vokabel, Maske, Tabelle, S, S, D, UMSCHREIBUNG[FormID::GetSteigerung(D)]);
}

void TFormenmanager::GeneriereAdjektivKomparativ(const TVokabel& Vokabel, std::int32_t Maske) {
    if (UmschreibendGesteigert(Vokabel.Vokabel)) {
        GeneriereAdjektivPositiv(Vokabel, Maske);
        return;
    }
    const std::string S = Vokabel.GetNominalstamm();
    Deklinieren(*this, Vokabel, Maske, KOMPARATIV, S, S + Infix(Vokabel.Vokabel), FormID::KOMPARATIV, "");
}

void TFormenmanager::GeneriereAdjektivSuperlativ(const TVokabel& Vokabel, std::int32_t Maske) {
    if (UmschreibendGesteigert(Vokabel.Vokabel)) {
        GeneriereAdjektivPositiv(Vokabel, Maske);
        return;
    }
    const std::string S = Vokabel.GetNominalstamm();
    const std::string Q =
        EndetMit(Vokabel.Vokabel, "er") ? Vokabel.Vokabel + "rim" : S + Infix(Vokabel.Vokabel) + "issim";
    Deklinieren(*this, Vokabel, Maske, SUPERLATIV, S, Q, FormID::SUPERLATIV, "");
}

void TFormenmanager::GeneriereAdverbVonAdjektiv(const TVokabel& Vokabel, std::int32_t Maske) {
    const std::string& W = Vokabel.Vokabel;
    const std::string S = Vokabel.GetNominalstamm();
    const bool Er = EndetMit(W, "er");

    const Formtext Positiv{S, Vokabel.GetKonjDekl() == KD_O ? "e" : EndetMit(S, "nt") ? "er" : "iter"};

    const struct {
        std::int32_t Grad;
        std::int32_t Id;
        std::string_view Bezeichnung;
        Formtext Form;
    } ADVERBIEN[] = {
        {1, FormID::ADVERB + FormID::POSITIV, "Adverb", Positiv},
        {2, FormID::ADVERB + FormID::KOMPARATIV, "Adverb im Komparativ", {S, "ius"}},
        {3, FormID::ADVERB + FormID::SUPERLATIV, "Adverb im Superlativ",
         Er ? Formtext{W, "rime"} : Formtext{S, "issime"}},
    };

    const std::int32_t d = FormID::GetSteigerung(Maske);
    for (const auto& A : ADVERBIEN) {
        if (d != 0 && d != A.Grad) continue;
        Anhaengen(*this, Vokabel, A.Id, S.empty() ? Formtext{} : A.Form,
                  [&] { return std::string(A.Bezeichnung) + " (von " + W + ")"; });
    }
}
