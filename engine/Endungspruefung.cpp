// The ending dispatch: one decision list per final letter and word class.
// Every row whose test holds asks its generator for the forms its mask
// selects; the row order is the call order, and so the order of the results.
#include "engine/Endungspruefung.h"
#include "engine/FormID.h"
#include "engine/Formtabellen.h"

#include <array>
#include <span>

namespace {

using G = TFormenmanager;
using namespace FormID;
using Text::EndetMit;

// What a row needs of the entry besides the ending.
enum class TBedingung {
    // The ending tests alone decide.
    Immer,
    // Used where a form exists just for deponent verbs, as with the imperative in "mini", or where
    // the voice of the perfect participle depends on it.
    Deponens,
    // Exact opposite of Deponens. Two neighbouring rows with these conditions split the verbs, so
    // that one entry gets the participle as either AKTIV or PASSIV, not both.
    NichtDeponens,
    // Widens the deponent side to semideponents, whose perfect participle is then asked for as
    // AKTIV.
    DeponensOderSemi,
    // Exact opposite of DeponensOderSemi. The two must stay complementary, otherwise a verb would
    // get both participle masks or neither.
    WederDeponensNochSemi,
    // The three class conditions compare the one conjugation or declension field of the entry, so
    // at most one of them holds. This one limits the verb ending "er".
    KlasseA,
    // Limits the adjective endings "ium" and "es".
    KlasseI,
    // Limits the adjective endings "as", "us" and "os", and the positive forms in "o".
    KlasseO,
};
using enum TBedingung;

// One row of a decision list: tests on the left, the call they release on the right. Rows do not
// exclude one another, so a single form can release many calls, and a form that is ambiguous by
// its ending needs one row for each reading.
struct TZeile {
    // Fill the slots from the front: an empty first slot already means that there is no ending
    // test, whatever the other two hold.
    std::array<std::string_view, 3> Endungen; // the form ends in one of them; none: any form
    TBedingung Bedingung;
    // A pointer to a member of TFormenmanager; it needs an object to run on, which Pruefe
    // supplies.
    TGenerator Generator;
    // Handed to the generator unchanged. A mask in these lists names at most one gender, which is
    // why the same ending often appears in two or three consecutive rows.
    std::int32_t Maske;
    // Needed where a two-word ending contains a one-word ending: " eras" also ends in "eras". Rows
    // that leave it out get the empty default, which excludes nothing.
    std::string_view NichtEndung = {}; // the form must not end in it
};

// The row's ending tests for the form (nullptr: any form passes them).
bool EndungPasst(const TZeile& Z, const std::string_view* Form) {
    // Passes the row before the exclusion is read, so without a form NichtEndung has no effect
    // either.
    if (Form == nullptr) return true;
    // Checked ahead of the endings so that an exclusion also works on a row that lists none.
    if (!Z.NichtEndung.empty() && EndetMit(*Form, Z.NichtEndung)) return false;
    // Without this exit a row with no endings would run through the loop, find nothing and be
    // refused.
    if (Z.Endungen[0].empty()) return true;
    // Unused slots are empty and must be skipped, because an empty text is a suffix of every form
    // and would let the row through.
    for (auto E : Z.Endungen)
        if (!E.empty() && EndetMit(*Form, E)) return true;
    return false;
}

// Both halves must hold: first the ending, then the condition on the entry. A missing form
// switches off the first half only; the condition on the entry is still tested.
bool Gilt(const TZeile& Z, const TVokabel& V, const std::string_view* Form) {
    if (!EndungPasst(Z, Form)) return false;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when TBedingung grows.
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
    // Reached only by a value outside the enumerators handled above; such a row is refused.
    return false;
}

// The last three rows have no ending and run for every verb form in "a". "laudanda" therefore
// releases five calls: the gerundive as feminine and as neuter, the perfect participle as feminine
// and as neuter, then the imperative. "lauda" releases the last three.
constexpr TZeile VerbA[] = {
    {{"ntia"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV}, // no Genus: neuter
    {{"ura"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | FEMININUM},
    {{"nda"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | FEMININUM},
    {{"nda"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | NEUTRUM},
    {{}, Immer, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | FEMININUM},
    {{}, Immer, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | NEUTRUM},
    {{}, Immer, &G::GeneriereImperativ, IMPERATIV_I},
};

// Positive and comparative are asked for without a closer look at the ending, the superlative only
// with one of its three endings. "longa" gives three calls; "longissima" gives the same three and
// then two for the superlative.
constexpr TZeile AdjektivA[] = {
    {{}, Immer, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{}, Immer, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{}, Immer, &G::GeneriereFormen, NEUTRUM | KOMPARATIV},
    {{"issima", "illima", "errima"}, Immer, &G::GeneriereFormen, FEMININUM | SUPERLATIV},
    {{"issima", "illima", "errima"}, Immer, &G::GeneriereFormen, NEUTRUM | SUPERLATIV},
};

// Endings overlap on purpose of the matching: a form in "tote" also ends in "te" and gets both
// imperatives, IMPERATIV_II first. The blank in " esse" marks an infinitive of two words.
// "laudaturum esse" passes "sse", then " esse", then the open last row, so three calls. The "
// esse" row names neither tense nor voice in its mask. In "ae" the two perfect participle rows are
// complementary, so a verb gets one of them.
constexpr TZeile VerbE[] = {
    {{"nte"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | ABL_SG | MASKULINUM},
    {{"nte"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | ABL_SG | FEMININUM},
    {{"nte"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | ABL_SG | NEUTRUM},
    {{"tote"}, Immer, &G::GeneriereImperativ, IMPERATIV_II},
    {{"te"}, Immer, &G::GeneriereImperativ, IMPERATIV_I},
    {{"sse"}, Immer, &G::GeneriereInfinitive, INFINITIV | PERFEKT | AKTIV},
    {{" esse"}, Immer, &G::GeneriereInfinitive, INFINITIV},
    {{"ndae"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | FEMININUM},
    {{"urae"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | FEMININUM},
    {{"ae"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | FEMININUM},
    {{"ae"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | FEMININUM},
    {{}, Immer, &G::GeneriereImperativ, IMPERATIV_I},
};

// The comparative in "iore" is limited to ABL_SG and needs a row for each gender. The two open
// rows at the end run for every adjective form in "e": "longe" ends in none of the listed endings
// and releases exactly these two, the neuter positive and the adverb.
constexpr TZeile AdjektivE[] = {
    {{"iore"}, Immer, &G::GeneriereFormen, ABL_SG | MASKULINUM | KOMPARATIV},
    {{"iore"}, Immer, &G::GeneriereFormen, ABL_SG | FEMININUM | KOMPARATIV},
    {{"iore"}, Immer, &G::GeneriereFormen, ABL_SG | NEUTRUM | KOMPARATIV},
    {{"ae"}, Immer, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"issimae", "rimae"}, Immer, &G::GeneriereFormen, FEMININUM | SUPERLATIV},
    {{}, Immer, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{}, Immer, &G::GeneriereFormen, ADVERB},
};

// An ending of several readings has several rows, as "emini" does with the future indicative and
// the present subjunctive. For a verb that is neither deponent nor semideponent, "laudabamini"
// passes "bamini", "amini" and "mini", then six open rows: the perfect, three passive participles,
// the imperative and the infinitive, nine calls in all. The imperative in "mini" is added for
// deponents alone.
constexpr TZeile VerbI[] = {
    {{"isti"}, Immer, &G::GeneriereIndikativAktivPerfekt, PERFEKT | AKTIV | INDIKATIV},
    {{"bamini"}, Immer, &G::GeneriereIndikativPassivImperfekt, IMPERFEKT | PASSIV | INDIKATIV},
    {{"amini"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"remini"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, IMPERFEKT | PASSIV | KONJUNKTIV},
    {{"emini"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"emini"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"bimini"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"mini"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"mini"}, Deponens, &G::GeneriereImperativ, IMPERATIV_I},
    {{"nti"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | MASKULINUM},
    {{"nti"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | FEMININUM},
    {{"nti"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | NEUTRUM},
    {{"uri"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | MASKULINUM},
    {{"uri"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | NEUTRUM},
    {{"ndi"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | MASKULINUM},
    {{"ndi"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | NEUTRUM},
    {{"ndi"}, Immer, &G::GeneriereGerundium, GERUNDIUM},
    {{}, Immer, &G::GeneriereIndikativAktivPerfekt, PERFEKT | AKTIV | INDIKATIV},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | MASKULINUM},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | FEMININUM},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | NEUTRUM},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | MASKULINUM},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | FEMININUM},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | NEUTRUM},
    {{}, Immer, &G::GeneriereImperativ, IMPERATIV_I},
    {{}, Immer, &G::GeneriereInfinitive, INFINITIV},
};

// The three positive rows stand at the end and are open, so they also run for a comparative or a
// superlative. "longiori" releases three comparative calls and then three positive ones, "longi"
// only the latter.
constexpr TZeile AdjektivI[] = {
    {{"iori"}, Immer, &G::GeneriereFormen, MASKULINUM | KOMPARATIV},
    {{"iori"}, Immer, &G::GeneriereFormen, FEMININUM | KOMPARATIV},
    {{"iori"}, Immer, &G::GeneriereFormen, NEUTRUM | KOMPARATIV},
    {{"issimi", "illimi", "rimi"}, Immer, &G::GeneriereFormen, MASKULINUM | SUPERLATIV},
    {{"issimi", "illimi", "rimi"}, Immer, &G::GeneriereFormen, FEMININUM | SUPERLATIV},
    {{"issimi", "illimi", "rimi"}, Immer, &G::GeneriereFormen, NEUTRUM | SUPERLATIV},
    {{}, Immer, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{}, Immer, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{}, Immer, &G::GeneriereFormen, NEUTRUM | POSITIV},
};

// Every row has an ending, so a form in "m" that fits none releases nothing. Long endings do not
// replace the short ones they contain: "laudandum" of an ordinary verb passes "ndum" three times
// (gerundive masculine, gerundive neuter, gerund) and "um" three times (participle masculine,
// participle neuter, supine), six calls. The supine row has the same condition as the passive
// participles, so deponents and semideponents get none from this list.
constexpr TZeile VerbM[] = {
    {{"abam", "ebam"}, Immer, &G::GeneriereIndikativAktivImperfekt, IMPERFEKT | AKTIV | INDIKATIV},
    {{" eram"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | INDIKATIV},
    {{"eram"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | INDIKATIV},
    {{"uram"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | FEMININUM},
    {{"ndam"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | FEMININUM},
    {{"am"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{"am"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"am"}, Deponens, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | FEMININUM},
    {{"am"}, NichtDeponens, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | FEMININUM},
    {{"rem"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, IMPERFEKT | AKTIV | KONJUNKTIV},
    {{"issem"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | KONJUNKTIV},
    {{" essem"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | KONJUNKTIV},
    {{"ntem"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | MASKULINUM},
    {{"ntem"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | FEMININUM},
    {{"em"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"erim"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, PERFEKT | AKTIV | KONJUNKTIV},
    {{" sim"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, PERFEKT | PASSIV | KONJUNKTIV},
    {{" sum"}, Immer, &G::GeneriereIndikativPassivPerfekt, PERFEKT | PASSIV | INDIKATIV},
    {{"urarum"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | FEMININUM},
    {{"ndarum"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | FEMININUM},
    {{"arum"}, Deponens, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | FEMININUM},
    {{"arum"}, NichtDeponens, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | FEMININUM},
    {{"urorum"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | MASKULINUM},
    {{"urorum"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | NEUTRUM},
    {{"ndorum"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | MASKULINUM},
    {{"ndorum"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | NEUTRUM},
    {{"orum"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | MASKULINUM},
    {{"orum"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | NEUTRUM},
    {{"orum"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | MASKULINUM},
    {{"orum"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | NEUTRUM},
    {{"urum"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | MASKULINUM},
    {{"urum"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | NEUTRUM},
    {{"ndum"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | MASKULINUM},
    {{"ndum"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | NEUTRUM},
    {{"ndum"}, Immer, &G::GeneriereGerundium, GERUNDIUM},
    {{"ium"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | MASKULINUM},
    {{"ium"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | FEMININUM},
    {{"ium"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | NEUTRUM},
    {{"um"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | MASKULINUM},
    {{"um"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | NEUTRUM},
    {{"um"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | MASKULINUM},
    {{"um"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | NEUTRUM},
    {{"um"}, WederDeponensNochSemi, &G::GeneriereSupinum, SUPINUM},
};

// The class test on "ium" keeps the genitive plural of that shape to KD_I entries. Elsewhere the
// overlaps are accepted: "longiorum" passes "um" twice, "iorum" three times and "orum" twice,
// which makes seven calls. The order follows the rows, so the positive in "um" is asked for before
// the comparative.
constexpr TZeile AdjektivM[] = {
    {{"am"}, Immer, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"em"}, Immer, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{"em"}, Immer, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"iorem"}, Immer, &G::GeneriereFormen, MASKULINUM | KOMPARATIV},
    {{"iorem"}, Immer, &G::GeneriereFormen, FEMININUM | KOMPARATIV},
    {{"um"}, Immer, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{"um"}, Immer, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{"arum"}, Immer, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"iorum"}, Immer, &G::GeneriereFormen, MASKULINUM | KOMPARATIV},
    {{"iorum"}, Immer, &G::GeneriereFormen, FEMININUM | KOMPARATIV},
    {{"iorum"}, Immer, &G::GeneriereFormen, NEUTRUM | KOMPARATIV},
    {{"orum"}, Immer, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{"orum"}, Immer, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{"ium"}, KlasseI, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{"ium"}, KlasseI, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"ium"}, KlasseI, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{"issimum", "rimum"}, Immer, &G::GeneriereFormen, MASKULINUM | SUPERLATIV},
    {{"issimum", "rimum"}, Immer, &G::GeneriereFormen, NEUTRUM | SUPERLATIV},
    {{"issimam", "rimam"}, Immer, &G::GeneriereFormen, FEMININUM | SUPERLATIV},
    {{"issimorum", "rimorum"}, Immer, &G::GeneriereFormen, MASKULINUM | SUPERLATIV},
    {{"issimorum", "rimorum"}, Immer, &G::GeneriereFormen, NEUTRUM | SUPERLATIV},
    {{"issimarum", "rimarum"}, Immer, &G::GeneriereFormen, FEMININUM | SUPERLATIV},
};

// The present indicative and the perfect participle rows carry no ending and run for every verb
// form in "o". "laudabo" of an ordinary verb releases the future through "bo" and then the present
// and two passive participles, four calls. The gerundive and the gerund share "ndo" and are both
// asked for.
constexpr TZeile VerbO[] = {
    {{"to"}, Immer, &G::GeneriereImperativ, IMPERATIV_II},
    {{"bo"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{" ero"}, Immer, &G::GeneriereIndikativPassivFutur2, FUTUR2 | PASSIV | INDIKATIV},
    {{"uro"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | MASKULINUM},
    {{"uro"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | NEUTRUM},
    {{"ro"}, Immer, &G::GeneriereIndikativAktivFutur2, FUTUR2 | AKTIV | INDIKATIV},
    {{"ndo"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | MASKULINUM},
    {{"ndo"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | NEUTRUM},
    {{"ndo"}, Immer, &G::GeneriereGerundium, GERUNDIUM},
    {{}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | MASKULINUM},
    {{}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | NEUTRUM},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | MASKULINUM},
    {{}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | NEUTRUM},
};

// The positive depends on the class and not on the ending, the superlative on the ending and not
// on the class. "longissimo" of a KD_O entry gives four calls; a KD_I entry such as one with
// "fortissimo" gives the two superlative calls alone.
constexpr TZeile AdjektivO[] = {
    {{}, KlasseO, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{}, KlasseO, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{"issimo", "rimo"}, Immer, &G::GeneriereFormen, MASKULINUM | SUPERLATIV},
    {{"issimo", "rimo"}, Immer, &G::GeneriereFormen, NEUTRUM | SUPERLATIV},
};

// "er" alone is a weak sign, so that row is limited to KD_A verbs: "laudarer" passes "arer" and,
// for such a verb, "er" as well, while a verb of another class gets the first call only.
// "laudabatur" passes "batur" and both "atur" rows, three calls. "etur", "emur" and "entur" each
// have three rows, since present indicative, future and present subjunctive can share the ending.
constexpr TZeile VerbR[] = {
    {{"arer", "erer", "irer"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, IMPERFEKT | PASSIV | KONJUNKTIV},
    {{"er"}, KlasseA, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"abor", "ebor"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"or"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"tor"}, Immer, &G::GeneriereImperativ, IMPERATIV_II},
    {{"bar"}, Immer, &G::GeneriereIndikativPassivImperfekt, IMPERFEKT | PASSIV | INDIKATIV},
    {{"ar"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"ar"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"batur"}, Immer, &G::GeneriereIndikativPassivImperfekt, IMPERFEKT | PASSIV | INDIKATIV},
    {{"atur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"atur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"retur"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, IMPERFEKT | PASSIV | KONJUNKTIV},
    {{"etur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"etur"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"etur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"bitur"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"itur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"bamur"}, Immer, &G::GeneriereIndikativPassivImperfekt, IMPERFEKT | PASSIV | INDIKATIV},
    {{"amur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"amur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"remur"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, IMPERFEKT | PASSIV | KONJUNKTIV},
    {{"emur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"emur"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"emur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"bimur"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"imur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"bantur"}, Immer, &G::GeneriereIndikativPassivImperfekt, IMPERFEKT | PASSIV | INDIKATIV},
    {{"antur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"antur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"rentur"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, IMPERFEKT | PASSIV | KONJUNKTIV},
    {{"entur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"entur"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"entur"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"buntur"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"untur"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
};

// The comparative in "ior" is asked for as masculine and feminine; the neuter ends in "ius" and
// has its row in AdjektivS. A form in "r" with none of these endings releases nothing.
constexpr TZeile AdjektivR[] = {
    {{"iter", "nter"}, Immer, &G::GeneriereFormen, ADVERB},
    {{"ior"}, Immer, &G::GeneriereFormen, MASKULINUM | KOMPARATIV},
    {{"ior"}, Immer, &G::GeneriereFormen, FEMININUM | KOMPARATIV},
};

// The longest list, with an ending in every row. Some one-word rows exclude the two-word form:
// "laudatus eras" passes " eras" (passive pluperfect) but is refused by the "eras" row through its
// fifth field. That exclusion protects its own row only; the form still ends in "as" and releases
// the two present rows and one participle row, four calls in all. "laudantibus" passes "ntibus"
// for three genders and "us" for one participle, again four. A new two-word ending needs a look at
// each one-word row it contains.
constexpr TZeile VerbS[] = {
    {{"abas", "ebas"}, Immer, &G::GeneriereIndikativAktivImperfekt, IMPERFEKT | AKTIV | INDIKATIV},
    {{" eras"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | INDIKATIV},
    {{"eras"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | INDIKATIV, " eras"},
    {{"ndas"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | FEMININUM},
    {{"uras"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | FEMININUM},
    {{"as"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"as"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"as"}, Deponens, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | FEMININUM},
    {{"as"}, NichtDeponens, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | FEMININUM},
    {{" es"}, Immer, &G::GeneriereIndikativPassivPerfekt, PERFEKT | PASSIV | INDIKATIV},
    {{"ares", "eres", "ires"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, IMPERFEKT | AKTIV | KONJUNKTIV},
    {{"ntes"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | MASKULINUM},
    {{"ntes"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | FEMININUM},
    {{" esses"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | KONJUNKTIV},
    {{"isses"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | KONJUNKTIV},
    {{"es"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{"es"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"es"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"bis"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{"reris"}, Immer, &G::GeneriereKonjunktivPassivImperfekt, IMPERFEKT | PASSIV | KONJUNKTIV},
    {{" eris"}, Immer, &G::GeneriereIndikativPassivFutur2, FUTUR2 | PASSIV | INDIKATIV},
    {{"eris"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"eris"}, Immer, &G::GeneriereIndikativPassivFutur1, FUTUR1 | PASSIV | INDIKATIV},
    {{"eris"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"baris"}, Immer, &G::GeneriereIndikativPassivImperfekt, IMPERFEKT | PASSIV | INDIKATIV},
    {{"aris"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"aris"}, Immer, &G::GeneriereKonjunktivPassivPraesens, PRAESENS | PASSIV | KONJUNKTIV},
    {{"iris"}, Immer, &G::GeneriereIndikativPassivPraesens, PRAESENS | PASSIV | INDIKATIV},
    {{"ris"}, Immer, &G::GeneriereIndikativAktivFutur2, FUTUR2 | AKTIV | INDIKATIV},
    {{"ris"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, PERFEKT | AKTIV | KONJUNKTIV},
    {{" sis"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, PERFEKT | PASSIV | KONJUNKTIV},
    {{"batis"}, Immer, &G::GeneriereIndikativAktivImperfekt, IMPERFEKT | AKTIV | INDIKATIV},
    {{" eratis"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | INDIKATIV},
    {{"eratis"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | INDIKATIV, " eratis"},
    {{"atis"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"retis"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, IMPERFEKT | AKTIV | KONJUNKTIV},
    {{"issetis"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | KONJUNKTIV},
    {{" essetis"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | KONJUNKTIV},
    {{"etis"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{"etis"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"bitis"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{" eritis"}, Immer, &G::GeneriereIndikativPassivFutur2, FUTUR2 | PASSIV | INDIKATIV},
    {{"eritis"}, Immer, &G::GeneriereIndikativAktivFutur2, FUTUR2 | AKTIV | INDIKATIV},
    {{"eritis"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, PERFEKT | AKTIV | KONJUNKTIV},
    {{" sitis"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, PERFEKT | PASSIV | KONJUNKTIV},
    {{"ntis"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | MASKULINUM},
    {{"ntis"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | FEMININUM},
    {{"ntis"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | NEUTRUM},
    {{"ndis"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | MASKULINUM},
    {{"ndis"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | FEMININUM},
    {{"ndis"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | NEUTRUM},
    {{"uris"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | MASKULINUM},
    {{"uris"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | FEMININUM},
    {{"uris"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | NEUTRUM},
    {{"stis"}, Immer, &G::GeneriereIndikativAktivPerfekt, PERFEKT | AKTIV | INDIKATIV},
    {{" estis"}, Immer, &G::GeneriereIndikativPassivPerfekt, PERFEKT | PASSIV | INDIKATIV},
    {{"is"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"is"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | MASKULINUM},
    {{"is"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | FEMININUM},
    {{"is"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | NEUTRUM},
    {{"is"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | MASKULINUM},
    {{"is"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | FEMININUM},
    {{"is"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | NEUTRUM},
    {{"bamus"}, Immer, &G::GeneriereIndikativAktivImperfekt, IMPERFEKT | AKTIV | INDIKATIV},
    {{" eramus"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | INDIKATIV},
    {{"eramus"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | INDIKATIV, " eramus"},
    {{"amus"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"amus"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"remus"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, IMPERFEKT | AKTIV | KONJUNKTIV},
    {{"issemus"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | KONJUNKTIV},
    {{" essemus"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | KONJUNKTIV},
    {{"emus"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{"emus"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"emus"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"bimus"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{" erimus"}, Immer, &G::GeneriereIndikativPassivFutur2, FUTUR2 | PASSIV | INDIKATIV},
    {{"erimus"}, Immer, &G::GeneriereIndikativAktivFutur2, FUTUR2 | AKTIV | INDIKATIV, " erimus"},
    {{"erimus"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, PERFEKT | AKTIV | KONJUNKTIV, " erimus"},
    {{" simus"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, PERFEKT | PASSIV | KONJUNKTIV},
    {{"imus"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"imus"}, Immer, &G::GeneriereIndikativAktivPerfekt, PERFEKT | AKTIV | INDIKATIV},
    {{"ndus"}, Immer, &G::GeneriereGerundium, GERUNDIUM},
    {{"ndus"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | MASKULINUM},
    {{"urus"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | MASKULINUM},
    {{"ntibus"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | MASKULINUM},
    {{"ntibus"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | FEMININUM},
    {{"ntibus"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | NEUTRUM},
    {{" sumus"}, Immer, &G::GeneriereIndikativPassivPerfekt, PERFEKT | PASSIV | INDIKATIV},
    {{"us"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | MASKULINUM},
    {{"us"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | MASKULINUM},
    {{"ndos"}, Immer, &G::GeneriereGerundivum, GERUNDIVUM | MASKULINUM},
    {{"uros"}, Immer, &G::GenerierePartizipFutur, PARTIZIP | FUTUR1 | AKTIV | MASKULINUM},
    {{"os"}, DeponensOderSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | AKTIV | MASKULINUM},
    {{"os"}, WederDeponensNochSemi, &G::GenerierePartizipPerfekt, PARTIZIP | PERFEKT | PASSIV | MASKULINUM},
    {{"ns"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | MASKULINUM},
    {{"ns"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | FEMININUM},
    {{"ns"}, Immer, &G::GenerierePartizipPraesens, PARTIZIP | PRAESENS | AKTIV | NEUTRUM},
};

// The class tests separate the declensions: "as", "us" and "os" belong to KD_O entries, "es" to
// KD_I entries, while "is" and "ibus" are open to both. "ius" has two readings, the neuter
// comparative and the adverb, so "longius" of a KD_O entry releases these two and then "us", three
// calls. "longioribus" of the same entry passes "ioribus" and "ibus" three times each and "us"
// once, seven calls.
constexpr TZeile AdjektivS[] = {
    {{"issimas", "illimas", "rimas"}, Immer, &G::GeneriereFormen, FEMININUM | SUPERLATIV},
    {{"as"}, KlasseO, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"iores"}, Immer, &G::GeneriereFormen, MASKULINUM | KOMPARATIV},
    {{"iores"}, Immer, &G::GeneriereFormen, FEMININUM | KOMPARATIV},
    {{"es"}, KlasseI, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{"es"}, KlasseI, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"es"}, KlasseI, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{"ioris"}, Immer, &G::GeneriereFormen, MASKULINUM | KOMPARATIV},
    {{"ioris"}, Immer, &G::GeneriereFormen, FEMININUM | KOMPARATIV},
    {{"ioris"}, Immer, &G::GeneriereFormen, NEUTRUM | KOMPARATIV},
    {{"issimis", "illimis", "rimis"}, Immer, &G::GeneriereFormen, MASKULINUM | SUPERLATIV},
    {{"issimis", "illimis", "rimis"}, Immer, &G::GeneriereFormen, FEMININUM | SUPERLATIV},
    {{"issimis", "illimis", "rimis"}, Immer, &G::GeneriereFormen, NEUTRUM | SUPERLATIV},
    {{"is"}, Immer, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{"is"}, Immer, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"is"}, Immer, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{"issimus", "illimus", "rimus"}, Immer, &G::GeneriereFormen, MASKULINUM | SUPERLATIV},
    {{"ioribus"}, Immer, &G::GeneriereFormen, MASKULINUM | KOMPARATIV},
    {{"ioribus"}, Immer, &G::GeneriereFormen, FEMININUM | KOMPARATIV},
    {{"ioribus"}, Immer, &G::GeneriereFormen, NEUTRUM | KOMPARATIV},
    {{"ibus"}, Immer, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{"ibus"}, Immer, &G::GeneriereFormen, FEMININUM | POSITIV},
    {{"ibus"}, Immer, &G::GeneriereFormen, NEUTRUM | POSITIV},
    {{"ius"}, Immer, &G::GeneriereFormen, NEUTRUM | KOMPARATIV},
    {{"ius"}, Immer, &G::GeneriereFormen, ADVERB},
    {{"us"}, KlasseO, &G::GeneriereFormen, MASKULINUM | POSITIV},
    {{"issimos", "rimos"}, Immer, &G::GeneriereFormen, MASKULINUM | SUPERLATIV},
    {{"os"}, KlasseO, &G::GeneriereFormen, MASKULINUM | POSITIV},
};

// Has an ending in every row. "runt" excludes " erunt": "laudati erunt" passes " erunt" (second
// future passive) and "unt", while "laudaverunt" passes "runt" (perfect active) and "unt", two
// calls each. "et" has four rows, because present indicative, future, present subjunctive and
// imperfect subjunctive can all end so. "laudabat" passes "bat" and both "at" rows, three calls.
constexpr TZeile VerbT[] = {
    {{"bat"}, Immer, &G::GeneriereIndikativAktivImperfekt, IMPERFEKT | AKTIV | INDIKATIV},
    {{" erat"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | INDIKATIV},
    {{"erat"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | INDIKATIV, " erat"},
    {{"at"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"at"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"isset"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | KONJUNKTIV},
    {{" esset"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | KONJUNKTIV},
    {{"et"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"et"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{"et"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"et"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, IMPERFEKT | AKTIV | KONJUNKTIV},
    {{"bit"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{" erit"}, Immer, &G::GeneriereIndikativPassivFutur2, FUTUR2 | PASSIV | INDIKATIV},
    {{"erit"}, Immer, &G::GeneriereIndikativAktivFutur2, FUTUR2 | AKTIV | INDIKATIV},
    {{"erit"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, PERFEKT | AKTIV | KONJUNKTIV},
    {{" sit"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, PERFEKT | PASSIV | KONJUNKTIV},
    {{"it"}, Immer, &G::GeneriereIndikativAktivPerfekt, PERFEKT | AKTIV | INDIKATIV},
    {{"it"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"bant"}, Immer, &G::GeneriereIndikativAktivImperfekt, IMPERFEKT | AKTIV | INDIKATIV},
    {{" erant"}, Immer, &G::GeneriereIndikativPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | INDIKATIV},
    {{"erant"}, Immer, &G::GeneriereIndikativAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | INDIKATIV, " erant"},
    {{"ant"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"ant"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"rent"}, Immer, &G::GeneriereKonjunktivAktivImperfekt, IMPERFEKT | AKTIV | KONJUNKTIV},
    {{"issent"}, Immer, &G::GeneriereKonjunktivAktivPlusquamperfekt, PLUSQUAMPERFEKT | AKTIV | KONJUNKTIV},
    {{" essent"}, Immer, &G::GeneriereKonjunktivPassivPlusquamperfekt, PLUSQUAMPERFEKT | PASSIV | KONJUNKTIV},
    {{"ent"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"ent"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{"ent"}, Immer, &G::GeneriereKonjunktivAktivPraesens, PRAESENS | AKTIV | KONJUNKTIV},
    {{"bunt"}, Immer, &G::GeneriereIndikativAktivFutur1, FUTUR1 | AKTIV | INDIKATIV},
    {{" erunt"}, Immer, &G::GeneriereIndikativPassivFutur2, FUTUR2 | PASSIV | INDIKATIV},
    {{"runt"}, Immer, &G::GeneriereIndikativAktivPerfekt, PERFEKT | AKTIV | INDIKATIV, " erunt"},
    {{" sunt"}, Immer, &G::GeneriereIndikativPassivPerfekt, PERFEKT | PASSIV | INDIKATIV},
    {{"unt"}, Immer, &G::GeneriereIndikativAktivPraesens, PRAESENS | AKTIV | INDIKATIV},
    {{"erint"}, Immer, &G::GeneriereIndikativAktivFutur2, FUTUR2 | AKTIV | INDIKATIV},
    {{"erint"}, Immer, &G::GeneriereKonjunktivAktivPerfekt, PERFEKT | AKTIV | KONJUNKTIV},
    {{" sint"}, Immer, &G::GeneriereKonjunktivPassivPerfekt, PERFEKT | PASSIV | KONJUNKTIV},
    {{" est"}, Immer, &G::GeneriereIndikativPassivPerfekt, PERFEKT | PASSIV | INDIKATIV},
};

// The single row has no ending, so the supine is asked for whatever the text is. PruefeEndungU
// relies on this and passes no input on.
constexpr TZeile VerbU[] = {
    {{}, Immer, &G::GeneriereSupinum, SUPINUM},
};

// Ties the two lists of a letter together. The spans own nothing; they view the constexpr arrays
// above, which exist for the whole run.
struct TListen {
    char Buchstabe;
    std::span<const TZeile> Verb;
    // Left empty for a letter without an adjective list; Walke then makes no call, and
    // Endungspruefung writes no table for it.
    std::span<const TZeile> Adjektiv;
};

// Walke takes the first entry with the letter, so a second entry for the same letter would not be
// reached. The order here also fixes the order of the tables that Formtabellen::Endungspruefung
// returns. A letter missing here releases nothing, not even the call for a noun.
constexpr TListen Listen[] = {
    {'a', VerbA, AdjektivA}, {'e', VerbE, AdjektivE}, {'i', VerbI, AdjektivI},
    {'m', VerbM, AdjektivM}, {'o', VerbO, AdjektivO}, {'r', VerbR, AdjektivR},
    {'s', VerbS, AdjektivS}, {'t', VerbT, {}},        {'u', VerbU, {}},
};

// The frame of every letter operation: a noun gets all its cases once, a verb
// its letter's verb list, an adjective its adjective list, any other entry
// nothing. Aufruf receives each call in order.
template <class F> void Walke(char Letzter, const TVokabel& V, const std::string_view* Form, F&& Aufruf) {
    for (const auto& L : Listen) {
        if (L.Buchstabe != Letzter) continue;
        // Stays unset only on paths that return before the loop below.
        std::span<const TZeile> Liste;
        switch (V.GetWortart()) {
        case WA_SUBSTANTIV:
            // The mask 0 sets no field, and neither the ending nor a row is looked at. A noun gets
            // exactly this one call for any letter in Listen.
            Aufruf(&G::GeneriereFormen, 0);
            return;
        case WA_VERB:
            Liste = L.Verb;
            break;
        case WA_ADJEKTIV:
            Liste = L.Adjektiv;
            break;
        // Adverbs also end here; their comparison forms are handled by PruefeAdverbSteigerung.
        default:
            return;
        }
        // The loop does not stop at the first hit. Each row that passes makes its call, so sorting
        // the rows differently would change the order of the calls.
        for (const auto& Z : Liste)
            if (Gilt(Z, V, Form)) Aufruf(Z.Generator, Z.Maske);
        // The letter has been handled, so the search through Listen ends.
        return;
    }
}

// Runs the generators at once, on the given manager and with the entry passed through. It tests
// against the typed form as it stands, so the input must have the lower-case spelling of the
// endings.
void Pruefe(TFormenmanager& M, char Letzter, const TVokabel& V, const std::string& Eingabe) {
    // Walke takes a pointer so that nullptr can mean "no form"; this named view gives it something
    // to point to for the length of the call.
    const std::string_view Form(Eingabe);
    Walke(Letzter, V, &Form, [&](TGenerator Gen, std::int32_t Maske) { (M.*Gen)(V, Maske); });
}

// One stored degree of an adverb entry, when it equals the typed form.
void AdverbGrad(TFormenmanager& M, const TVokabel& V, const std::string& Gespeichert, const std::string& Eingabe,
                std::int32_t FormID, const char* Bezeichnung) {
    // Only the stored word is turned to lower case, so Eingabe has to arrive in lower case
    // already. A stored "Longius" matches "longius", but not a typed "Longius".
    if (Text::Klein(Gespeichert) != Eingabe) return;
    auto F = TLatForm::Create();
    // The result shows the spelling of the entry, not the lower-case text used for the comparison.
    F->Form = Gespeichert;
    F->VokabelID = V.ID;
    // The parameter hides the namespace FormID inside this function, so constants from it could
    // not be named here as FormID::X; the callers pass the finished value.
    F->FormID = FormID;
    F->Bezeichnung = Bezeichnung;
    // Hands the record over to the result list of the manager; F must not be used afterwards. New
    // hits go to the end, behind those already there.
    M.Formen.push_back(std::move(F));
}

} // namespace

// Walks the same lists as Pruefe but only writes down which generator would be called with which
// mask, in call order. No generator runs and no manager is needed, which lets the selection be
// looked at by itself. An unknown letter, or an entry that is not a noun, verb or adjective, gives
// an empty vector.
std::vector<TAufruf> Endungsaufrufe(char Letzter, const TVokabel& Vokabel, std::string_view Eingabe) {
    std::vector<TAufruf> Aufrufe;
    Walke(Letzter, Vokabel, &Eingabe, [&](TGenerator Gen, std::int32_t Maske) { Aufrufe.push_back({Gen, Maske}); });
    return Aufrufe;
}

// Passes nullptr instead of a form, so the ending tests fall away while the conditions on the
// entry still count. An adjective of class KD_O with the letter 'm' gets 19 of the 22 rows of
// AdjektivM, because the three "ium" rows need KD_I. For the same letter and entry, the calls of
// Endungsaufrufe are a subset of these, in the same order.
std::vector<TAufruf> AlleEndungsaufrufe(char Letzter, const TVokabel& Vokabel) {
    std::vector<TAufruf> Aufrufe;
    Walke(Letzter, Vokabel, nullptr, [&](TGenerator Gen, std::int32_t Maske) { Aufrufe.push_back({Gen, Maske}); });
    return Aufrufe;
}

// The method fixes the letter and does not compare it with the end of E. Called with a form that
// ends differently, it would still run the open rows of its list, so the caller has to choose the
// method by the final letter.
void TFormenmanager::PruefeEndungA(const TVokabel& V, const std::string& E) { Pruefe(*this, 'a', V, E); }
void TFormenmanager::PruefeEndungE(const TVokabel& V, const std::string& E) { Pruefe(*this, 'e', V, E); }
void TFormenmanager::PruefeEndungI(const TVokabel& V, const std::string& E) { Pruefe(*this, 'i', V, E); }
void TFormenmanager::PruefeEndungM(const TVokabel& V, const std::string& E) { Pruefe(*this, 'm', V, E); }
void TFormenmanager::PruefeEndungO(const TVokabel& V, const std::string& E) { Pruefe(*this, 'o', V, E); }
void TFormenmanager::PruefeEndungR(const TVokabel& V, const std::string& E) { Pruefe(*this, 'r', V, E); }
void TFormenmanager::PruefeEndungS(const TVokabel& V, const std::string& E) { Pruefe(*this, 's', V, E); }
void TFormenmanager::PruefeEndungT(const TVokabel& V, const std::string& E) { Pruefe(*this, 't', V, E); }
// The input is dropped, which works because the one row of VerbU tests no ending. A row with an
// ending added there would see an empty form, so the input would then have to be passed on.
void TFormenmanager::PruefeEndungU(const TVokabel& V, const std::string&) { Pruefe(*this, 'u', V, {}); }

// Complements the ending lists, which give nothing for an adverb entry. Here no form is generated:
// the two stored degrees, Form1 as comparative and Form2 as superlative, are compared with the
// input as whole words. The two tests are independent, so an entry whose degrees are spelled alike
// adds two records, the comparative first.
void TFormenmanager::PruefeAdverbSteigerung(const TVokabel& V, const std::string& Eingabe) {
    if (V.GetWortart() != WA_ADVERB) return;
    AdverbGrad(*this, V, V.Form1, Eingabe, FormID::KOMPARATIV, "Komparativ des Adverbs");
    AdverbGrad(*this, V, V.Form2, Eingabe, FormID::SUPERLATIV, "Superlativ des Adverbs");
}

// Returns the masks of the lists as plain numbers, one named table per list, such as "Verb a"
// followed by "Adjektiv a". Endings, conditions and generators are not part of the result, so a
// change to those leaves it the same, while adding, removing or moving a row can show.
std::vector<TTabellenwerte> Formtabellen::Endungspruefung() {
    std::vector<TTabellenwerte> Tabellen;
    const auto Masken = [&](const char* Art, char Buchstabe, std::span<const TZeile> Zeilen) {
        // The reference stays valid until Tabellen grows again; the rows are filled in before the
        // next call adds a table, so it is not used beyond that.
        TTabellenwerte& T = Tabellen.emplace_back(TTabellenwerte{std::string(Art) + " " + Buchstabe, {}});
        // Keeps the row order and any repeated mask, so the number of values equals the number of
        // rows.
        for (const auto& Z : Zeilen)
            T.Werte.push_back(Z.Maske);
    };
    for (const auto& L : Listen) {
        Masken("Verb", L.Buchstabe, L.Verb);
        // 't' and 'u' have no adjective list and are left out, which makes nine verb tables and
        // seven adjective tables, sixteen in all.
        if (!L.Adjektiv.empty()) Masken("Adjektiv", L.Buchstabe, L.Adjektiv);
    }
    return Tabellen;
}
