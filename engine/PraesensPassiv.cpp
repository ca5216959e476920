// Present system, passive endings: present, imperfect and future I indicative,
// present and imperfect subjunctive. For a deponent these are its active
// forms, coded and labelled "Aktiv".
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<5>, 6>;

// FormID without the voice bits; label prefix; endings for A, E, I, consonantal, mixed.
constexpr Tabelle INDIKATIV_PRAESENS{{
    {0x49, "1. Prs. Sg. Präsens ", {Q("or"), P("or"), P("or"), P("or"), P("or")}},
    {0x4A, "2. Prs. Sg. Präsens ", {P("ris"), P("ris"), P("ris"), P("eris"), Q("eris")}},
    {0x4B, "3. Prs. Sg. Präsens ", {P("tur"), P("tur"), P("tur"), P("itur"), P("tur")}},
    {0x4C, "1. Prs. Pl. Präsens ", {P("mur"), P("mur"), P("mur"), P("imur"), P("mur")}},
    {0x4D, "2. Prs. Pl. Präsens ", {P("mini"), P("mini"), P("mini"), P("imini"), P("mini")}},
    {0x4E, "3. Prs. Pl. Präsens ", {P("ntur"), P("ntur"), P("untur"), P("untur"), P("untur")}},
}};

constexpr Tabelle INDIKATIV_IMPERFEKT{{
    {0x51, "1. Prs. Sg. Imperfekt ", AE_Sonst(P("bar"), P("ebar"))},
    {0x52, "2. Prs. Sg. Imperfekt ", AE_Sonst(P("baris"), P("ebaris"))},
    {0x53, "3. Prs. Sg. Imperfekt ", AE_Sonst(P("batur"), P("ebatur"))},
    {0x54, "1. Prs. Pl. Imperfekt ", AE_Sonst(P("bamur"), P("ebamur"))},
    {0x55, "2. Prs. Pl. Imperfekt ", AE_Sonst(P("bamini"), P("ebamini"))},
    {0x56, "3. Prs. Pl. Imperfekt ", AE_Sonst(P("bantur"), P("ebantur"))},
}};

constexpr Tabelle INDIKATIV_FUTUR1{{
    {0x59, "1. Prs. Sg. Futur 1 ", AE_Sonst(P("bor"), P("ar"))},
    {0x5A, "2. Prs. Sg. Futur 1 ", AE_Sonst(P("beris"), P("eris"))},
    {0x5B, "3. Prs. Sg. Futur 1 ", AE_Sonst(P("bitur"), P("etur"))},
    {0x5C, "1. Prs. Pl. Futur 1 ", AE_Sonst(P("bimur"), P("emur"))},
    {0x5D, "2. Prs. Pl. Futur 1 ", AE_Sonst(P("bimini"), P("emini"))},
    {0x5E, "3. Prs. Pl. Futur 1 ", AE_Sonst(P("buntur"), P("entur"))},
}};

constexpr Tabelle KONJUNKTIV_PRAESENS{{
    {0x89, "1. Prs. Sg. Präsens ", A_Sonst(Q("er"), P("ar"))},
    {0x8A, "2. Prs. Sg. Präsens ", A_Sonst(Q("eris"), P("aris"))},
    {0x8B, "3. Prs. Sg. Präsens ", A_Sonst(Q("etur"), P("atur"))},
    {0x8C, "1. Prs. Pl. Präsens ", A_Sonst(Q("emur"), P("amur"))},
    {0x8D, "2. Prs. Pl. Präsens ", A_Sonst(Q("emini"), P("amini"))},
    {0x8E, "3. Prs. Pl. Präsens ", A_Sonst(Q("entur"), P("antur"))},
}};

// A, E and I on P + "r..."; consonantal on P + "er..."; mixed on Q + "er...".
constexpr Tabelle KONJUNKTIV_IMPERFEKT{{
    {0x91, "1. Prs. Sg. Imperfekt ", {P("rer"), P("rer"), P("rer"), P("erer"), Q("erer")}},
    {0x92, "2. Prs. Sg. Imperfekt ", {P("reris"), P("reris"), P("reris"), P("ereris"), Q("ereris")}},
    {0x93, "3. Prs. Sg. Imperfekt ", {P("retur"), P("retur"), P("retur"), P("eretur"), Q("eretur")}},
    {0x94, "1. Prs. Pl. Imperfekt ", {P("remur"), P("remur"), P("remur"), P("eremur"), Q("eremur")}},
    {0x95, "2. Prs. Pl. Imperfekt ", {P("remini"), P("remini"), P("remini"), P("eremini"), Q("eremini")}},
    {0x96, "3. Prs. Pl. Imperfekt ", {P("rentur"), P("rentur"), P("rentur"), P("erentur"), Q("erentur")}},
}};

// The voice comes from the entry, never from the mask: a deponent's forms are active.
void Passivformen(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske,
                  const Tabelle& Zeilen, const char* Modus) {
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

void TFormenmanager::GeneriereKonjunktivPassivImperfekt(const TVokabel& Vokabel,
                                                         std::int32_t Maske) {
    Passivformen(*this, Vokabel, Maske, KONJUNKTIV_IMPERFEKT, KONJUNKTIV);
}
