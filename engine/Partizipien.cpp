// The verbal adjectives: gerundive, present, future and perfect participle.
// Each call declines the ten cases of the one gender that the mask names.
#include "engine/Formtabellen.h"
#include "engine/Kasustabelle.h"
#include "engine/Verbtabellen.h"

using namespace Verbtabellen;

namespace {

using Tabelle = std::array<Zeile<3>, 10>;

// The ten rows of a declension: each case slot's FormID bits and case word
// from the case table, then the row's endings for masculine, feminine,
// neuter. The case words are string literals, so their data ends in the
// terminator that the row's label text needs.
constexpr Tabelle Kasusreihen(const std::array<std::array<Zelle, 3>, 10>& Endungen) {
    Tabelle T{};
    for (std::size_t i = 0; i < T.size(); ++i)
        T[i] = {Kasustabelle::SLOTS[i].Bits, Kasustabelle::SLOTS[i].Bezeichnung.data(), Endungen[i]};
    return T;
}

// clang-format off
// PX is the present stem with the link vowel: laudandus, audiendus.
constexpr Tabelle GERUNDIVUM = Kasusreihen({{
    {PX("ndus"),   PX("nda"),    PX("ndum")  }, // Nominativ Sg.
    {PX("ndi"),    PX("ndae"),   PX("ndi")   }, // Genitiv Sg.
    {PX("ndo"),    PX("ndae"),   PX("ndo")   }, // Dativ Sg.
    {PX("ndum"),   PX("ndam"),   PX("ndum")  }, // Akkusativ Sg.
    {PX("ndo"),    PX("nda"),    PX("ndo")   }, // Ablativ Sg.
    {PX("ndi"),    PX("ndae"),   PX("nda")   }, // Nominativ Pl.
    {PX("ndorum"), PX("ndarum"), PX("ndorum")}, // Genitiv Pl.
    {PX("ndis"),   PX("ndis"),   PX("ndis")  }, // Dativ Pl.
    {PX("ndos"),   PX("ndas"),   PX("nda")   }, // Akkusativ Pl.
    {PX("ndis"),   PX("ndis"),   PX("ndis")  }, // Ablativ Pl.
}});

constexpr Tabelle PARTIZIP_PRAESENS = Kasusreihen({{
    {PX("ns"),     PX("ns"),     PX("ns")    }, // Nominativ Sg.
    {PX("ntis"),   PX("ntis"),   PX("ntis")  }, // Genitiv Sg.
    {PX("nti"),    PX("nti"),    PX("nti")   }, // Dativ Sg.
    {PX("ntem"),   PX("ntem"),   PX("ns")    }, // Akkusativ Sg.
    {PX("nte"),    PX("nte"),    PX("nte")   }, // Ablativ Sg.
    {PX("ntes"),   PX("ntes"),   PX("ntia")  }, // Nominativ Pl.
    {PX("ntium"),  PX("ntium"),  PX("ntium") }, // Genitiv Pl.
    {PX("ntibus"), PX("ntibus"), PX("ntibus")}, // Dativ Pl.
    {PX("ntes"),   PX("ntes"),   PX("ntia")  }, // Akkusativ Pl.
    {PX("ntibus"), PX("ntibus"), PX("ntibus")}, // Ablativ Pl.
}});

// U is the supine stem: laudaturus from laudatu.
constexpr Tabelle PARTIZIP_FUTUR = Kasusreihen({{
    {U("rus"),   U("ra"),    U("rum")  }, // Nominativ Sg.
    {U("ri"),    U("rae"),   U("ri")   }, // Genitiv Sg.
    {U("ro"),    U("rae"),   U("ro")   }, // Dativ Sg.
    {U("rum"),   U("ram"),   U("rum")  }, // Akkusativ Sg.
    {U("ro"),    U("ra"),    U("ro")   }, // Ablativ Sg.
    {U("ri"),    U("rae"),   U("ra")   }, // Nominativ Pl.
    {U("rorum"), U("rarum"), U("rorum")}, // Genitiv Pl.
    {U("ris"),   U("ris"),   U("ris")  }, // Dativ Pl.
    {U("ros"),   U("ras"),   U("ra")   }, // Akkusativ Pl.
    {U("ris"),   U("ris"),   U("ris")  }, // Ablativ Pl.
}});

// U the supine stem (laudatu), TU the same less its "u" (laudat); every
// form is built whenever U is.
constexpr Tabelle PARTIZIP_PERFEKT = Kasusreihen({{
    {U("s"),     TU("a"),    U("m")    }, // Nominativ Sg.
    {TU("i"),    TU("ae"),   TU("i")   }, // Genitiv Sg.
    {TU("o"),    TU("ae"),   TU("o")   }, // Dativ Sg.
    {U("m"),     TU("am"),   U("m")    }, // Akkusativ Sg.
    {TU("o"),    TU("a"),    TU("o")   }, // Ablativ Sg.
    {TU("i"),    TU("ae"),   TU("a")   }, // Nominativ Pl.
    {TU("orum"), TU("arum"), TU("orum")}, // Genitiv Pl.
    {TU("is"),   TU("is"),   TU("is")  }, // Dativ Pl.
    {TU("os"),   TU("as"),   TU("a")   }, // Akkusativ Pl.
    {TU("is"),   TU("is"),   TU("is")  }, // Ablativ Pl.
}});
// clang-format on

// One pass over the ten cases in the gender of the mask.
void Deklinieren(TFormenmanager& Manager, const TVokabel& Vokabel, std::int32_t Maske, const Tabelle& Zeilen,
                 std::int32_t Basis, std::string Vor) {
    const Kasustabelle::Geschlecht G = Kasustabelle::GeschlechtAus(Maske);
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
    Deklinieren(*this, Vokabel, Maske, PARTIZIP_PRAESENS, FormID::PARTIZIP | FormID::AKTIV | FormID::PRAESENS,
                "Partizip Präsens Aktiv ");
}

void TFormenmanager::GenerierePartizipFutur(const TVokabel& Vokabel, std::int32_t Maske) {
    Deklinieren(*this, Vokabel, Maske, PARTIZIP_FUTUR, FormID::PARTIZIP | FormID::AKTIV | FormID::FUTUR1,
                "Partizip Futur Aktiv ");
}

// The voice is the one the mask names (GenusVerbi 1 active, anything else
// passive); it changes FormID and label, never the text.
void TFormenmanager::GenerierePartizipPerfekt(const TVokabel& Vokabel, std::int32_t Maske) {
    const bool Aktiv = (Maske & FormID::M_GENUSVERBI) == FormID::AKTIV;
    Deklinieren(*this, Vokabel, Maske, PARTIZIP_PERFEKT,
                FormID::PARTIZIP | FormID::PERFEKT | (Aktiv ? FormID::AKTIV : FormID::PASSIV),
                std::string("Partizip Perfekt ") + (Aktiv ? "Aktiv " : "Passiv "));
}

std::vector<TTabellenwerte> Formtabellen::Partizipien() {
    return {
        Formwerte("GERUNDIVUM", GERUNDIVUM),
        Formwerte("PARTIZIP_PRAESENS", PARTIZIP_PRAESENS),
        Formwerte("PARTIZIP_FUTUR", PARTIZIP_FUTUR),
        Formwerte("PARTIZIP_PERFEKT", PARTIZIP_PERFEKT),
    };
}
