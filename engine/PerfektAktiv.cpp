// Perfect system, active forms on the perfect stem, with the shortened forms
// of a perfect stem in "v" (amavisti, amasti). Deponent and semi-deponent
// verbs form their active perfect system with the compound forms instead.
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<2>, 6>;

// FormID without the voice bits; label prefix; the ending on the perfect
// stem and the shortened ending on the short stem (none: no shortened form).
constexpr Tabelle INDIKATIV_PERFEKT{{
    {0x61, "1. Prs. Sg. Perfekt ", {V("i"), Keine()}},
    {0x62, "2. Prs. Sg. Perfekt ", {V("isti"), K("sti")}},
    {0x63, "3. Prs. Sg. Perfekt ", {V("it"), Keine()}},
    {0x64, "1. Prs. Pl. Perfekt ", {V("imus"), Keine()}},
    {0x65, "2. Prs. Pl. Perfekt ", {V("istis"), K("stis")}},
    {0x66, "3. Prs. Pl. Perfekt ", {V("erunt"), K("runt")}},
}};

constexpr Tabelle INDIKATIV_PLUSQUAMPERFEKT{{
    {0x69, "1. Prs. Sg. Plusquamperfekt ", {V("eram"), K("ram")}},
    {0x6A, "2. Prs. Sg. Plusquamperfekt ", {V("eras"), K("ras")}},
    {0x6B, "3. Prs. Sg. Plusquamperfekt ", {V("erat"), K("rat")}},
    {0x6C, "1. Prs. Pl. Plusquamperfekt ", {V("eramus"), K("ramus")}},
    {0x6D, "2. Prs. Pl. Plusquamperfekt ", {V("eratis"), K("ratis")}},
    {0x6E, "3. Prs. Pl. Plusquamperfekt ", {V("erant"), K("rant")}},
}};

constexpr Tabelle INDIKATIV_FUTUR2{{
    {0x71, "1. Prs. Sg. Futur 2 ", {V("ero"), K("ro")}},
    {0x72, "2. Prs. Sg. Futur 2 ", {V("eris"), K("ris")}},
    {0x73, "3. Prs. Sg. Futur 2 ", {V("erit"), K("rit")}},
    {0x74, "1. Prs. Pl. Futur 2 ", {V("erimus"), K("rimus")}},
    {0x75, "2. Prs. Pl. Futur 2 ", {V("eritis"), K("ritis")}},
    {0x76, "3. Prs. Pl. Futur 2 ", {V("erint"), K("rint")}},
}};

constexpr Tabelle KONJUNKTIV_PERFEKT{{
    {0xA1, "1. Prs. Sg. Perfekt ", {V("erim"), K("rim")}},
    {0xA2, "2. Prs. Sg. Perfekt ", {V("eris"), K("ris")}},
    {0xA3, "3. Prs. Sg. Perfekt ", {V("erit"), K("rit")}},
    {0xA4, "1. Prs. Pl. Perfekt ", {V("erimus"), K("rimus")}},
    {0xA5, "2. Prs. Pl. Perfekt ", {V("eritis"), K("ritis")}},
    {0xA6, "3. Prs. Pl. Perfekt ", {V("erint"), K("rint")}},
}};

constexpr Tabelle KONJUNKTIV_PLUSQUAMPERFEKT{{
    {0xA9, "1. Prs. Sg. Plusquamperfekt ", {V("issem"), K("ssem")}},
    {0xAA, "2. Prs. Sg. Plusquamperfekt ", {V("isses"), K("sses")}},
    {0xAB, "3. Prs. Sg. Plusquamperfekt ", {V("isset"), K("sset")}},
    {0xAC, "1. Prs. Pl. Plusquamperfekt ", {V("issemus"), K("ssemus")}},
    {0xAD, "2. Prs. Pl. Plusquamperfekt ", {V("issetis"), K("ssetis")}},
    {0xAE, "3. Prs. Pl. Plusquamperfekt ", {V("issent"), K("ssent")}},
}};

// The regular forms as the person selector picks them, then every shortened
// form, whatever the selector.
void Perfektformen(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske,
                   const Tabelle& Zeilen, const char* Modus) {
    std::optional<Staemme> Eigene;
    const Staemme& St = StaemmeVon(Manager, Vokabel, Eigene);
    Lauf L = Personenlauf(Vokabel, FormID::AKTIV, std::string("Aktiv") + Modus);
    L.Spalte = 0;
    Durchlaufe(Manager, Vokabel, Maske, Zeilen, St, L);
    L.Felder = {};
    L.Spalte = 1;
    L.Zusatzbits |= FormID::KURZFORM;
    L.Nach += VERKUERZT;
    Durchlaufe(Manager, Vokabel, Maske, Zeilen, St, L);
}

bool Zusammengesetzt(const TVokabel& Vokabel) {
    return Vokabel.IsDeponens() || Vokabel.IsSemideponens();
}

} // namespace

void TFormenmanager::GeneriereIndikativAktivPerfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Zusammengesetzt(Vokabel)) return GeneriereIndikativPassivPerfekt(Vokabel, Maske);
    Perfektformen(*this, Vokabel, Maske, INDIKATIV_PERFEKT, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativAktivPlusquamperfekt(const TVokabel& Vokabel,
                                                             std::int32_t Maske) {
    if (Zusammengesetzt(Vokabel)) return GeneriereIndikativPassivPlusquamperfekt(Vokabel, Maske);
    Perfektformen(*this, Vokabel, Maske, INDIKATIV_PLUSQUAMPERFEKT, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativAktivFutur2(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Zusammengesetzt(Vokabel)) return GeneriereIndikativPassivFutur2(Vokabel, Maske);
    Perfektformen(*this, Vokabel, Maske, INDIKATIV_FUTUR2, INDIKATIV);
}

void TFormenmanager::GeneriereKonjunktivAktivPerfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Zusammengesetzt(Vokabel)) return GeneriereKonjunktivPassivPerfekt(Vokabel, Maske);
    Perfektformen(*this, Vokabel, Maske, KONJUNKTIV_PERFEKT, KONJUNKTIV);
}

void TFormenmanager::GeneriereKonjunktivAktivPlusquamperfekt(const TVokabel& Vokabel,
                                                              std::int32_t Maske) {
    if (Zusammengesetzt(Vokabel))
        return GeneriereKonjunktivPassivPlusquamperfekt(Vokabel, Maske);
    Perfektformen(*this, Vokabel, Maske, KONJUNKTIV_PLUSQUAMPERFEKT, KONJUNKTIV);
}
