// Present system, active endings, and the imperatives. A deponent has no
// active endings: the finite generators hand it to their passive twins, and
// the imperatives are built with passive endings here.
#include "engine/Formtabellen.h"
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<5>, 6>;

// FormID without the voice bits; label prefix; endings for A, E, I, consonantal, mixed.
constexpr Tabelle INDIKATIV_PRAESENS{{
    {FormID::PRS1_SG | FormID::PRAESENS | FormID::INDIKATIV, "1. Prs. Sg. Präsens ", Alle(Form1())},
    {FormID::PRS2_SG | FormID::PRAESENS | FormID::INDIKATIV, "2. Prs. Sg. Präsens ", Kons_Sonst(P("is"), P("s"))},
    {FormID::PRS3_SG | FormID::PRAESENS | FormID::INDIKATIV, "3. Prs. Sg. Präsens ", Kons_Sonst(P("it"), P("t"))},
    {FormID::PRS1_PL | FormID::PRAESENS | FormID::INDIKATIV, "1. Prs. Pl. Präsens ", Kons_Sonst(P("imus"), P("mus"))},
    {FormID::PRS2_PL | FormID::PRAESENS | FormID::INDIKATIV, "2. Prs. Pl. Präsens ", Kons_Sonst(P("itis"), P("tis"))},
    {FormID::PRS3_PL | FormID::PRAESENS | FormID::INDIKATIV, "3. Prs. Pl. Präsens ", AE_Sonst(P("nt"), P("unt"))},
}};

// clang-format off
constexpr Tabelle INDIKATIV_IMPERFEKT{{
    {FormID::PRS1_SG | FormID::IMPERFEKT | FormID::INDIKATIV, "1. Prs. Sg. Imperfekt ", AE_Sonst(P("bam"), P("ebam"))},
    {FormID::PRS2_SG | FormID::IMPERFEKT | FormID::INDIKATIV, "2. Prs. Sg. Imperfekt ", AE_Sonst(P("bas"), P("ebas"))},
    {FormID::PRS3_SG | FormID::IMPERFEKT | FormID::INDIKATIV, "3. Prs. Sg. Imperfekt ", AE_Sonst(P("bat"), P("ebat"))},
    {FormID::PRS1_PL | FormID::IMPERFEKT | FormID::INDIKATIV, "1. Prs. Pl. Imperfekt ", AE_Sonst(P("bamus"), P("ebamus"))},
    {FormID::PRS2_PL | FormID::IMPERFEKT | FormID::INDIKATIV, "2. Prs. Pl. Imperfekt ", AE_Sonst(P("batis"), P("ebatis"))},
    {FormID::PRS3_PL | FormID::IMPERFEKT | FormID::INDIKATIV, "3. Prs. Pl. Imperfekt ", AE_Sonst(P("bant"), P("ebant"))},
}};
// clang-format on

constexpr Tabelle INDIKATIV_FUTUR1{{
    {FormID::PRS1_SG | FormID::FUTUR1 | FormID::INDIKATIV, "1. Prs. Sg. Futur 1 ", AE_Sonst(P("bo"), P("am"))},
    {FormID::PRS2_SG | FormID::FUTUR1 | FormID::INDIKATIV, "2. Prs. Sg. Futur 1 ", AE_Sonst(P("bis"), P("es"))},
    {FormID::PRS3_SG | FormID::FUTUR1 | FormID::INDIKATIV, "3. Prs. Sg. Futur 1 ", AE_Sonst(P("bit"), P("et"))},
    {FormID::PRS1_PL | FormID::FUTUR1 | FormID::INDIKATIV, "1. Prs. Pl. Futur 1 ", AE_Sonst(P("bimus"), P("emus"))},
    {FormID::PRS2_PL | FormID::FUTUR1 | FormID::INDIKATIV, "2. Prs. Pl. Futur 1 ", AE_Sonst(P("bitis"), P("etis"))},
    {FormID::PRS3_PL | FormID::FUTUR1 | FormID::INDIKATIV, "3. Prs. Pl. Futur 1 ", AE_Sonst(P("bunt"), P("ent"))},
}};

constexpr Tabelle KONJUNKTIV_PRAESENS{{
    {FormID::PRS1_SG | FormID::PRAESENS | FormID::KONJUNKTIV, "1. Prs. Sg. Präsens ", A_Sonst(Q("em"), P("am"))},
    {FormID::PRS2_SG | FormID::PRAESENS | FormID::KONJUNKTIV, "2. Prs. Sg. Präsens ", A_Sonst(Q("es"), P("as"))},
    {FormID::PRS3_SG | FormID::PRAESENS | FormID::KONJUNKTIV, "3. Prs. Sg. Präsens ", A_Sonst(Q("et"), P("at"))},
    {FormID::PRS1_PL | FormID::PRAESENS | FormID::KONJUNKTIV, "1. Prs. Pl. Präsens ", A_Sonst(Q("emus"), P("amus"))},
    {FormID::PRS2_PL | FormID::PRAESENS | FormID::KONJUNKTIV, "2. Prs. Pl. Präsens ", A_Sonst(Q("etis"), P("atis"))},
    {FormID::PRS3_PL | FormID::PRAESENS | FormID::KONJUNKTIV, "3. Prs. Pl. Präsens ", A_Sonst(Q("ent"), P("ant"))},
}};

// Built on the headword (the present infinitive) for every class.
constexpr Tabelle KONJUNKTIV_IMPERFEKT{{
    {FormID::PRS1_SG | FormID::IMPERFEKT | FormID::KONJUNKTIV, "1. Prs. Sg. Imperfekt ", Alle(Kopf("m"))},
    {FormID::PRS2_SG | FormID::IMPERFEKT | FormID::KONJUNKTIV, "2. Prs. Sg. Imperfekt ", Alle(Kopf("s"))},
    {FormID::PRS3_SG | FormID::IMPERFEKT | FormID::KONJUNKTIV, "3. Prs. Sg. Imperfekt ", Alle(Kopf("t"))},
    {FormID::PRS1_PL | FormID::IMPERFEKT | FormID::KONJUNKTIV, "1. Prs. Pl. Imperfekt ", Alle(Kopf("mus"))},
    {FormID::PRS2_PL | FormID::IMPERFEKT | FormID::KONJUNKTIV, "2. Prs. Pl. Imperfekt ", Alle(Kopf("tis"))},
    {FormID::PRS3_PL | FormID::IMPERFEKT | FormID::KONJUNKTIV, "3. Prs. Pl. Imperfekt ", Alle(Kopf("nt"))},
}};

void Aktivformen(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske, const Tabelle& Zeilen,
                 const char* Modus) {
    Durchlaufe(Manager, Vokabel, Maske, Zeilen, Personenlauf(Vokabel, FormID::AKTIV, std::string("Aktiv") + Modus));
}

// Imperatives: full FormID and label; no voice, for deponents too.
constexpr std::array<Zeile<5>, 2> IMPERATIV1{{
    {FormID::PRS2_SG | FormID::IMPERATIV_I, "2. Prs. Sg. Imperativ I", {P(""), P(""), P(""), P("e"), Q("e")}},
    {FormID::PRS2_PL | FormID::IMPERATIV_I, "2. Prs. Pl. Imperativ I", {P("te"), P("te"), P("te"), P("ite"), P("te")}},
}};
// clang-format off
constexpr std::array<Zeile<5>, 2> IMPERATIV1_DEPONENS{{
    {FormID::PRS2_SG | FormID::IMPERATIV_I, "2. Prs. Sg. Imperativ I", {P("re"), P("re"), P("re"), P("ere"), Q("ere")}},
    {FormID::PRS2_PL | FormID::IMPERATIV_I, "2. Prs. Pl. Imperativ I", {P("mini"), P("mini"), P("mini"), P("imini"), P("mini")}},
}};
// clang-format on

constexpr std::array<Zeile<5>, 4> IMPERATIV2{{
    {FormID::PRS2_SG | FormID::IMPERATIV_II, "2. Prs. Sg. Imperativ II", Kons_Sonst(P("ito"), P("to"))},
    {FormID::PRS3_SG | FormID::IMPERATIV_II, "3. Prs. Sg. Imperativ II", Kons_Sonst(P("ito"), P("to"))},
    {FormID::PRS2_PL | FormID::IMPERATIV_II, "2. Prs. Pl. Imperativ II", Kons_Sonst(P("itote"), P("tote"))},
    {FormID::PRS3_PL | FormID::IMPERATIV_II, "3. Prs. Pl. Imperativ II", AE_Sonst(P("nto"), P("unto"))},
}};
constexpr std::array<Zeile<5>, 4> IMPERATIV2_DEPONENS{{
    {FormID::PRS2_SG | FormID::IMPERATIV_II, "2. Prs. Sg. Imperativ II", Kons_Sonst(P("itor"), P("tor"))},
    {FormID::PRS3_SG | FormID::IMPERATIV_II, "3. Prs. Sg. Imperativ II", Kons_Sonst(P("itor"), P("tor"))},
    {FormID::PRS2_PL | FormID::IMPERATIV_II, "2. Prs. Pl. Imperativ II", Alle(Keine())},
    {FormID::PRS3_PL | FormID::IMPERATIV_II, "3. Prs. Pl. Imperativ II", AE_Sonst(P("ntor"), P("untor"))},
}};

template <typename Tabelle>
void Imperativformen(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske, const Tabelle& Zeilen) {
    Durchlaufe(Manager, Vokabel, Maske, Zeilen, Personenlauf(Vokabel, 0, ""));
}

} // namespace

void TFormenmanager::GeneriereIndikativAktivPraesens(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Vokabel.IsDeponens()) return GeneriereIndikativPassivPraesens(Vokabel, Maske);
    Aktivformen(*this, Vokabel, Maske, INDIKATIV_PRAESENS, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativAktivImperfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Vokabel.IsDeponens()) return GeneriereIndikativPassivImperfekt(Vokabel, Maske);
    Aktivformen(*this, Vokabel, Maske, INDIKATIV_IMPERFEKT, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativAktivFutur1(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Vokabel.IsDeponens()) return GeneriereIndikativPassivFutur1(Vokabel, Maske);
    Aktivformen(*this, Vokabel, Maske, INDIKATIV_FUTUR1, INDIKATIV);
}

void TFormenmanager::GeneriereKonjunktivAktivPraesens(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Vokabel.IsDeponens()) return GeneriereKonjunktivPassivPraesens(Vokabel, Maske);
    Aktivformen(*this, Vokabel, Maske, KONJUNKTIV_PRAESENS, KONJUNKTIV);
}

void TFormenmanager::GeneriereKonjunktivAktivImperfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Vokabel.IsDeponens()) return GeneriereKonjunktivPassivImperfekt(Vokabel, Maske);
    Aktivformen(*this, Vokabel, Maske, KONJUNKTIV_IMPERFEKT, KONJUNKTIV);
}

void TFormenmanager::GeneriereImperativ(const TVokabel& Vokabel, std::int32_t Maske) {
    switch (Maske & FormID::M_TEMPUS) {
    case FormID::PRAESENS:
        GeneriereImperativ1(Vokabel, Maske);
        break;
    case FormID::IMPERFEKT:
        GeneriereImperativ2(Vokabel, Maske);
        break;
    default:
        break;
    }
}

void TFormenmanager::GeneriereImperativ1(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Vokabel.IsDeponens())
        Imperativformen(*this, Vokabel, Maske, IMPERATIV1_DEPONENS);
    else
        Imperativformen(*this, Vokabel, Maske, IMPERATIV1);
}

void TFormenmanager::GeneriereImperativ2(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Vokabel.IsDeponens())
        Imperativformen(*this, Vokabel, Maske, IMPERATIV2_DEPONENS);
    else
        Imperativformen(*this, Vokabel, Maske, IMPERATIV2);
}

std::vector<TTabellenwerte> Formtabellen::PraesensAktiv() {
    return {
        Formwerte("INDIKATIV_PRAESENS", INDIKATIV_PRAESENS),     Formwerte("INDIKATIV_IMPERFEKT", INDIKATIV_IMPERFEKT),
        Formwerte("INDIKATIV_FUTUR1", INDIKATIV_FUTUR1),         Formwerte("KONJUNKTIV_PRAESENS", KONJUNKTIV_PRAESENS),
        Formwerte("KONJUNKTIV_IMPERFEKT", KONJUNKTIV_IMPERFEKT), Formwerte("IMPERATIV1", IMPERATIV1),
        Formwerte("IMPERATIV1_DEPONENS", IMPERATIV1_DEPONENS),   Formwerte("IMPERATIV2", IMPERATIV2),
        Formwerte("IMPERATIV2_DEPONENS", IMPERATIV2_DEPONENS),
    };
}
