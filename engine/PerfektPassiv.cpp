// Perfect system, compound forms: perfect participle + form of "esse", in
// three genders. For an ordinary verb they are passive; for a deponent or
// semi-deponent verb they are its active perfect system, coded and labelled
// "Aktiv".
#include "engine/Formtabellen.h"
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<3>, 6>;

// FormID without the voice bits; label prefix; endings on T (the supine stem
// less its "u") for masculine, feminine, neuter.
// clang-format off
constexpr Tabelle INDIKATIV_PERFEKT{{
    {FormID::PRS1_SG | FormID::PERFEKT | FormID::INDIKATIV, "1. Prs. Sg. Perfekt ", {T("us sum"), T("a sum"), T("um sum")}},
    {FormID::PRS2_SG | FormID::PERFEKT | FormID::INDIKATIV, "2. Prs. Sg. Perfekt ", {T("us es"), T("a es"), T("um es")}},
    {FormID::PRS3_SG | FormID::PERFEKT | FormID::INDIKATIV, "3. Prs. Sg. Perfekt ", {T("us est"), T("a est"), T("um est")}},
    {FormID::PRS1_PL | FormID::PERFEKT | FormID::INDIKATIV, "1. Prs. Pl. Perfekt ", {T("i sumus"), T("ae sumus"), T("a sumus")}},
    {FormID::PRS2_PL | FormID::PERFEKT | FormID::INDIKATIV, "2. Prs. Pl. Perfekt ", {T("i estis"), T("ae estis"), T("a estis")}},
    {FormID::PRS3_PL | FormID::PERFEKT | FormID::INDIKATIV, "3. Prs. Pl. Perfekt ", {T("i sunt"), T("ae sunt"), T("a sunt")}},
}};
// clang-format on

// clang-format off
constexpr Tabelle INDIKATIV_PLUSQUAMPERFEKT{{
    {FormID::PRS1_SG | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "1. Prs. Sg. Plusquamperfekt ", {T("us eram"), T("a eram"), T("um eram")}},
    {FormID::PRS2_SG | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "2. Prs. Sg. Plusquamperfekt ", {T("us eras"), T("a eras"), T("um eras")}},
    {FormID::PRS3_SG | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "3. Prs. Sg. Plusquamperfekt ", {T("us erat"), T("a erat"), T("um erat")}},
    {FormID::PRS1_PL | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "1. Prs. Pl. Plusquamperfekt ", {T("i eramus"), T("ae eramus"), T("a eramus")}},
    {FormID::PRS2_PL | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "2. Prs. Pl. Plusquamperfekt ", {T("i eratis"), T("ae eratis"), T("a eratis")}},
    {FormID::PRS3_PL | FormID::PLUSQUAMPERFEKT | FormID::INDIKATIV, "3. Prs. Pl. Plusquamperfekt ", {T("i erant"), T("ae erant"), T("a erant")}},
}};
// clang-format on

// clang-format off
constexpr Tabelle INDIKATIV_FUTUR2{{
    {FormID::PRS1_SG | FormID::FUTUR2 | FormID::INDIKATIV, "1. Prs. Sg. Futur 2 ", {T("us ero"), T("a ero"), T("um ero")}},
    {FormID::PRS2_SG | FormID::FUTUR2 | FormID::INDIKATIV, "2. Prs. Sg. Futur 2 ", {T("us eris"), T("a eris"), T("um eris")}},
    {FormID::PRS3_SG | FormID::FUTUR2 | FormID::INDIKATIV, "3. Prs. Sg. Futur 2 ", {T("us erit"), T("a erit"), T("um erit")}},
    {FormID::PRS1_PL | FormID::FUTUR2 | FormID::INDIKATIV, "1. Prs. Pl. Futur 2 ", {T("i erimus"), T("ae erimus"), T("a erimus")}},
    {FormID::PRS2_PL | FormID::FUTUR2 | FormID::INDIKATIV, "2. Prs. Pl. Futur 2 ", {T("i eritis"), T("ae eritis"), T("a eritis")}},
    {FormID::PRS3_PL | FormID::FUTUR2 | FormID::INDIKATIV, "3. Prs. Pl. Futur 2 ", {T("i erunt"), T("ae erunt"), T("a erunt")}},
}};
// clang-format on

// clang-format off
constexpr Tabelle KONJUNKTIV_PERFEKT{{
    {FormID::PRS1_SG | FormID::PERFEKT | FormID::KONJUNKTIV, "1. Prs. Sg. Perfekt ", {T("us sim"), T("a sim"), T("um sim")}},
    {FormID::PRS2_SG | FormID::PERFEKT | FormID::KONJUNKTIV, "2. Prs. Sg. Perfekt ", {T("us sis"), T("a sis"), T("um sis")}},
    {FormID::PRS3_SG | FormID::PERFEKT | FormID::KONJUNKTIV, "3. Prs. Sg. Perfekt ", {T("us sit"), T("a sit"), T("um sit")}},
    {FormID::PRS1_PL | FormID::PERFEKT | FormID::KONJUNKTIV, "1. Prs. Pl. Perfekt ", {T("i simus"), T("ae simus"), T("a simus")}},
    {FormID::PRS2_PL | FormID::PERFEKT | FormID::KONJUNKTIV, "2. Prs. Pl. Perfekt ", {T("i sitis"), T("ae sitis"), T("a sitis")}},
    {FormID::PRS3_PL | FormID::PERFEKT | FormID::KONJUNKTIV, "3. Prs. Pl. Perfekt ", {T("i sint"), T("ae sint"), T("a sint")}},
}};
// clang-format on

// clang-format off
constexpr Tabelle KONJUNKTIV_PLUSQUAMPERFEKT{{
    {FormID::PRS1_SG | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "1. Prs. Sg. Plusquamperfekt ", {T("us essem"), T("a essem"), T("um essem")}},
    {FormID::PRS2_SG | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "2. Prs. Sg. Plusquamperfekt ", {T("us esses"), T("a esses"), T("um esses")}},
    {FormID::PRS3_SG | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "3. Prs. Sg. Plusquamperfekt ", {T("us esset"), T("a esset"), T("um esset")}},
    {FormID::PRS1_PL | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "1. Prs. Pl. Plusquamperfekt ", {T("i essemus"), T("ae essemus"), T("a essemus")}},
    {FormID::PRS2_PL | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "2. Prs. Pl. Plusquamperfekt ", {T("i essetis"), T("ae essetis"), T("a essetis")}},
    {FormID::PRS3_PL | FormID::PLUSQUAMPERFEKT | FormID::KONJUNKTIV, "3. Prs. Pl. Plusquamperfekt ", {T("i essent"), T("ae essent"), T("a essent")}},
}};
// clang-format on

// Three passes (masculine, feminine, neuter) over the six persons; the
// feminine and neuter forms share FormID and label with the masculine one.
void Zusammengesetzt(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske, const Tabelle& Zeilen,
                     const char* Modus) {
    const bool Aktiv = Vokabel.IsDeponens() || Vokabel.IsSemideponens();
    Lauf L =
        Personenlauf(Vokabel, Aktiv ? FormID::AKTIV : FormID::PASSIV, std::string(Aktiv ? "Aktiv" : "Passiv") + Modus);
    std::optional<Staemme> Eigene;
    const Staemme& St = StaemmeVon(Manager, Vokabel, Eigene);
    for (std::size_t Genus = 0; Genus < 3; ++Genus) {
        L.Spalte = Genus;
        L.Variante = Genus == 0 ? 1 : 2;
        Durchlaufe(Manager, Vokabel, Maske, Zeilen, St, L);
    }
}

} // namespace

void TFormenmanager::GeneriereIndikativPassivPerfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, INDIKATIV_PERFEKT, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativPassivPlusquamperfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, INDIKATIV_PLUSQUAMPERFEKT, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativPassivFutur2(const TVokabel& Vokabel, std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, INDIKATIV_FUTUR2, INDIKATIV);
}

void TFormenmanager::GeneriereKonjunktivPassivPerfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, KONJUNKTIV_PERFEKT, KONJUNKTIV);
}

void TFormenmanager::GeneriereKonjunktivPassivPlusquamperfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, KONJUNKTIV_PLUSQUAMPERFEKT, KONJUNKTIV);
}

std::vector<TTabellenwerte> Formtabellen::PerfektPassiv() {
    return {
        Formwerte("INDIKATIV_PERFEKT", INDIKATIV_PERFEKT),
        Formwerte("INDIKATIV_PLUSQUAMPERFEKT", INDIKATIV_PLUSQUAMPERFEKT),
        Formwerte("INDIKATIV_FUTUR2", INDIKATIV_FUTUR2),
        Formwerte("KONJUNKTIV_PERFEKT", KONJUNKTIV_PERFEKT),
        Formwerte("KONJUNKTIV_PLUSQUAMPERFEKT", KONJUNKTIV_PLUSQUAMPERFEKT),
    };
}
