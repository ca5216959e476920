// The FormID: one 32-bit integer naming a grammatical form. The same layout
// serves as the selection mask (Maske) of the form generators.
#pragma once

#include <cstdint>
#include <string_view>

namespace FormID {

// Field masks.
inline constexpr std::int32_t M_PERSONNUMERUS = 0x7;
inline constexpr std::int32_t M_TEMPUS = 0x38;
inline constexpr std::int32_t M_MODUS = 0xC0;
inline constexpr std::int32_t M_GENUSVERBI = 0x300;
inline constexpr std::int32_t M_VERBALNOMEN = 0x1C00;
inline constexpr std::int32_t M_KASUSNUMERUS = 0x1E000;
inline constexpr std::int32_t M_GENUS = 0x60000;
inline constexpr std::int32_t M_STEIGERUNG = 0x180000;
inline constexpr std::int32_t M_ADVERB = 0x200000;
inline constexpr std::int32_t M_KURZFORM = 0x400000;

// Field values, shifted to the field's place.
inline constexpr std::int32_t PersonNumerus(std::int32_t n) { return n; } // 1..6
inline constexpr std::int32_t Tempus(std::int32_t n) { return n << 3; }   // 1..6
inline constexpr std::int32_t Modus(std::int32_t n) { return n << 6; }    // 1..3
inline constexpr std::int32_t GenusVerbi(std::int32_t n) { return n << 8; }
inline constexpr std::int32_t Verbalnomen(std::int32_t n) { return n << 10; }
inline constexpr std::int32_t KasusNumerus(std::int32_t n) { return n << 13; } // 1..10
inline constexpr std::int32_t Genus(std::int32_t n) { return n << 17; }
inline constexpr std::int32_t Steigerung(std::int32_t n) { return n << 19; }

// Field readers: (FormID and mask) shifted right by the field's first bit.
inline constexpr std::int32_t GetPersonNumerus(std::int32_t f) { return f & M_PERSONNUMERUS; }
inline constexpr std::int32_t GetTempus(std::int32_t f) { return (f & M_TEMPUS) >> 3; }
inline constexpr std::int32_t GetModus(std::int32_t f) { return (f & M_MODUS) >> 6; }
inline constexpr std::int32_t GetGenusVerbi(std::int32_t f) { return (f & M_GENUSVERBI) >> 8; }
inline constexpr std::int32_t GetVerbalnomen(std::int32_t f) { return (f & M_VERBALNOMEN) >> 10; }
inline constexpr std::int32_t GetKasusNumerus(std::int32_t f) { return (f & M_KASUSNUMERUS) >> 13; }
inline constexpr std::int32_t GetGenus(std::int32_t f) { return (f & M_GENUS) >> 17; }
inline constexpr std::int32_t GetSteigerung(std::int32_t f) { return (f & M_STEIGERUNG) >> 19; }
inline constexpr bool IstAdverb(std::int32_t f) { return (f & M_ADVERB) != 0; }
inline constexpr bool IstKurzform(std::int32_t f) { return (f & M_KURZFORM) != 0; }

// Named values in place.
inline constexpr std::int32_t PRS1_SG = PersonNumerus(1);
inline constexpr std::int32_t PRS2_SG = PersonNumerus(2);
inline constexpr std::int32_t PRS3_SG = PersonNumerus(3);
inline constexpr std::int32_t PRS1_PL = PersonNumerus(4);
inline constexpr std::int32_t PRS2_PL = PersonNumerus(5);
inline constexpr std::int32_t PRS3_PL = PersonNumerus(6);

inline constexpr std::int32_t PRAESENS = Tempus(1);
inline constexpr std::int32_t IMPERFEKT = Tempus(2);
inline constexpr std::int32_t FUTUR1 = Tempus(3);
inline constexpr std::int32_t PERFEKT = Tempus(4);
inline constexpr std::int32_t PLUSQUAMPERFEKT = Tempus(5);
inline constexpr std::int32_t FUTUR2 = Tempus(6);

inline constexpr std::int32_t INDIKATIV = Modus(1);
inline constexpr std::int32_t KONJUNKTIV = Modus(2);
inline constexpr std::int32_t IMPERATIV = Modus(3);
// The imperative's Tempus tells its two forms apart.
inline constexpr std::int32_t IMPERATIV_I = IMPERATIV | Tempus(1);
inline constexpr std::int32_t IMPERATIV_II = IMPERATIV | Tempus(2);

inline constexpr std::int32_t AKTIV = GenusVerbi(1);
inline constexpr std::int32_t PASSIV = GenusVerbi(2);

inline constexpr std::int32_t PARTIZIP = Verbalnomen(1);
inline constexpr std::int32_t INFINITIV = Verbalnomen(2);
inline constexpr std::int32_t GERUNDIVUM = Verbalnomen(3);
inline constexpr std::int32_t GERUNDIUM = Verbalnomen(4);
inline constexpr std::int32_t SUPINUM = Verbalnomen(5);
// The supine's PersonNumerus tells its two forms apart.
inline constexpr std::int32_t SUPINUM_I = SUPINUM | PersonNumerus(1);
inline constexpr std::int32_t SUPINUM_II = SUPINUM | PersonNumerus(2);

inline constexpr std::int32_t NOM_SG = KasusNumerus(1);
inline constexpr std::int32_t GEN_SG = KasusNumerus(2);
inline constexpr std::int32_t DAT_SG = KasusNumerus(3);
inline constexpr std::int32_t AKK_SG = KasusNumerus(4);
inline constexpr std::int32_t ABL_SG = KasusNumerus(5);
inline constexpr std::int32_t NOM_PL = KasusNumerus(6);
inline constexpr std::int32_t GEN_PL = KasusNumerus(7);
inline constexpr std::int32_t DAT_PL = KasusNumerus(8);
inline constexpr std::int32_t AKK_PL = KasusNumerus(9);
inline constexpr std::int32_t ABL_PL = KasusNumerus(10);

inline constexpr std::int32_t MASKULINUM = Genus(1);
inline constexpr std::int32_t FEMININUM = Genus(2);
inline constexpr std::int32_t NEUTRUM = Genus(3);

inline constexpr std::int32_t POSITIV = Steigerung(1);
inline constexpr std::int32_t KOMPARATIV = Steigerung(2);
inline constexpr std::int32_t SUPERLATIV = Steigerung(3);

inline constexpr std::int32_t ADVERB = M_ADVERB;
inline constexpr std::int32_t KURZFORM = M_KURZFORM;

// How the gender letter "p" of a noun that is masculine and feminine counts:
// with no Genus, or as neuter (the special forms of such a noun).
enum class Commune { OhneGenus, AlsNeutrum };

// The Genus of an entry's gender letter, compared exactly: "m" masculine, "f"
// feminine, "n" neuter, "p" as P says; any other text 0.
constexpr std::int32_t GenusVonBuchstabe(std::string_view Buchstabe, Commune P = Commune::OhneGenus) {
    if (Buchstabe == "m") return MASKULINUM;
    if (Buchstabe == "f") return FEMININUM;
    if (Buchstabe == "n") return NEUTRUM;
    if (Buchstabe == "p" && P == Commune::AlsNeutrum) return NEUTRUM;
    return 0;
}

} // namespace FormID
