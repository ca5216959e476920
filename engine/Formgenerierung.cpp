// Form generation by word class and mask: the layer above the paradigm
// generators. It builds no form itself; it picks the generator and passes the
// entry and the mask on unchanged.
#include "engine/Endungspruefung.h"
#include "engine/Formenmanager.h"
#include "store/Daten.h"

namespace {

using G = TFormenmanager;
constexpr std::int32_t BELIEBIG = -1; // a field value that every mask matches

// Ties a word class to the member function that generates its forms, so a further class needs a
// row here and no new branch.
struct TWortartZeile {
    std::int32_t Wortart;
    TGenerator Generator;
};

// Adverbs go to the generator of the empty case slots. A word class without a row gets no
// generated forms.
constexpr TWortartZeile NachWortart[] = {
    {WA_VERB, &G::GeneriereVerbformen},         {WA_SUBSTANTIV, &G::GeneriereSubstantivformen},
    {WA_ADVERB, &G::GeneriereLeereKasusformen}, {WA_ADJEKTIV, &G::GeneriereAdjektivformen},
    {WA_PRONOMEN, &G::GenerierePronomenformen},
};

// Finite verb forms by Modus and GenusVerbi.
struct TFinitZeile {
    std::int32_t Modus;
    std::int32_t GenusVerbi;
    TGenerator Generator;
};

// The imperative row takes either voice, so the voice bits of the mask play no part in choosing
// GeneriereImperativ.
constexpr TFinitZeile Finit[] = {
    {FormID::INDIKATIV, FormID::AKTIV, &G::GeneriereIndikativAktiv},
    {FormID::INDIKATIV, FormID::PASSIV, &G::GeneriereIndikativPassiv},
    {FormID::KONJUNKTIV, FormID::AKTIV, &G::GeneriereKonjunktivAktiv},
    {FormID::KONJUNKTIV, FormID::PASSIV, &G::GeneriereKonjunktivPassiv},
    {FormID::IMPERATIV, BELIEBIG, &G::GeneriereImperativ},
};

// Verbal nouns by Verbalnomen (and Tempus for the participles).
struct TVerbalnomenZeile {
    std::int32_t Verbalnomen;
    std::int32_t Tempus;
    TGenerator Generator;
};

// Participles are the one kind chosen by tense as well: a participle mask whose tense is not
// present, FUTUR1 or perfect fits no row and yields nothing.
constexpr TVerbalnomenZeile Verbalnomen[] = {
    {FormID::INFINITIV, BELIEBIG, &G::GeneriereInfinitive},
    {FormID::SUPINUM, BELIEBIG, &G::GeneriereSupinum},
    {FormID::GERUNDIUM, BELIEBIG, &G::GeneriereGerundium},
    {FormID::GERUNDIVUM, BELIEBIG, &G::GeneriereGerundivum},
    {FormID::PARTIZIP, FormID::PRAESENS, &G::GenerierePartizipPraesens},
    {FormID::PARTIZIP, FormID::FUTUR1, &G::GenerierePartizipFutur},
    {FormID::PARTIZIP, FormID::PERFEKT, &G::GenerierePartizipPerfekt},
};

// One finite generator per Tempus; nullptr: that tense has no such forms.
struct TTempusZeile {
    std::int32_t Tempus;
    // The four columns share one type, so a caller can name the wanted one by a pointer to member.
    TGenerator IndikativAktiv;
    TGenerator IndikativPassiv;
    TGenerator KonjunktivAktiv;
    TGenerator KonjunktivPassiv;
};

constexpr TTempusZeile NachTempus[] = {
    {FormID::PRAESENS, &G::GeneriereIndikativAktivPraesens, &G::GeneriereIndikativPassivPraesens,
     &G::GeneriereKonjunktivAktivPraesens, &G::GeneriereKonjunktivPassivPraesens},
    {FormID::IMPERFEKT, &G::GeneriereIndikativAktivImperfekt, &G::GeneriereIndikativPassivImperfekt,
     &G::GeneriereKonjunktivAktivImperfekt, &G::GeneriereKonjunktivPassivImperfekt},
    {FormID::FUTUR1, &G::GeneriereIndikativAktivFutur1, &G::GeneriereIndikativPassivFutur1, nullptr, nullptr},
    {FormID::PERFEKT, &G::GeneriereIndikativAktivPerfekt, &G::GeneriereIndikativPassivPerfekt,
     &G::GeneriereKonjunktivAktivPerfekt, &G::GeneriereKonjunktivPassivPerfekt},
    {FormID::PLUSQUAMPERFEKT, &G::GeneriereIndikativAktivPlusquamperfekt, &G::GeneriereIndikativPassivPlusquamperfekt,
     &G::GeneriereKonjunktivAktivPlusquamperfekt, &G::GeneriereKonjunktivPassivPlusquamperfekt},
    {FormID::FUTUR2, &G::GeneriereIndikativAktivFutur2, &G::GeneriereIndikativPassivFutur2, nullptr, nullptr},
};

// Only the table side may be BELIEBIG; a value taken from the mask is compared as it is.
bool Passt(std::int32_t Soll, std::int32_t Ist) { return Soll == BELIEBIG || Soll == Ist; }

// Calls the generator of the mask's Tempus in the column Spalte.
void NachTempusRufen(TFormenmanager& M, TGenerator TTempusZeile::*Spalte, const TVokabel& V, std::int32_t Maske) {
    // The tense bits stay in place, unshifted, because the rows hold the FormID constants in that
    // same position.
    const std::int32_t T = Maske & FormID::M_TEMPUS;
    for (const auto& Z : NachTempus)
        if (Z.Tempus == T) {
            // The subjunctive with FUTUR1 finds its row but a nullptr in the column, so the call
            // ends without a form. Calling through the empty pointer would be undefined.
            if (Z.*Spalte) (M.*(Z.*Spalte))(V, Maske);
            return;
        }
}

// Replaces the text of every result that has a stored special form.
void SonderformenErsetzen(TFormenmanager& M) {
    // Without a data manager the results keep their generated text.
    if (Datenmanager == nullptr) return;
    TAdsTable& T = Datenmanager->tblSonderform;
    T.First();
    // An empty table spares the index change and one lookup per result.
    if (T.Eof()) return;
    // The key values below must follow the field order of this index: form id first, then entry
    // id. T refers to the data manager's own table, so the index stays set after the return.
    T.SetIndexName("form_id;vokabel_id");
    // Runs over everything in Formen, including results that earlier calls have left there. Only
    // the text changes; FormID, label and Variante stay.
    for (const auto& F : M.Formen)
        if (T.FindKey({std::int64_t{F->FormID}, std::int64_t{F->VokabelID}})) F->Form = T.FieldByNameAsString("form");
}

} // namespace

void TFormenmanager::GeneriereFormen(const TVokabel& Vokabel, std::int32_t Maske) {
    for (const auto& Z : NachWortart)
        if (Z.Wortart == Vokabel.GetWortart()) (this->*Z.Generator)(Vokabel, Maske);
    // Comes after the generators because it works on finished results. Behalten has by then judged
    // the generated text, not the stored special form.
    if (SonderformenAnwenden) SonderformenErsetzen(*this);
}

// The two tables are searched independently, finite forms first, and each calls at most one
// generator. PARTIZIP with PERFEKT, for example, passes over the present and FUTUR1 rows and stops
// at GenerierePartizipPerfekt.
void TFormenmanager::GeneriereVerbformen(const TVokabel& Vokabel, std::int32_t Maske) {
    const std::int32_t Modus = Maske & FormID::M_MODUS;
    const std::int32_t GenusVerbi = Maske & FormID::M_GENUSVERBI;
    const std::int32_t Nomen = Maske & FormID::M_VERBALNOMEN;
    const std::int32_t Tempus = Maske & FormID::M_TEMPUS;
    for (const auto& Z : Finit)
        if (Z.Modus == Modus && Passt(Z.GenusVerbi, GenusVerbi)) {
            (this->*Z.Generator)(Vokabel, Maske);
            break;
        }
    for (const auto& Z : Verbalnomen)
        if (Z.Verbalnomen == Nomen && Passt(Z.Tempus, Tempus)) {
            (this->*Z.Generator)(Vokabel, Maske);
            break;
        }
}

// Supplies only the column; the tense is read from the mask in NachTempusRufen.
void TFormenmanager::GeneriereIndikativAktiv(const TVokabel& Vokabel, std::int32_t Maske) {
    NachTempusRufen(*this, &TTempusZeile::IndikativAktiv, Vokabel, Maske);
}

void TFormenmanager::GeneriereKonjunktivAktiv(const TVokabel& Vokabel, std::int32_t Maske) {
    NachTempusRufen(*this, &TTempusZeile::KonjunktivAktiv, Vokabel, Maske);
}

void TFormenmanager::GeneriereIndikativPassiv(const TVokabel& Vokabel, std::int32_t Maske) {
    // Deponents and verbs marked as lacking a passive get no finite passive forms, whatever the
    // tense. Verbal nouns do not come through here; GeneriereInfinitive asks the entry itself.
    if (Vokabel.IsDeponens() || Vokabel.IsOhnePassiv()) return;
    NachTempusRufen(*this, &TTempusZeile::IndikativPassiv, Vokabel, Maske);
}

void TFormenmanager::GeneriereKonjunktivPassiv(const TVokabel& Vokabel, std::int32_t Maske) {
    // The same condition as in the indicative, so that both moods leave out the passive for the
    // same verbs.
    if (Vokabel.IsDeponens() || Vokabel.IsOhnePassiv()) return;
    NachTempusRufen(*this, &TTempusZeile::KonjunktivPassiv, Vokabel, Maske);
}
