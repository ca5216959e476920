// The verbal adjectives: gerundive, present, future and perfect participle.
// Each call declines the ten cases of the one gender that the mask names.
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<3>, 10>;

// Case bits; case label; endings for masculine, feminine, neuter.
// PX is the present stem with the link vowel: laudandus, audiendus.
constexpr Tabelle GERUNDIVUM{{
    {0x2000, "Nominativ Sg.", {PX("ndus"), PX("nda"), PX("ndum")}},
    {0x4000, "Genitiv Sg.", {PX("ndi"), PX("ndae"), PX("ndi")}},
    {0x6000, "Dativ Sg.", {PX("ndo"), PX("ndae"), PX("ndo")}},
    {0x8000, "Akkusativ Sg.", {PX("ndum"), PX("ndam"), PX("ndum")}},
    {0xA000, "Ablativ Sg.", {PX("ndo"), PX("nda"), PX("ndo")}},
    {0xC000, "Nominativ Pl.", {PX("ndi"), PX("ndae"), PX("nda")}},
    {0xE000, "Genitiv Pl.", {PX("ndorum"), PX("ndarum"), PX("ndorum")}},
    {0x10000, "Dativ Pl.", {PX("ndis"), PX("ndis"), PX("ndis")}},
    {0x12000, "Akkusativ Pl.", {PX("ndos"), PX("ndas"), PX("nda")}},
    {0x14000, "Ablativ Pl.", {PX("ndis"), PX("ndis"), PX("ndis")}},
}};

constexpr Tabelle PARTIZIP_PRAESENS{{
    {0x2000, "Nominativ Sg.", {PX("ns"), PX("ns"), PX("ns")}},
    {0x4000, "Genitiv Sg.", {PX("ntis"), PX("ntis"), PX("ntis")}},
    {0x6000, "Dativ Sg.", {PX("nti"), PX("nti"), PX("nti")}},
    {0x8000, "Akkusativ Sg.", {PX("ntem"), PX("ntem"), PX("ns")}},
    {0xA000, "Ablativ Sg.", {PX("nte"), PX("nte"), PX("nte")}},
    {0xC000, "Nominativ Pl.", {PX("ntes"), PX("ntes"), PX("ntia")}},
    {0xE000, "Genitiv Pl.", {PX("ntium"), PX("ntium"), PX("ntium")}},
    {0x10000, "Dativ Pl.", {PX("ntibus"), PX("ntibus"), PX("ntibus")}},
    {0x12000, "Akkusativ Pl.", {PX("ntes"), PX("ntes"), PX("ntia")}},
    {0x14000, "Ablativ Pl.", {PX("ntibus"), PX("ntibus"), PX("ntibus")}},
}};

// U is the supine stem: laudaturus from laudatu.
constexpr Tabelle PARTIZIP_FUTUR{{
    {0x2000, "Nominativ Sg.", {U("rus"), U("ra"), U("rum")}},
    {0x4000, "Genitiv Sg.", {U("ri"), U("rae"), U("ri")}},
    {0x6000, "Dativ Sg.", {U("ro"), U("rae"), U("ro")}},
    {0x8000, "Akkusativ Sg.", {U("rum"), U("ram"), U("rum")}},
    {0xA000, "Ablativ Sg.", {U("ro"), U("ra"), U("ro")}},
    {0xC000, "Nominativ Pl.", {U("ri"), U("rae"), U("ra")}},
    {0xE000, "Genitiv Pl.", {U("rorum"), U("rarum"), U("rorum")}},
    {0x10000, "Dativ Pl.", {U("ris"), U("ris"), U("ris")}},
    {0x12000, "Akkusativ Pl.", {U("ros"), U("ras"), U("ra")}},
    {0x14000, "Ablativ Pl.", {U("ris"), U("ris"), U("ris")}},
}};

// U the supine stem (laudatu), TU the same less its "u" (laudat); every
// form is built whenever U is.
constexpr Tabelle PARTIZIP_PERFEKT{{
    {0x2000, "Nominativ Sg.", {U("s"), TU("a"), U("m")}},
    {0x4000, "Genitiv Sg.", {TU("i"), TU("ae"), TU("i")}},
    {0x6000, "Dativ Sg.", {TU("o"), TU("ae"), TU("o")}},
    {0x8000, "Akkusativ Sg.", {U("m"), TU("am"), U("m")}},
    {0xA000, "Ablativ Sg.", {TU("o"), TU("a"), TU("o")}},
    {0xC000, "Nominativ Pl.", {TU("i"), TU("ae"), TU("a")}},
    {0xE000, "Genitiv Pl.", {TU("orum"), TU("arum"), TU("orum")}},
    {0x10000, "Dativ Pl.", {TU("is"), TU("is"), TU("is")}},
    {0x12000, "Akkusativ Pl.", {TU("os"), TU("as"), TU("a")}},
    {0x14000, "Ablativ Pl.", {TU("is"), TU("is"), TU("is")}},
}};

// One pass over the ten cases in the gender of the mask.
void Deklinieren(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske,
                 const Tabelle& Zeilen, std::int32_t Basis, std::string Vor) {
    const Geschlecht G = GeschlechtAus(Maske);
    Lauf L;
    L.Felder = {FormID::M_KASUSNUMERUS, 0};
    L.Spalte = G.Spalte;
    L.Zusatzbits = Basis | G.Bits;
    L.Vor = std::move(Vor);
    L.Nach = std::string(" ") + G.Wort;
    Durchlaufe(Manager, Vokabel, Maske, Zeilen, L);
}

} // namespace

void TFormenmanager::GeneriereGerundivum(const TVokabel& Vokabel, std::int32_t Maske) {
    Deklinieren(*this, Vokabel, Maske, GERUNDIVUM, FormID::GERUNDIVUM, "Gerundivum ");
}

void TFormenmanager::GenerierePartizipPraesens(const TVokabel& Vokabel, std::int32_t Maske) {
    Deklinieren(*this, Vokabel, Maske, PARTIZIP_PRAESENS,
                FormID::PARTIZIP | FormID::AKTIV | FormID::PRAESENS, "Partizip Präsens Aktiv ");
}

void TFormenmanager::GenerierePartizipFutur(const TVokabel& Vokabel, std::int32_t Maske) {
    Deklinieren(*this, Vokabel, Maske, PARTIZIP_FUTUR,
                FormID::PARTIZIP | FormID::AKTIV | FormID::FUTUR1, "Partizip Futur Aktiv ");
}

// The voice is the one the mask names (GenusVerbi 1 active, anything else
// passive); it changes FormID and label, never the text.
void TFormenmanager::GenerierePartizipPerfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    const bool Aktiv = (Maske & FormID::M_GENUSVERBI) == FormID::AKTIV;
    Deklinieren(*this, Vokabel, Maske, PARTIZIP_PERFEKT,
                FormID::PARTIZIP | FormID::PERFEKT | (Aktiv ? FormID::AKTIV : FormID::PASSIV),
                std::string("Partizip Perfekt ") + (Aktiv ? "Aktiv " : "Passiv "));
}
