// Present system, active endings, and the imperatives. A deponent has no
// active endings: the finite generators hand it to their passive twins, and
// the imperatives are built with passive endings here.
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<5>, 6>;

// FormID without the voice bits; label prefix; endings for A, E, I, consonantal, mixed.
constexpr Tabelle INDIKATIV_PRAESENS{{
    {0x49, "1. Prs. Sg. Präsens ", Alle(Form1())},
    {0x4A, "2. Prs. Sg. Präsens ", Kons_Sonst(P("is"), P("s"))},
    {0x4B, "3. Prs. Sg. Präsens ", Kons_Sonst(P("it"), P("t"))},
    {0x4C, "1. Prs. Pl. Präsens ", Kons_Sonst(P("imus"), P("mus"))},
    {0x4D, "2. Prs. Pl. Präsens ", Kons_Sonst(P("itis"), P("tis"))},
    {0x4E, "3. Prs. Pl. Präsens ", AE_Sonst(P("nt"), P("unt"))},
}};

constexpr Tabelle INDIKATIV_IMPERFEKT{{
    {0x51, "1. Prs. Sg. Imperfekt ", AE_Sonst(P("bam"), P("ebam"))},
    {0x52, "2. Prs. Sg. Imperfekt ", AE_Sonst(P("bas"), P("ebas"))},
    {0x53, "3. Prs. Sg. Imperfekt ", AE_Sonst(P("bat"), P("ebat"))},
    {0x54, "1. Prs. Pl. Imperfekt ", AE_Sonst(P("bamus"), P("ebamus"))},
    {0x55, "2. Prs. Pl. Imperfekt ", AE_Sonst(P("batis"), P("ebatis"))},
    {0x56, "3. Prs. Pl. Imperfekt ", AE_Sonst(P("bant"), P("ebant"))},
}};

constexpr Tabelle INDIKATIV_FUTUR1{{
    {0x59, "1. Prs. Sg. Futur 1 ", AE_Sonst(P("bo"), P("am"))},
    {0x5A, "2. Prs. Sg. Futur 1 ", AE_Sonst(P("bis"), P("es"))},
    {0x5B, "3. Prs. Sg. Futur 1 ", AE_Sonst(P("bit"), P("et"))},
    {0x5C, "1. Prs. Pl. Futur 1 ", AE_Sonst(P("bimus"), P("emus"))},
    {0x5D, "2. Prs. Pl. Futur 1 ", AE_Sonst(P("bitis"), P("etis"))},
    {0x5E, "3. Prs. Pl. Futur 1 ", AE_Sonst(P("bunt"), P("ent"))},
}};

constexpr Tabelle KONJUNKTIV_PRAESENS{{
    {0x89, "1. Prs. Sg. Präsens ", A_Sonst(Q("em"), P("am"))},
    {0x8A, "2. Prs. Sg. Präsens ", A_Sonst(Q("es"), P("as"))},
    {0x8B, "3. Prs. Sg. Präsens ", A_Sonst(Q("et"), P("at"))},
    {0x8C, "1. Prs. Pl. Präsens ", A_Sonst(Q("emus"), P("amus"))},
    {0x8D, "2. Prs. Pl. Präsens ", A_Sonst(Q("etis"), P("atis"))},
    {0x8E, "3. Prs. Pl. Präsens ", A_Sonst(Q("ent"), P("ant"))},
}};

// Built on the headword (the present infinitive) for every class.
constexpr Tabelle KONJUNKTIV_IMPERFEKT{{
    {0x91, "1. Prs. Sg. Imperfekt ", Alle(Kopf("m"))},
    {0x92, "2. Prs. Sg. Imperfekt ", Alle(Kopf("s"))},
    {0x93, "3. Prs. Sg. Imperfekt ", Alle(Kopf("t"))},
    {0x94, "1. Prs. Pl. Imperfekt ", Alle(Kopf("mus"))},
    {0x95, "2. Prs. Pl. Imperfekt ", Alle(Kopf("tis"))},
    {0x96, "3. Prs. Pl. Imperfekt ", Alle(Kopf("nt"))},
}};

void Aktivformen(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske,
                 const Tabelle& Zeilen, const char* Modus) {
    Durchlaufe(Manager, Vokabel, Maske, Zeilen,
               Personenlauf(Vokabel, FormID::AKTIV, std::string("Aktiv") + Modus));
}

// Imperatives: full FormID and label; no voice, for deponents too.
constexpr std::array<Zeile<5>, 2> IMPERATIV1{{
    {0xCA, "2. Prs. Sg. Imperativ I", {P(""), P(""), P(""), P("e"), Q("e")}},
    {0xCD, "2. Prs. Pl. Imperativ I", {P("te"), P("te"), P("te"), P("ite"), P("te")}},
}};
constexpr std::array<Zeile<5>, 2> IMPERATIV1_DEPONENS{{
    {0xCA, "2. Prs. Sg. Imperativ I", {P("re"), P("re"), P("re"), P("ere"), Q("ere")}},
    {0xCD, "2. Prs. Pl. Imperativ I", {P("mini"), P("mini"), P("mini"), P("imini"), P("mini")}},
}};

constexpr std::array<Zeile<5>, 4> IMPERATIV2{{
    {0xD2, "2. Prs. Sg. Imperativ II", Kons_Sonst(P("ito"), P("to"))},
    {0xD3, "3. Prs. Sg. Imperativ II", Kons_Sonst(P("ito"), P("to"))},
    {0xD5, "2. Prs. Pl. Imperativ II", Kons_Sonst(P("itote"), P("tote"))},
    {0xD6, "3. Prs. Pl. Imperativ II", AE_Sonst(P("nto"), P("unto"))},
}};
constexpr std::array<Zeile<5>, 4> IMPERATIV2_DEPONENS{{
    {0xD2, "2. Prs. Sg. Imperativ II", Kons_Sonst(P("itor"), P("tor"))},
    {0xD3, "3. Prs. Sg. Imperativ II", Kons_Sonst(P("itor"), P("tor"))},
    {0xD5, "2. Prs. Pl. Imperativ II", Alle(Keine())},
    {0xD6, "3. Prs. Pl. Imperativ II", AE_Sonst(P("ntor"), P("untor"))},
}};

template <typename Tabelle>
void Imperativformen(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske,
                     const Tabelle& Zeilen) {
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

void TFormenmanager::GeneriereKonjunktivAktivImperfekt(const TVokabel& Vokabel,
                                                        std::int32_t Maske) {
    if (Vokabel.IsDeponens()) return GeneriereKonjunktivPassivImperfekt(Vokabel, Maske);
    Aktivformen(*this, Vokabel, Maske, KONJUNKTIV_IMPERFEKT, KONJUNKTIV);
}

void TFormenmanager::GeneriereImperativ(const TVokabel& Vokabel, std::int32_t Maske) {
    switch (Maske & FormID::M_TEMPUS) {
    case FormID::PRAESENS: GeneriereImperativ1(Vokabel, Maske); break;
    case FormID::IMPERFEKT: GeneriereImperativ2(Vokabel, Maske); break;
    default: break;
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
