// Perfect system, active forms on the perfect stem, with the shortened forms
// of a perfect stem in "v" (amavisti, amasti). Deponent and semi-deponent
// verbs form their active perfect system with the compound forms instead.
#include "engine/Formtabellen.h"
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<2>, 6>;

// FormID without the voice bits; label prefix; the ending on the perfect
// stem and the shortened ending on the short stem (none: no shortened form).
constexpr Tabelle INDIKATIV_PERFEKT{{
    {FormID::PRS1_SG | FormID::PERFEKT | FormID::INDIKATIV, "1. Prs. Sg. Perfekt ", {V("i"), Keine()}},
    {FormID::PRS2_SG | FormID::PERFEKT | FormID::INDIKATIV, "2. Prs. Sg. Perfekt ", {V("isti"), K("sti")}},
    {FormID::PRS3_SG | FormID::PERFEKT | FormID::INDIKATIV, "3. Prs. Sg. Perfekt ", {V("it"), Keine()}},
    {FormID::PRS1_PL | FormID::PERFEKT | FormID::INDIKATIV, "1. Prs. Pl. Perfekt ", {V("imus"), Keine()}},
    {FormID::PRS2_PL | FormID::PERFEKT | FormID::INDIKATIV, "2. Prs. Pl. Perfekt ", {V("istis"), K("stis")}},
    {FormID::PRS3_PL | FormID::PERFEKT | FormID::INDIKATIV, "3. Prs. Pl. Perfekt ", {V("erunt"), K("runt")}},
}};

// clang-format off
constexpr Tabelle INDIKATIV_PLUSQUAMPERFEKT{{
    {FormID::PRS1_SG | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "1. Prs. Sg. Plusquamperfekt ", {V("eram"), K("ram")}},
    {FormID::PRS2_SG | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "2. Prs. Sg. Plusquamperfekt ", {V("eras"), K("ras")}},
    {FormID::PRS3_SG | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "3. Prs. Sg. Plusquamperfekt ", {V("erat"), K("rat")}},
    {FormID::PRS1_PL | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "1. Prs. Pl. Plusquamperfekt ", {V("eramus"), K("ramus")}},
    {FormID::PRS2_PL | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "2. Prs. Pl. Plusquamperfekt ", {V("eratis"), K("ratis")}},
    {FormID::PRS3_PL | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "3. Prs. Pl. Plusquamperfekt ", {V("erant"), K("rant")}},
}};
// clang-format on

constexpr Tabelle INDIKATIV_FUTUR2{{
    {FormID::PRS1_SG | FormID::FUTUR2 | FormID::INDIKATIV, "1. Prs. Sg. Futur 2 ", {V("ero"), K("ro")}},
    {FormID::PRS2_SG | FormID::FUTUR2 | FormID::INDIKATIV, "2. Prs. Sg. Futur 2 ", {V("eris"), K("ris")}},
    {FormID::PRS3_SG | FormID::FUTUR2 | FormID::INDIKATIV, "3. Prs. Sg. Futur 2 ", {V("erit"), K("rit")}},
    {FormID::PRS1_PL | FormID::FUTUR2 | FormID::INDIKATIV, "1. Prs. Pl. Futur 2 ", {V("erimus"), K("rimus")}},
    {FormID::PRS2_PL | FormID::FUTUR2 | FormID::INDIKATIV, "2. Prs. Pl. Futur 2 ", {V("eritis"), K("ritis")}},
    {FormID::PRS3_PL | FormID::FUTUR2 | FormID::INDIKATIV, "3. Prs. Pl. Futur 2 ", {V("erint"), K("rint")}},
}};

constexpr Tabelle KONJUNKTIV_PERFEKT{{
    {FormID::PRS1_SG | FormID::PERFEKT | FormID::KONJUNKTIV, "1. Prs. Sg. Perfekt ", {V("erim"), K("rim")}},
    {FormID::PRS2_SG | FormID::PERFEKT | FormID::KONJUNKTIV, "2. Prs. Sg. Perfekt ", {V("eris"), K("ris")}},
    {FormID::PRS3_SG | FormID::PERFEKT | FormID::KONJUNKTIV, "3. Prs. Sg. Perfekt ", {V("erit"), K("rit")}},
    {FormID::PRS1_PL | FormID::PERFEKT | FormID::KONJUNKTIV, "1. Prs. Pl. Perfekt ", {V("erimus"), K("rimus")}},
    {FormID::PRS2_PL | FormID::PERFEKT | FormID::KONJUNKTIV, "2. Prs. Pl. Perfekt ", {V("eritis"), K("ritis")}},
    {FormID::PRS3_PL | FormID::PERFEKT | FormID::KONJUNKTIV, "3. Prs. Pl. Perfekt ", {V("erint"), K("rint")}},
}};

// clang-format off
constexpr Tabelle KONJUNKTIV_PLUSQUAMPERFEKT{{
    {FormID::PRS1_SG | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "1. Prs. Sg. Plusquamperfekt ", {V("issem"), K("ssem")}},
    {FormID::PRS2_SG | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "2. Prs. Sg. Plusquamperfekt ", {V("isses"), K("sses")}},
    {FormID::PRS3_SG | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "3. Prs. Sg. Plusquamperfekt ", {V("isset"), K("sset")}},
    {FormID::PRS1_PL | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "1. Prs. Pl. Plusquamperfekt ", {V("issemus"), K("ssemus")}},
    {FormID::PRS2_PL | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "2. Prs. Pl. Plusquamperfekt ", {V("issetis"), K("ssetis")}},
    {FormID::PRS3_PL | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "3. Prs. Pl. Plusquamperfekt ", {V("issent"), K("ssent")}},
}};
// clang-format on

// The regular forms as the person selector picks them, then every shortened
// form, whatever the selector.
void Perfektformen(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske, const Tabelle& Zeilen,
                   const char* Modus) {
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

bool Zusammengesetzt(const TVokabel& Vokabel) { return Vokabel.IsDeponens() || Vokabel.IsSemideponens(); }

} // namespace

void TFormenmanager::GeneriereIndikativAktivPerfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Zusammengesetzt(Vokabel)) return GeneriereIndikativPassivPerfekt(Vokabel, Maske);
    Perfektformen(*this, Vokabel, Maske, INDIKATIV_PERFEKT, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativAktivPlusquamperfekt(const TVokabel& Vokabel, std::int32_t Maske) {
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

void TFormenmanager::GeneriereKonjunktivAktivPlusquamperfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Zusammengesetzt(Vokabel)) return GeneriereKonjunktivPassivPlusquamperfekt(Vokabel, Maske);
    Perfektformen(*this, Vokabel, Maske, KONJUNKTIV_PLUSQUAMPERFEKT, KONJUNKTIV);
}

std::vector<TTabellenwerte> Formtabellen::PerfektAktiv() {
    return {
        Formwerte("INDIKATIV_PERFEKT", INDIKATIV_PERFEKT),
        Formwerte("INDIKATIV_PLUSQUAMPERFEKT", INDIKATIV_PLUSQUAMPERFEKT),
        Formwerte("INDIKATIV_FUTUR2", INDIKATIV_FUTUR2),
        Formwerte("KONJUNKTIV_PERFEKT", KONJUNKTIV_PERFEKT),
        Formwerte("KONJUNKTIV_PLUSQUAMPERFEKT", KONJUNKTIV_PLUSQUAMPERFEKT),
    };
}
