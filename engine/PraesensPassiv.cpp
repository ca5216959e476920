// Present system, passive endings: present, imperfect and future I indicative,
// present and imperfect subjunctive. For a deponent these are its active
// forms, coded and labelled "Aktiv".
#include "engine/Formtabellen.h"
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<5>, 6>;

// FormID without the voice bits; label prefix; endings for A, E, I, consonantal, mixed.
// clang-format off
constexpr Tabelle INDIKATIV_PRAESENS{{
    {FormID::PRS1_SG | FormID::PRAESENS | FormID::INDIKATIV, "1. Prs. Sg. Präsens ", {Q("or"), P("or"), P("or"), P("or"), P("or")}},
    {FormID::PRS2_SG | FormID::PRAESENS | FormID::INDIKATIV, "2. Prs. Sg. Präsens ", {P("ris"), P("ris"), P("ris"), P("eris"), Q("eris")}},
    {FormID::PRS3_SG | FormID::PRAESENS | FormID::INDIKATIV, "3. Prs. Sg. Präsens ", {P("tur"), P("tur"), P("tur"), P("itur"), P("tur")}},
    {FormID::PRS1_PL | FormID::PRAESENS | FormID::INDIKATIV, "1. Prs. Pl. Präsens ", {P("mur"), P("mur"), P("mur"), P("imur"), P("mur")}},
    {FormID::PRS2_PL | FormID::PRAESENS | FormID::INDIKATIV, "2. Prs. Pl. Präsens ", {P("mini"), P("mini"), P("mini"), P("imini"), P("mini")}},
    {FormID::PRS3_PL | FormID::PRAESENS | FormID::INDIKATIV, "3. Prs. Pl. Präsens ", {P("ntur"), P("ntur"), P("untur"), P("untur"), P("untur")}},
}};
// clang-format on

// clang-format off
constexpr Tabelle INDIKATIV_IMPERFEKT{{
    {FormID::PRS1_SG | FormID::IMPERFEKT | FormID::INDIKATIV, "1. Prs. Sg. Imperfekt ", AE_Sonst(P("bar"), P("ebar"))},
    {FormID::PRS2_SG | FormID::IMPERFEKT | FormID::INDIKATIV, "2. Prs. Sg. Imperfekt ", AE_Sonst(P("baris"), P("ebaris"))},
    {FormID::PRS3_SG | FormID::IMPERFEKT | FormID::INDIKATIV, "3. Prs. Sg. Imperfekt ", AE_Sonst(P("batur"), P("ebatur"))},
    {FormID::PRS1_PL | FormID::IMPERFEKT | FormID::INDIKATIV, "1. Prs. Pl. Imperfekt ", AE_Sonst(P("bamur"), P("ebamur"))},
    {FormID::PRS2_PL | FormID::IMPERFEKT | FormID::INDIKATIV, "2. Prs. Pl. Imperfekt ", AE_Sonst(P("bamini"), P("ebamini"))},
    {FormID::PRS3_PL | FormID::IMPERFEKT | FormID::INDIKATIV, "3. Prs. Pl. Imperfekt ", AE_Sonst(P("bantur"), P("ebantur"))},
}};
// clang-format on

constexpr Tabelle INDIKATIV_FUTUR1{{
    {FormID::PRS1_SG | FormID::FUTUR1 | FormID::INDIKATIV, "1. Prs. Sg. Futur 1 ", AE_Sonst(P("bor"), P("ar"))},
    {FormID::PRS2_SG | FormID::FUTUR1 | FormID::INDIKATIV, "2. Prs. Sg. Futur 1 ", AE_Sonst(P("beris"), P("eris"))},
    {FormID::PRS3_SG | FormID::FUTUR1 | FormID::INDIKATIV, "3. Prs. Sg. Futur 1 ", AE_Sonst(P("bitur"), P("etur"))},
    {FormID::PRS1_PL | FormID::FUTUR1 | FormID::INDIKATIV, "1. Prs. Pl. Futur 1 ", AE_Sonst(P("bimur"), P("emur"))},
    {FormID::PRS2_PL | FormID::FUTUR1 | FormID::INDIKATIV, "2. Prs. Pl. Futur 1 ", AE_Sonst(P("bimini"), P("emini"))},
    {FormID::PRS3_PL | FormID::FUTUR1 | FormID::INDIKATIV, "3. Prs. Pl. Futur 1 ", AE_Sonst(P("buntur"), P("entur"))},
}};

constexpr Tabelle KONJUNKTIV_PRAESENS{{
    {FormID::PRS1_SG | FormID::PRAESENS | FormID::KONJUNKTIV, "1. Prs. Sg. Präsens ", A_Sonst(Q("er"), P("ar"))},
    {FormID::PRS2_SG | FormID::PRAESENS | FormID::KONJUNKTIV, "2. Prs. Sg. Präsens ", A_Sonst(Q("eris"), P("aris"))},
    {FormID::PRS3_SG | FormID::PRAESENS | FormID::KONJUNKTIV, "3. Prs. Sg. Präsens ", A_Sonst(Q("etur"), P("atur"))},
    {FormID::PRS1_PL | FormID::PRAESENS | FormID::KONJUNKTIV, "1. Prs. Pl. Präsens ", A_Sonst(Q("emur"), P("amur"))},
    {FormID::PRS2_PL | FormID::PRAESENS | FormID::KONJUNKTIV, "2. Prs. Pl. Präsens ", A_Sonst(Q("emini"), P("amini"))},
    {FormID::PRS3_PL | FormID::PRAESENS | FormID::KONJUNKTIV, "3. Prs. Pl. Präsens ", A_Sonst(Q("entur"), P("antur"))},
}};

// A, E and I on P + "r..."; consonantal on P + "er..."; mixed on Q + "er...".
// clang-format off
constexpr Tabelle KONJUNKTIV_IMPERFEKT{{
    {FormID::PRS1_SG | FormID::IMPERFEKT | FormID::KONJUNKTIV, "1. Prs. Sg. Imperfekt ", {P("rer"), P("rer"), P("rer"), P("erer"), Q("erer")}},
    {FormID::PRS2_SG | FormID::IMPERFEKT | FormID::KONJUNKTIV, "2. Prs. Sg. Imperfekt ", {P("reris"), P("reris"), P("reris"), P("ereris"), Q("ereris")}},
    {FormID::PRS3_SG | FormID::IMPERFEKT | FormID::KONJUNKTIV, "3. Prs. Sg. Imperfekt ", {P("retur"), P("retur"), P("retur"), P("eretur"), Q("eretur")}},
    {FormID::PRS1_PL | FormID::IMPERFEKT | FormID::KONJUNKTIV, "1. Prs. Pl. Imperfekt ", {P("remur"), P("remur"), P("remur"), P("eremur"), Q("eremur")}},
    {FormID::PRS2_PL | FormID::IMPERFEKT | FormID::KONJUNKTIV, "2. Prs. Pl. Imperfekt ", {P("remini"), P("remini"), P("remini"), P("eremini"), Q("eremini")}},
    {FormID::PRS3_PL | FormID::IMPERFEKT | FormID::KONJUNKTIV, "3. Prs. Pl. Imperfekt ", {P("rentur"), P("rentur"), P("rentur"), P("erentur"), Q("erentur")}},
}};
// clang-format on

// The voice comes from the entry, never from the mask: a deponent's forms are active.
void Passivformen(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske, const Tabelle& Zeilen,
                  const char* Modus) {
    const bool Deponens = Vokabel.IsDeponens();
    Durchlaufe(Manager, Vokabel, Maske, Zeilen,
               Personenlauf(Vokabel, Deponens ? FormID::AKTIV : FormID::PASSIV,
                            std::string(Deponens ? "Aktiv" : "Passiv") + Modus));
}

} // namespace

void TFormenmanager::GeneriereIndikativPassivPraesens(const TVokabel& Vokabel, std::int32_t Maske) {
    Passivformen(*this, Vokabel, Maske, INDIKATIV_PRAESENS, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativPassivImperfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    Passivformen(*this, Vokabel, Maske, INDIKATIV_IMPERFEKT, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativPassivFutur1(const TVokabel& Vokabel, std::int32_t Maske) {
    Passivformen(*this, Vokabel, Maske, INDIKATIV_FUTUR1, INDIKATIV);
}

void TFormenmanager::GeneriereKonjunktivPassivPraesens(const TVokabel& Vokabel, std::int32_t Maske) {
    Passivformen(*this, Vokabel, Maske, KONJUNKTIV_PRAESENS, KONJUNKTIV);
}

void TFormenmanager::GeneriereKonjunktivPassivImperfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    Passivformen(*this, Vokabel, Maske, KONJUNKTIV_IMPERFEKT, KONJUNKTIV);
}

std::vector<TTabellenwerte> Formtabellen::PraesensPassiv() {
    return {
        Formwerte("INDIKATIV_PRAESENS", INDIKATIV_PRAESENS),     Formwerte("INDIKATIV_IMPERFEKT", INDIKATIV_IMPERFEKT),
        Formwerte("INDIKATIV_FUTUR1", INDIKATIV_FUTUR1),         Formwerte("KONJUNKTIV_PRAESENS", KONJUNKTIV_PRAESENS),
        Formwerte("KONJUNKTIV_IMPERFEKT", KONJUNKTIV_IMPERFEKT),
    };
}
