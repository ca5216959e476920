// Perfect system, compound forms: perfect participle + form of "esse", in
// three genders. For an ordinary verb they are passive; for a deponent or
// semi-deponent verb they are its active perfect system, coded and labelled
// "Aktiv".
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<3>, 6>;

// FormID without the voice bits; label prefix; endings on T (the supine stem
// less its "u") for masculine, feminine, neuter.
constexpr Tabelle INDIKATIV_PERFEKT{{
    {0x61, "1. Prs. Sg. Perfekt ", {T("us sum"), T("a sum"), T("um sum")}},
    {0x62, "2. Prs. Sg. Perfekt ", {T("us es"), T("a es"), T("um es")}},
    {0x63, "3. Prs. Sg. Perfekt ", {T("us est"), T("a est"), T("um est")}},
    {0x64, "1. Prs. Pl. Perfekt ", {T("i sumus"), T("ae sumus"), T("a sumus")}},
    {0x65, "2. Prs. Pl. Perfekt ", {T("i estis"), T("ae estis"), T("a estis")}},
    {0x66, "3. Prs. Pl. Perfekt ", {T("i sunt"), T("ae sunt"), T("a sunt")}},
}};

constexpr Tabelle INDIKATIV_PLUSQUAMPERFEKT{{
    {0x69, "1. Prs. Sg. Plusquamperfekt ", {T("us eram"), T("a eram"), T("um eram")}},
    {0x6A, "2. Prs. Sg. Plusquamperfekt ", {T("us eras"), T("a eras"), T("um eras")}},
    {0x6B, "3. Prs. Sg. Plusquamperfekt ", {T("us erat"), T("a erat"), T("um erat")}},
    {0x6C, "1. Prs. Pl. Plusquamperfekt ", {T("i eramus"), T("ae eramus"), T("a eramus")}},
    {0x6D, "2. Prs. Pl. Plusquamperfekt ", {T("i eratis"), T("ae eratis"), T("a eratis")}},
    {0x6E, "3. Prs. Pl. Plusquamperfekt ", {T("i erant"), T("ae erant"), T("a erant")}},
}};

constexpr Tabelle INDIKATIV_FUTUR2{{
    {0x71, "1. Prs. Sg. Futur 2 ", {T("us ero"), T("a ero"), T("um ero")}},
    {0x72, "2. Prs. Sg. Futur 2 ", {T("us eris"), T("a eris"), T("um eris")}},
    {0x73, "3. Prs. Sg. Futur 2 ", {T("us erit"), T("a erit"), T("um erit")}},
    {0x74, "1. Prs. Pl. Futur 2 ", {T("i erimus"), T("ae erimus"), T("a erimus")}},
    {0x75, "2. Prs. Pl. Futur 2 ", {T("i eritis"), T("ae eritis"), T("a eritis")}},
    {0x76, "3. Prs. Pl. Futur 2 ", {T("i erunt"), T("ae erunt"), T("a erunt")}},
}};

constexpr Tabelle KONJUNKTIV_PERFEKT{{
    {0xA1, "1. Prs. Sg. Perfekt ", {T("us sim"), T("a sim"), T("um sim")}},
    {0xA2, "2. Prs. Sg. Perfekt ", {T("us sis"), T("a sis"), T("um sis")}},
    {0xA3, "3. Prs. Sg. Perfekt ", {T("us sit"), T("a sit"), T("um sit")}},
    {0xA4, "1. Prs. Pl. Perfekt ", {T("i simus"), T("ae simus"), T("a simus")}},
    {0xA5, "2. Prs. Pl. Perfekt ", {T("i sitis"), T("ae sitis"), T("a sitis")}},
    {0xA6, "3. Prs. Pl. Perfekt ", {T("i sint"), T("ae sint"), T("a sint")}},
}};

constexpr Tabelle KONJUNKTIV_PLUSQUAMPERFEKT{{
    {0xA9, "1. Prs. Sg. Plusquamperfekt ", {T("us essem"), T("a essem"), T("um essem")}},
    {0xAA, "2. Prs. Sg. Plusquamperfekt ", {T("us esses"), T("a esses"), T("um esses")}},
    {0xAB, "3. Prs. Sg. Plusquamperfekt ", {T("us esset"), T("a esset"), T("um esset")}},
    {0xAC, "1. Prs. Pl. Plusquamperfekt ", {T("i essemus"), T("ae essemus"), T("a essemus")}},
    {0xAD, "2. Prs. Pl. Plusquamperfekt ", {T("i essetis"), T("ae essetis"), T("a essetis")}},
    {0xAE, "3. Prs. Pl. Plusquamperfekt ", {T("i essent"), T("ae essent"), T("a essent")}},
}};

// Three passes (masculine, feminine, neuter) over the six persons; the
// feminine and neuter forms share FormID and label with the masculine one.
void Zusammengesetzt(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske,
                     const Tabelle& Zeilen, const char* Modus) {
    const bool Aktiv = Vokabel.IsDeponens() || Vokabel.IsSemideponens();
    Lauf L = Personenlauf(Vokabel, Aktiv ? FormID::AKTIV : FormID::PASSIV,
                          std::string(Aktiv ? "Aktiv" : "Passiv") + Modus);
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

void TFormenmanager::GeneriereIndikativPassivPlusquamperfekt(const TVokabel& Vokabel,
                                                              std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, INDIKATIV_PLUSQUAMPERFEKT, INDIKATIV);
}

void TFormenmanager::GeneriereIndikativPassivFutur2(const TVokabel& Vokabel, std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, INDIKATIV_FUTUR2, INDIKATIV);
}

void TFormenmanager::GeneriereKonjunktivPassivPerfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, KONJUNKTIV_PERFEKT, KONJUNKTIV);
}

void TFormenmanager::GeneriereKonjunktivPassivPlusquamperfekt(const TVokabel& Vokabel,
                                                               std::int32_t Maske) {
    Zusammengesetzt(*this, Vokabel, Maske, KONJUNKTIV_PLUSQUAMPERFEKT, KONJUNKTIV);
}
