// The ending dispatch: one decision list per final letter and word class.
// Every row whose test holds asks its generator for the forms its mask
// selects; the row order is the call order, and so the order of the results.
#include "engine/Endungspruefung.h"
#include "engine/Formtabellen.h"

#include <array>
#include <span>

namespace {

using G = TFormenmanager;

// What a row needs of the entry besides the ending.
enum class TBedingung {
    Immer,
    Deponens,
    NichtDeponens,
    DeponensOderSemi,
    WederDeponensNochSemi,
    KlasseA,
    KlasseI,
    KlasseO,
};
using enum TBedingung;

struct TZeile {
    std::array<std::string_view, 3> Endungen; // the form ends in one of them; none: any form
    TBedingung Bedingung;
    TGenerator Generator;
    std::int32_t Maske;
    std::string_view NichtEndung = {}; // the form must not end in it
};

bool EndetMit(std::string_view Form, std::string_view Ende) {
    return Form.size() >= Ende.size() && Form.substr(Form.size() - Ende.size()) == Ende;
}

// The row's ending tests for the form (nullptr: any form passes them).
bool EndungPasst(const TZeile& Z, const std::string_view* Form) {
    if (Form == nullptr) return true;
    if (!Z.NichtEndung.empty() && EndetMit(*Form, Z.NichtEndung)) return false;
    if (Z.Endungen[0].empty()) return true;
    for (auto E : Z.Endungen)
        if (!E.empty() && EndetMit(*Form, E)) return true;
    return false;
}

bool Gilt(const TZeile& Z, const TVokabel& V, const std::string_view* Form) {
    if (!EndungPasst(Z, Form)) return false;
    switch (Z.Bedingung) {
    case Immer:
        return true;
    case Deponens:
        return V.IsDeponens();
    case NichtDeponens:
        return !V.IsDeponens();
    case DeponensOderSemi:
        return V.IsDeponens() || V.IsSemideponens();
    case WederDeponensNochSemi:
        return !V.IsDeponens() && !V.IsSemideponens();
    case KlasseA:
        return V.GetKonjDekl() == KD_A;
    case KlasseI:
        return V.GetKonjDekl() == KD_I;
    case KlasseO:
        return V.GetKonjDekl() == KD_O;
    }
    return false;
}

constexpr TZeile VerbA[] = {
    {{"ntia"}, Immer, &G::GenerierePartizipPraesens, 0x508},
    {{"ura"}, Immer, &G::GenerierePartizipFutur, 0x40518},
    {{"nda"}, Immer, &G::GeneriereGerundivum, 0x40C00},
    {{"nda"}, Immer, &G::GeneriereGerundivum, 0x60C00},
    {{}, Immer, &G::GenerierePartizipPerfekt, 0x40620},
    {{}, Immer, &G::GenerierePartizipPerfekt, 0x60620},
    {{}, Immer, &G::GeneriereImperativ, 0xC8},
};

constexpr TZeile AdjektivA[] = {
    {{}, Immer, &G::GeneriereFormen, 0xC0000},
    {{}, Immer, &G::GeneriereFormen, 0xE0000},
    {{}, Immer, &G::GeneriereFormen, 0x160000},
    {{"issima", "illima", "errima"}, Immer, &G::GeneriereFormen, 0x1C0000},
    {{"issima", "illima", "errima"}, Immer, &G::GeneriereFormen, 0x1E0000},
};

constexpr TZeile VerbE[] = {
    {{"nte"}, Immer, &G::GenerierePartizipPraesens, 0x2A508},
    {{"nte"}, Immer, &G::GenerierePartizipPraesens, 0x4A508},
    {{"nte"}, Immer, &G::GenerierePartizipPraesens, 0x6A508},
    {{"tote"}, Immer, &G::GeneriereImperativ, 0xD0},
    {{"te"}, Immer, &G::GeneriereImperativ, 0xC8},
    {{"sse"}, Immer, &G::GeneriereInfinitive, 0x920},
    {{" esse"}, Immer, &G::GeneriereInfinitive, 0x800},
    {{"ndae"}, Immer, &G::GeneriereGerundivum, 0x40C00},
    {{"urae"}, Immer, &G::GenerierePartizipFutur, 0x40518},
    {{"ae"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x40520},
    {{"ae"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x40620},
    {{}, Immer, &G::GeneriereImperativ, 0xC8},
};

constexpr TZeile AdjektivE[] = {
    {{"iore"}, Immer, &G::GeneriereFormen, 0x12A000},
    {{"iore"}, Immer, &G::GeneriereFormen, 0x14A000},
    {{"iore"}, Immer, &G::GeneriereFormen, 0x16A000},
    {{"ae"}, Immer, &G::GeneriereFormen, 0xC0000},
    {{"issimae", "rimae"}, Immer, &G::GeneriereFormen, 0x1C0000},
    {{}, Immer, &G::GeneriereFormen, 0xE0000},
    {{}, Immer, &G::GeneriereFormen, 0x200000},
};

constexpr TZeile VerbI[] = {
    {{"isti"}, Immer, &G::GeneriereIndikativAktivPerfekt, 0x160},
    {{"bamini"}, Immer, &G::GeneriereIndikativPassivImperfekt, 0x250},
    {{"amini"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"remini"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, 0x290},
    {{"emini"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"emini"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"bimini"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"mini"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"mini"}, Deponens, &G::GeneriereImperativ, 0xC8},
    {{"nti"}, Immer, &G::GenerierePartizipPraesens, 0x20508},
    {{"nti"}, Immer, &G::GenerierePartizipPraesens, 0x40508},
    {{"nti"}, Immer, &G::GenerierePartizipPraesens, 0x60508},
    {{"uri"}, Immer, &G::GenerierePartizipFutur, 0x20518},
    {{"uri"}, Immer, &G::GenerierePartizipFutur, 0x60518},
    {{"ndi"}, Immer, &G::GeneriereGerundivum, 0x20C00},
    {{"ndi"}, Immer, &G::GeneriereGerundivum, 0x60C00},
    {{"ndi"}, Immer, &G::GeneriereGerundium, 0x1000},
    {{}, Immer, &G::GeneriereIndikativAktivPerfekt, 0x160},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x20520},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x40520},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x60520},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x20620},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x40620},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x60620},
    {{}, Immer, &G::GeneriereImperativ, 0xC8},
    {{}, Immer, &G::GeneriereInfinitive, 0x800},
};

constexpr TZeile AdjektivI[] = {
    {{"iori"}, Immer, &G::GeneriereFormen, 0x120000},
    {{"iori"}, Immer, &G::GeneriereFormen, 0x140000},
    {{"iori"}, Immer, &G::GeneriereFormen, 0x160000},
    {{"issimi", "illimi", "rimi"}, Immer, &G::GeneriereFormen, 0x1A0000},
    {{"issimi", "illimi", "rimi"}, Immer, &G::GeneriereFormen, 0x1C0000},
    {{"issimi", "illimi", "rimi"}, Immer, &G::GeneriereFormen, 0x1E0000},
    {{}, Immer, &G::GeneriereFormen, 0xA0000},
    {{}, Immer, &G::GeneriereFormen, 0xC0000},
    {{}, Immer, &G::GeneriereFormen, 0xE0000},
};

constexpr TZeile VerbM[] = {
    {{"abam", "ebam"}, Immer, &G::GeneriereIndikativAktivImperfekt, 0x150},
    {{" eram"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, 0x268},
    {{"eram"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, 0x168},
    {{"uram"}, Immer, &G::GenerierePartizipFutur, 0x40518},
    {{"ndam"}, Immer, &G::GeneriereGerundivum, 0x40C00},
    {{"am"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{"am"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"am"}, Deponens, &G::GenerierePartizipPerfekt, 0x40520},
    {{"am"}, NichtDeponens, &G::GenerierePartizipPerfekt, 0x40620},
    {{"rem"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, 0x190},
    {{"issem"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, 0x1A8},
    {{" essem"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, 0x2A8},
    {{"ntem"}, Immer, &G::GenerierePartizipPraesens, 0x20508},
    {{"ntem"}, Immer, &G::GenerierePartizipPraesens, 0x40508},
    {{"em"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"erim"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, 0x1A0},
    {{" sim"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, 0x2A0},
    {{" sum"}, Immer, &G::GeneriereIndikativPassivPerfekt, 0x260},
    {{"urarum"}, Immer, &G::GenerierePartizipFutur, 0x40518},
    {{"ndarum"}, Immer, &G::GeneriereGerundivum, 0x40C00},
    {{"arum"}, Deponens, &G::GenerierePartizipPerfekt, 0x40520},
    {{"arum"}, NichtDeponens, &G::GenerierePartizipPerfekt, 0x40620},
    {{"urorum"}, Immer, &G::GenerierePartizipFutur, 0x20518},
    {{"urorum"}, Immer, &G::GenerierePartizipFutur, 0x60518},
    {{"ndorum"}, Immer, &G::GeneriereGerundivum, 0x20C00},
    {{"ndorum"}, Immer, &G::GeneriereGerundivum, 0x60C00},
    {{"orum"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x20520},
    {{"orum"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x60520},
    {{"orum"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x20620},
    {{"orum"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x60620},
    {{"urum"}, Immer, &G::GenerierePartizipFutur, 0x20518},
    {{"urum"}, Immer, &G::GenerierePartizipFutur, 0x60518},
    {{"ndum"}, Immer, &G::GeneriereGerundivum, 0x20C00},
    {{"ndum"}, Immer, &G::GeneriereGerundivum, 0x60C00},
    {{"ndum"}, Immer, &G::GeneriereGerundium, 0x1000},
    {{"ium"}, Immer, &G::GenerierePartizipPraesens, 0x20508},
    {{"ium"}, Immer, &G::GenerierePartizipPraesens, 0x40508},
    {{"ium"}, Immer, &G::GenerierePartizipPraesens, 0x60508},
    {{"um"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x20520},
    {{"um"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x60520},
    {{"um"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x20620},
    {{"um"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x60620},
    {{"um"}, WederDeponensNochSemi, &G::GeneriereSupinum, 0x1400},
};

constexpr TZeile AdjektivM[] = {
    {{"am"}, Immer, &G::GeneriereFormen, 0xC0000},
    {{"em"}, Immer, &G::GeneriereFormen, 0xA0000},
    {{"em"}, Immer, &G::GeneriereFormen, 0xC0000},
    {{"iorem"}, Immer, &G::GeneriereFormen, 0x120000},
    {{"iorem"}, Immer, &G::GeneriereFormen, 0x140000},
    {{"um"}, Immer, &G::GeneriereFormen, 0xA0000},
    {{"um"}, Immer, &G::GeneriereFormen, 0xE0000},
    {{"arum"}, Immer, &G::GeneriereFormen, 0xC0000},
    {{"iorum"}, Immer, &G::GeneriereFormen, 0x120000},
    {{"iorum"}, Immer, &G::GeneriereFormen, 0x140000},
    {{"iorum"}, Immer, &G::GeneriereFormen, 0x160000},
    {{"orum"}, Immer, &G::GeneriereFormen, 0xA0000},
    {{"orum"}, Immer, &G::GeneriereFormen, 0xE0000},
    {{"ium"}, KlasseI, &G::GeneriereFormen, 0xA0000},
    {{"ium"}, KlasseI, &G::GeneriereFormen, 0xC0000},
    {{"ium"}, KlasseI, &G::GeneriereFormen, 0xE0000},
    {{"issimum", "rimum"}, Immer, &G::GeneriereFormen, 0x1A0000},
    {{"issimum", "rimum"}, Immer, &G::GeneriereFormen, 0x1E0000},
    {{"issimam", "rimam"}, Immer, &G::GeneriereFormen, 0x1C0000},
    {{"issimorum", "rimorum"}, Immer, &G::GeneriereFormen, 0x1A0000},
    {{"issimorum", "rimorum"}, Immer, &G::GeneriereFormen, 0x1E0000},
    {{"issimarum", "rimarum"}, Immer, &G::GeneriereFormen, 0x1C0000},
};

constexpr TZeile VerbO[] = {
    {{"to"}, Immer, &G::GeneriereImperativ, 0xD0},
    {{"bo"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{" ero"}, Immer, &G::GeneriereIndikativPassivFutur2, 0x270},
    {{"uro"}, Immer, &G::GenerierePartizipFutur, 0x20518},
    {{"uro"}, Immer, &G::GenerierePartizipFutur, 0x60518},
    {{"ro"}, Immer, &G::GeneriereIndikativAktivFutur2, 0x170},
    {{"ndo"}, Immer, &G::GeneriereGerundivum, 0x20C00},
    {{"ndo"}, Immer, &G::GeneriereGerundivum, 0x60C00},
    {{"ndo"}, Immer, &G::GeneriereGerundium, 0x1000},
    {{}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x20520},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x60520},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x20620},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x60620},
};

constexpr TZeile AdjektivO[] = {
    {{}, KlasseO, &G::GeneriereFormen, 0xA0000},
    {{}, KlasseO, &G::GeneriereFormen, 0xE0000},
    {{"issimo", "rimo"}, Immer, &G::GeneriereFormen, 0x1A0000},
    {{"issimo", "rimo"}, Immer, &G::GeneriereFormen, 0x1E0000},
};

constexpr TZeile VerbR[] = {
    {{"arer", "erer", "irer"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, 0x290},
    {{"er"}, KlasseA, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"abor", "ebor"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"or"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"tor"}, Immer, &G::GeneriereImperativ, 0xD0},
    {{"bar"}, Immer, &G::GeneriereIndikativPassivImperfekt, 0x250},
    {{"ar"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"ar"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"batur"}, Immer, &G::GeneriereIndikativPassivImperfekt, 0x250},
    {{"atur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"atur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"retur"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, 0x290},
    {{"etur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"etur"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"etur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"bitur"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"itur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"bamur"}, Immer, &G::GeneriereIndikativPassivImperfekt, 0x250},
    {{"amur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"amur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"remur"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, 0x290},
    {{"emur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"emur"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"emur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"bimur"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"imur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"bantur"}, Immer, &G::GeneriereIndikativPassivImperfekt, 0x250},
    {{"antur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"antur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"rentur"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, 0x290},
    {{"entur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"entur"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"entur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"buntur"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"untur"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
};

constexpr TZeile AdjektivR[] = {
    {{"iter", "nter"}, Immer, &G::GeneriereFormen, 0x200000},
    {{"ior"}, Immer, &G::GeneriereFormen, 0x120000},
    {{"ior"}, Immer, &G::GeneriereFormen, 0x140000},
};

constexpr TZeile VerbS[] = {
    {{"abas", "ebas"}, Immer, &G::GeneriereIndikativAktivImperfekt, 0x150},
    {{" eras"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, 0x268},
    {{"eras"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, 0x168, " eras"},
    {{"ndas"}, Immer, &G::GeneriereGerundivum, 0x40C00},
    {{"uras"}, Immer, &G::GenerierePartizipFutur, 0x40518},
    {{"as"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"as"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"as"}, Deponens, &G::GenerierePartizipPerfekt, 0x40520},
    {{"as"}, NichtDeponens, &G::GenerierePartizipPerfekt, 0x40620},
    {{" es"}, Immer, &G::GeneriereIndikativPassivPerfekt, 0x260},
    {{"ares", "eres", "ires"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, 0x190},
    {{"ntes"}, Immer, &G::GenerierePartizipPraesens, 0x20508},
    {{"ntes"}, Immer, &G::GenerierePartizipPraesens, 0x40508},
    {{" esses"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, 0x2A8},
    {{"isses"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, 0x1A8},
    {{"es"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{"es"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"es"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"bis"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{"reris"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, 0x290},
    {{" eris"}, Immer, &G::GeneriereIndikativPassivFutur2, 0x270},
    {{"eris"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"eris"}, Immer, &G::GeneriereIndikativPassivFutur1, 0x258},
    {{"eris"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"baris"}, Immer, &G::GeneriereIndikativPassivImperfekt, 0x250},
    {{"aris"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"aris"}, Immer, &G::GeneriereKonjunktivPassivPraesens, 0x288},
    {{"iris"}, Immer, &G::GeneriereIndikativPassivPraesens, 0x248},
    {{"ris"}, Immer, &G::GeneriereIndikativAktivFutur2, 0x170},
    {{"ris"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, 0x1A0},
    {{" sis"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, 0x2A0},
    {{"batis"}, Immer, &G::GeneriereIndikativAktivImperfekt, 0x150},
    {{" eratis"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, 0x268},
    {{"eratis"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, 0x168, " eratis"},
    {{"atis"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"retis"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, 0x190},
    {{"issetis"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, 0x1A8},
    {{" essetis"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, 0x2A8},
    {{"etis"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{"etis"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"bitis"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{" eritis"}, Immer, &G::GeneriereIndikativPassivFutur2, 0x270},
    {{"eritis"}, Immer, &G::GeneriereIndikativAktivFutur2, 0x170},
    {{"eritis"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, 0x1A0},
    {{" sitis"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, 0x2A0},
    {{"ntis"}, Immer, &G::GenerierePartizipPraesens, 0x20508},
    {{"ntis"}, Immer, &G::GenerierePartizipPraesens, 0x40508},
    {{"ntis"}, Immer, &G::GenerierePartizipPraesens, 0x60508},
    {{"ndis"}, Immer, &G::GeneriereGerundivum, 0x20C00},
    {{"ndis"}, Immer, &G::GeneriereGerundivum, 0x40C00},
    {{"ndis"}, Immer, &G::GeneriereGerundivum, 0x60C00},
    {{"uris"}, Immer, &G::GenerierePartizipFutur, 0x20518},
    {{"uris"}, Immer, &G::GenerierePartizipFutur, 0x40518},
    {{"uris"}, Immer, &G::GenerierePartizipFutur, 0x60518},
    {{"stis"}, Immer, &G::GeneriereIndikativAktivPerfekt, 0x160},
    {{" estis"}, Immer, &G::GeneriereIndikativPassivPerfekt, 0x260},
    {{"is"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"is"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x20520},
    {{"is"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x40520},
    {{"is"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x60520},
    {{"is"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x20620},
    {{"is"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x40620},
    {{"is"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x60620},
    {{"bamus"}, Immer, &G::GeneriereIndikativAktivImperfekt, 0x150},
    {{" eramus"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, 0x268},
    {{"eramus"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, 0x168, " eramus"},
    {{"amus"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"amus"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"remus"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, 0x190},
    {{"issemus"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, 0x1A8},
    {{" essemus"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, 0x2A8},
    {{"emus"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{"emus"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"emus"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"bimus"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{" erimus"}, Immer, &G::GeneriereIndikativPassivFutur2, 0x270},
    {{"erimus"}, Immer, &G::GeneriereIndikativAktivFutur2, 0x170, " erimus"},
    {{"erimus"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, 0x1A0, " erimus"},
    {{" simus"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, 0x2A0},
    {{"imus"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"imus"}, Immer, &G::GeneriereIndikativAktivPerfekt, 0x160},
    {{"ndus"}, Immer, &G::GeneriereGerundium, 0x1000},
    {{"ndus"}, Immer, &G::GeneriereGerundivum, 0x20C00},
    {{"urus"}, Immer, &G::GenerierePartizipFutur, 0x20518},
    {{"ntibus"}, Immer, &G::GenerierePartizipPraesens, 0x20508},
    {{"ntibus"}, Immer, &G::GenerierePartizipPraesens, 0x40508},
    {{"ntibus"}, Immer, &G::GenerierePartizipPraesens, 0x60508},
    {{" sumus"}, Immer, &G::GeneriereIndikativPassivPerfekt, 0x260},
    {{"us"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x20520},
    {{"us"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x20620},
    {{"ndos"}, Immer, &G::GeneriereGerundivum, 0x20C00},
    {{"uros"}, Immer, &G::GenerierePartizipFutur, 0x20518},
    {{"os"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, 0x20520},
    {{"os"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, 0x20620},
    {{"ns"}, Immer, &G::GenerierePartizipPraesens, 0x20508},
    {{"ns"}, Immer, &G::GenerierePartizipPraesens, 0x40508},
    {{"ns"}, Immer, &G::GenerierePartizipPraesens, 0x60508},
};

constexpr TZeile AdjektivS[] = {
    {{"issimas", "illimas", "rimas"}, Immer, &G::GeneriereFormen, 0x1C0000},
    {{"as"}, KlasseO, &G::GeneriereFormen, 0xC0000},
    {{"iores"}, Immer, &G::GeneriereFormen, 0x120000},
    {{"iores"}, Immer, &G::GeneriereFormen, 0x140000},
    {{"es"}, KlasseI, &G::GeneriereFormen, 0xA0000},
    {{"es"}, KlasseI, &G::GeneriereFormen, 0xC0000},
    {{"es"}, KlasseI, &G::GeneriereFormen, 0xE0000},
    {{"ioris"}, Immer, &G::GeneriereFormen, 0x120000},
    {{"ioris"}, Immer, &G::GeneriereFormen, 0x140000},
    {{"ioris"}, Immer, &G::GeneriereFormen, 0x160000},
    {{"issimis", "illimis", "rimis"}, Immer, &G::GeneriereFormen, 0x1A0000},
    {{"issimis", "illimis", "rimis"}, Immer, &G::GeneriereFormen, 0x1C0000},
    {{"issimis", "illimis", "rimis"}, Immer, &G::GeneriereFormen, 0x1E0000},
    {{"is"}, Immer, &G::GeneriereFormen, 0xA0000},
    {{"is"}, Immer, &G::GeneriereFormen, 0xC0000},
    {{"is"}, Immer, &G::GeneriereFormen, 0xE0000},
    {{"issimus", "illimus", "rimus"}, Immer, &G::GeneriereFormen, 0x1A0000},
    {{"ioribus"}, Immer, &G::GeneriereFormen, 0x120000},
    {{"ioribus"}, Immer, &G::GeneriereFormen, 0x140000},
    {{"ioribus"}, Immer, &G::GeneriereFormen, 0x160000},
    {{"ibus"}, Immer, &G::GeneriereFormen, 0xA0000},
    {{"ibus"}, Immer, &G::GeneriereFormen, 0xC0000},
    {{"ibus"}, Immer, &G::GeneriereFormen, 0xE0000},
    {{"ius"}, Immer, &G::GeneriereFormen, 0x160000},
    {{"ius"}, Immer, &G::GeneriereFormen, 0x200000},
    {{"us"}, KlasseO, &G::GeneriereFormen, 0xA0000},
    {{"issimos", "rimos"}, Immer, &G::GeneriereFormen, 0x1A0000},
    {{"os"}, KlasseO, &G::GeneriereFormen, 0xA0000},
};

constexpr TZeile VerbT[] = {
    {{"bat"}, Immer, &G::GeneriereIndikativAktivImperfekt, 0x150},
    {{" erat"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, 0x268},
    {{"erat"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, 0x168, " erat"},
    {{"at"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"at"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"isset"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, 0x1A8},
    {{" esset"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, 0x2A8},
    {{"et"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"et"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{"et"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"et"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, 0x190},
    {{"bit"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{" erit"}, Immer, &G::GeneriereIndikativPassivFutur2, 0x270},
    {{"erit"}, Immer, &G::GeneriereIndikativAktivFutur2, 0x170},
    {{"erit"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, 0x1A0},
    {{" sit"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, 0x2A0},
    {{"it"}, Immer, &G::GeneriereIndikativAktivPerfekt, 0x160},
    {{"it"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"bant"}, Immer, &G::GeneriereIndikativAktivImperfekt, 0x150},
    {{" erant"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, 0x268},
    {{"erant"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, 0x168, " erant"},
    {{"ant"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"ant"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"rent"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, 0x190},
    {{"issent"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, 0x1A8},
    {{" essent"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, 0x2A8},
    {{"ent"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"ent"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{"ent"}, Immer, &G::GeneriereKonjunktivAktivPraesens, 0x188},
    {{"bunt"}, Immer, &G::GeneriereIndikativAktivFutur1, 0x158},
    {{" erunt"}, Immer, &G::GeneriereIndikativPassivFutur2, 0x270},
    {{"runt"}, Immer, &G::GeneriereIndikativAktivPerfekt, 0x160, " erunt"},
    {{" sunt"}, Immer, &G::GeneriereIndikativPassivPerfekt, 0x260},
    {{"unt"}, Immer, &G::GeneriereIndikativAktivPraesens, 0x148},
    {{"erint"}, Immer, &G::GeneriereIndikativAktivFutur2, 0x170},
    {{"erint"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, 0x1A0},
    {{" sint"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, 0x2A0},
    {{" est"}, Immer, &G::GeneriereIndikativPassivPerfekt, 0x260},
};

constexpr TZeile VerbU[] = {
    {{}, Immer, &G::GeneriereSupinum, 0x1400},
};

struct TListen {
    char Buchstabe;
    std::span<const TZeile> Verb;
    std::span<const TZeile> Adjektiv;
};

constexpr TListen Listen[] = {
    {'a', VerbA, AdjektivA}, {'e', VerbE, AdjektivE}, {'i', VerbI, AdjektivI},
    {'m', VerbM, AdjektivM}, {'o', VerbO, AdjektivO}, {'r', VerbR, AdjektivR},
    {'s', VerbS, AdjektivS}, {'t', VerbT, {}},        {'u', VerbU, {}},
};

// The frame of every letter operation: a noun gets all its cases once, a verb
// its letter's verb list, an adjective its adjective list, any other entry
// nothing. Aufruf receives each call in order.
template <class F>
void Walke(char Letzter, const TVokabel& V, const std::string_view* Form, F&& Aufruf) {
    for (const auto& L : Listen) {
        if (L.Buchstabe != Letzter) continue;
        std::span<const TZeile> Liste;
        switch (V.GetWortart()) {
        case WA_SUBSTANTIV:
            Aufruf(&G::GeneriereFormen, 0);
            return;
        case WA_VERB:
            Liste = L.Verb;
            break;
        case WA_ADJEKTIV:
            Liste = L.Adjektiv;
            break;
        default:
            return;
        }
        for (const auto& Z : Liste)
            if (Gilt(Z, V, Form)) Aufruf(Z.Generator, Z.Maske);
        return;
    }
}

void Pruefe(TFormenmanager& M, char Letzter, const TVokabel& V, const std::string& Eingabe) {
    const std::string_view Form(Eingabe);
    Walke(Letzter, V, &Form, [&](TGenerator Gen, std::int32_t Maske) { (M.*Gen)(V, Maske); });
}

// One stored degree of an adverb entry, when it equals the typed form.
void AdverbGrad(TFormenmanager& M, const TVokabel& V, const std::string& Gespeichert,
                const std::string& Eingabe, std::int32_t FormID, const char* Bezeichnung) {
    if (Text::Klein(Gespeichert) != Eingabe) return;
    auto F = TLatForm::Create();
    F->Form = Gespeichert;
    F->VokabelID = V.ID;
    F->FormID = FormID;
    F->Bezeichnung = Bezeichnung;
    M.Formen.push_back(std::move(F));
}

} // namespace

std::vector<TAufruf> Endungsaufrufe(char Letzter, const TVokabel& Vokabel,
                                    std::string_view Eingabe) {
    std::vector<TAufruf> Aufrufe;
    Walke(Letzter, Vokabel, &Eingabe, [&](TGenerator Gen, std::int32_t Maske) {
        Aufrufe.push_back({Gen, Maske});
    });
    return Aufrufe;
}

std::vector<TAufruf> AlleEndungsaufrufe(char Letzter, const TVokabel& Vokabel) {
    std::vector<TAufruf> Aufrufe;
    Walke(Letzter, Vokabel, nullptr, [&](TGenerator Gen, std::int32_t Maske) {
        Aufrufe.push_back({Gen, Maske});
    });
    return Aufrufe;
}

void TFormenmanager::PruefeEndungA(const TVokabel& V, const std::string& E) {
    Pruefe(*this, 'a', V, E);
}
void TFormenmanager::PruefeEndungE(const TVokabel& V, const std::string& E) {
    Pruefe(*this, 'e', V, E);
}
void TFormenmanager::PruefeEndungI(const TVokabel& V, const std::string& E) {
    Pruefe(*this, 'i', V, E);
}
void TFormenmanager::PruefeEndungM(const TVokabel& V, const std::string& E) {
    Pruefe(*this, 'm', V, E);
}
void TFormenmanager::PruefeEndungO(const TVokabel& V, const std::string& E) {
    Pruefe(*this, 'o', V, E);
}
void TFormenmanager::PruefeEndungR(const TVokabel& V, const std::string& E) {
    Pruefe(*this, 'r', V, E);
}
void TFormenmanager::PruefeEndungS(const TVokabel& V, const std::string& E) {
    Pruefe(*this, 's', V, E);
}
void TFormenmanager::PruefeEndungT(const TVokabel& V, const std::string& E) {
    Pruefe(*this, 't', V, E);
}
void TFormenmanager::PruefeEndungU(const TVokabel& V, const std::string&) {
    Pruefe(*this, 'u', V, {});
}

void TFormenmanager::PruefeAdverbSteigerung(const TVokabel& V, const std::string& Eingabe) {
    if (V.GetWortart() != WA_ADVERB) return;
    AdverbGrad(*this, V, V.Form1, Eingabe, FormID::KOMPARATIV, "Komparativ des Adverbs");
    AdverbGrad(*this, V, V.Form2, Eingabe, FormID::SUPERLATIV, "Superlativ des Adverbs");
}

std::vector<TTabellenwerte> Formtabellen::Endungspruefung() {
    std::vector<TTabellenwerte> Tabellen;
    const auto Masken = [&](const char* Art, char Buchstabe, std::span<const TZeile> Zeilen) {
        TTabellenwerte& T =
            Tabellen.emplace_back(TTabellenwerte{std::string(Art) + " " + Buchstabe, {}});
        for (const auto& Z : Zeilen)
            T.Werte.push_back(Z.Maske);
    };
    for (const auto& L : Listen) {
        Masken("Verb", L.Buchstabe, L.Verb);
        if (!L.Adjektiv.empty()) Masken("Adjektiv", L.Buchstabe, L.Adjektiv);
    }
    return Tabellen;
}
