// The verbal nouns without gender: infinitives, supines and gerund.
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
constexpr std::array<Zeile<3>, 7> INFINITIVE{{
    {0x908, "Infinitiv Präsens Aktiv", {Kopf(""), Kopf(""), PI()}},
    {0xA08, "Infinitiv Präsens Passiv", {PIPassiv(), PIPassiv(), Keine()}},
    {0x920, "Infinitiv Perfekt Aktiv", {V("isse"), U("m esse"), U("m esse")}},
    {0x400920, "Infinitiv Perfekt Aktiv (verkürzte Form)", {K("sse"), Keine(), Keine()}},
    {0xA20, "Infinitiv Perfekt Passiv", {UPassiv("m esse"), Leer(), Keine()}},
    {0x918, "Infinitiv Futur Aktiv", {U("rum esse"), U("rum esse"), U("rum esse")}},
    {0xA18, "Infinitiv Futur Passiv", {UPassiv("m iri"), UPassiv("m iri"), Keine()}},
}};

constexpr std::array<Zeile<1>, 2> SUPINA{{
    {0x1401, "Supinum I", {U("")}},
    {0x1402, "Supinum II", {U("m")}},
}};

// Columns: A, E, I, consonantal, mixed.
constexpr std::array<Zeile<5>, 5> GERUNDIUM{{
    {0x3000, "Gerundium Nominativ Sg.", Alle(Kopf(""))},
    {0x5000, "Gerundium Genitiv Sg.", AE_Sonst(P("ndi"), P("endi"))},
    {0x7000, "Gerundium Dativ Sg.", AE_Sonst(P("ndo"), P("endo"))},
    {0x9000, "Gerundium Akkusativ Sg.", AE_Sonst(P("ndum"), P("endum"))},
    {0xB000, "Gerundium Ablativ Sg.", AE_Sonst(P("ndo"), P("endo"))},
}};

} // namespace

void TFormenmanager::GeneriereInfinitive(const TVokabel& Vokabel, std::int32_t Maske) {
    std::optional<Staemme> Eigene;
    Staemme St = StaemmeVon(*this, Vokabel, Eigene);
    const std::string Praesens = Vokabel.GetPraesensstamm();
    const std::string Infinitiv =
        Praesens + PRAESENS_INFINITIV[Klassenspalte(Vokabel.GetKonjDekl())];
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
