// The verbal nouns without gender: infinitives, supines and gerund.
#include "engine/Formtabellen.h"
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

// The present infinitive built on P, for A, E, I, consonantal, mixed:
// laudari, moneri, audiri, regi, capi.
constexpr std::array<const char*, 5> PRAESENS_INFINITIV{"ri", "ri", "ri", "i", ""};

// The infinitives in their order, tense by tense, active before passive.
// Columns: an ordinary verb, a semi-deponent verb, a deponent verb.
// A semi-deponent's perfect infinitive is its participle + "esse", which is
// active like the rest of its perfect system.
constexpr std::size_t REGULAER = 0;
constexpr std::size_t SEMIDEPONENS = 1;
constexpr std::size_t DEPONENS = 2;
// clang-format off
constexpr std::array<Zeile<3>, 7> INFINITIVE{{
    {FormID::INFINITIV | FormID::PRAESENS | FormID::AKTIV, "Infinitiv Präsens Aktiv", {Kopf(""), Kopf(""), PI()}},
    {FormID::INFINITIV | FormID::PRAESENS | FormID::PASSIV, "Infinitiv Präsens Passiv", {PIPassiv(), PIPassiv(), Keine()}},
    {FormID::INFINITIV | FormID::PERFEKT | FormID::AKTIV, "Infinitiv Perfekt Aktiv", {V("isse"), U("m esse"), U("m esse")}},
    {FormID::INFINITIV | FormID::PERFEKT | FormID::AKTIV | FormID::KURZFORM, "Infinitiv Perfekt Aktiv (verkürzte Form)", {K("sse"), Keine(), Keine()}},
    {FormID::INFINITIV | FormID::PERFEKT | FormID::PASSIV, "Infinitiv Perfekt Passiv", {UPassiv("m esse"), Leer(), Keine()}},
    {FormID::INFINITIV | FormID::FUTUR1 | FormID::AKTIV, "Infinitiv Futur Aktiv", {U("rum esse"), U("rum esse"), U("rum esse")}},
    {FormID::INFINITIV | FormID::FUTUR1 | FormID::PASSIV, "Infinitiv Futur Passiv", {UPassiv("m iri"), UPassiv("m iri"), Keine()}},
}};
// clang-format on

constexpr std::array<Zeile<1>, 2> SUPINA{{
    {FormID::SUPINUM_I, "Supinum I", {U("")}},
    {FormID::SUPINUM_II, "Supinum II", {U("m")}},
}};

// Columns: A, E, I, consonantal, mixed.
constexpr std::array<Zeile<5>, 5> GERUNDIUM{{
    {FormID::GERUNDIUM | FormID::NOM_SG, "Gerundium Nominativ Sg.", Alle(Kopf(""))},
    {FormID::GERUNDIUM | FormID::GEN_SG, "Gerundium Genitiv Sg.", AE_Sonst(P("ndi"), P("endi"))},
    {FormID::GERUNDIUM | FormID::DAT_SG, "Gerundium Dativ Sg.", AE_Sonst(P("ndo"), P("endo"))},
    {FormID::GERUNDIUM | FormID::AKK_SG, "Gerundium Akkusativ Sg.", AE_Sonst(P("ndum"), P("endum"))},
    {FormID::GERUNDIUM | FormID::ABL_SG, "Gerundium Ablativ Sg.", AE_Sonst(P("ndo"), P("endo"))},
}};

} // namespace

void TFormenmanager::GeneriereInfinitive(const TVokabel& Vokabel, std::int32_t Maske) {
    std::optional<Staemme> Eigene;
    Staemme St = StaemmeVon(*this, Vokabel, Eigene);
    const std::string Praesens = Vokabel.GetPraesensstamm();
    const std::string Infinitiv = Praesens + PRAESENS_INFINITIV[Klassenspalte(Vokabel.GetKonjDekl())];
    St.Setze(Stamm::PI, Infinitiv, !Praesens.empty());
    St.Setze(Stamm::PIPassiv, Infinitiv, !Praesens.empty() && !Vokabel.IsOhnePassiv());

    Lauf L;
    if (Vokabel.IsDeponens()) {
        L.Felder = {FormID::M_TEMPUS, 0}; // the voice is not looked at
        L.Spalte = DEPONENS;
    } else {
        L.Felder = {FormID::M_TEMPUS, FormID::M_GENUSVERBI};
        L.Spalte = Vokabel.IsSemideponens() ? SEMIDEPONENS : REGULAER;
    }
    Durchlaufe(*this, Vokabel, Maske, INFINITIVE, St, L);
}

void TFormenmanager::GeneriereSupinum(const TVokabel& Vokabel, std::int32_t Maske) {
    if (Vokabel.IsDeponens()) return;
    Lauf L;
    L.Felder = {FormID::M_PERSONNUMERUS, 0};
    Durchlaufe(*this, Vokabel, Maske, SUPINA, L);
}

void TFormenmanager::GeneriereGerundium(const TVokabel& Vokabel, std::int32_t Maske) {
    Lauf L;
    L.Felder = {FormID::M_KASUSNUMERUS, 0};
    L.Spalte = Klassenspalte(Vokabel.GetKonjDekl());
    Durchlaufe(*this, Vokabel, Maske, GERUNDIUM, L);
}

std::vector<TTabellenwerte> Formtabellen::Infinitive() {
    return {
        Formwerte("INFINITIVE", INFINITIVE),
        Formwerte("SUPINA", SUPINA),
        Formwerte("GERUNDIUM", GERUNDIUM),
    };
}
