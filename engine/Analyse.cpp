// The analysis of a typed form: stem search with the ending dispatch, special
// forms, headwords, the enclitic "-que" and the removal of repeated results.
#include "engine/Formenmanager.h"
#include "engine/Staemme.h"
#include "engine/Verbtabellen.h"
#include "platform/Kleinschreibung.h"
#include "store/Daten.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace {

TDatenmanager& Daten() {
    if (Datenmanager == nullptr) throw EADSDatabaseError("Datenmanager: the data module has not been created");
    return *Datenmanager;
}

// Text lower-cased (A-Z only) equals the already lower-cased Form.
bool GleichKlein(const std::string& Text, const std::string& Form) {
    if (Text.size() != Form.size()) return false;
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (KleinAZ(Text[i]) != Form[i]) return false;
    return true;
}

void Einschraenken(TAdsTable& T, const std::string& Schluessel) {
    T.SetScopeBegin(Schluessel);
    T.SetScopeEnd(Schluessel);
    T.SetScoped(true);
}

// A FormID plus a gender, computed without signed overflow (the table's
// form_id values are data and may hold anything).
std::int32_t PlusGenus(std::int32_t FormID, std::int32_t Genus) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(FormID) + static_cast<std::uint32_t>(Genus));
}

// The cached entry of this id, or nullptr.
const TVokabel* ImCache(const TFormenmanager& M, const std::string& ID) {
    auto It = std::find(M.VokabelIDs.begin(), M.VokabelIDs.end(), ID);
    if (It == M.VokabelIDs.end()) return nullptr;
    return M.Vokabeln[static_cast<std::size_t>(It - M.VokabelIDs.begin())].get();
}

const TVokabel& InCache(TFormenmanager& M, std::unique_ptr<TVokabel> V) {
    M.VokabelIDs.push_back(std::to_string(V->ID));
    M.Vokabeln.push_back(std::move(V));
    return *M.Vokabeln.back();
}

// The entry of the current row of the entries table, from the cache or newly
// read with its meanings and added to the cache.
const TVokabel& AusAktuellerZeile(TFormenmanager& M, std::int32_t ID) {
    if (const TVokabel* V = ImCache(M, std::to_string(ID))) return *V;
    auto V = Daten().ReadVokabel();
    Daten().LoadBedeutungen(*V);
    return InCache(M, std::move(V));
}

void Anhaengen(TFormenmanager& M, std::int32_t ID, std::int32_t FormID, const std::string& Form) {
    auto F = TLatForm::CreateMit(ID, FormID, TFormenmanager::FormBezeichnung(FormID));
    F->Form = Form;
    M.Formen.push_back(std::move(F));
}

// The special forms stored for S.
void Sonderformen(TFormenmanager& M, const std::string& S) {
    TAdsTable& T = Daten().tblSonderform;
    T.SetIndexName("form");
    Einschraenken(T, S);
    for (T.First(); !T.Eof(); T.Next()) {
        if (!GleichKlein(T.FieldAsString(2), S)) continue;
        const std::int32_t ID = T.FieldAsInteger(0);
        const std::int32_t FID = T.FieldAsInteger(1);
        const TVokabel* V = ImCache(M, std::to_string(ID));
        if (V == nullptr) {
            TAdsTable& Vok = Daten().tblVokabel;
            Vok.SetIndexName("id");
            if (!Vok.FindKey({std::int64_t{ID}})) continue;
            V = &AusAktuellerZeile(M, ID);
        }
        auto F = TLatForm::CreateMit(ID, FID, TFormenmanager::FormBezeichnung(FID));
        F->Form = S;
        const std::int32_t W = V->GetWortart();
        // A noun or pronoun adds its gender; one of both genders counts as neuter here.
        if (W == WA_SUBSTANTIV || W == WA_PRONOMEN)
            F->FormID = PlusGenus(FID, FormID::GenusVonBuchstabe(V->Form2, FormID::Commune::AlsNeutrum));
        M.Formen.push_back(std::move(F));
    }
    T.SetScoped(false);
}

// The entries whose headword is S.
void Stichwoerter(TFormenmanager& M, const std::string& S) {
    TAdsTable& T = Daten().tblVokabel;
    T.SetIndexName("vokabel");
    Einschraenken(T, S);
    for (T.First(); !T.Eof(); T.Next()) {
        if (!GleichKlein(T.FieldAsString(1), S)) continue;
        const std::int32_t ID = T.FieldAsInteger(0);
        const TVokabel& V = AusAktuellerZeile(M, ID);
        std::int32_t FID = 0;
        switch (V.GetWortart()) {
        case WA_VERB:
            FID = FormID::INFINITIV + FormID::PRAESENS + FormID::AKTIV;
            break;
        case WA_SUBSTANTIV:
        case WA_PRONOMEN:
            FID = (V.IsPluraletantum() ? FormID::NOM_PL : FormID::NOM_SG) + FormID::GenusVonBuchstabe(V.Form2);
            break;
        case WA_ADJEKTIV:
            FID = FormID::NOM_SG + FormID::MASKULINUM + FormID::POSITIV;
            break;
        default:
            break;
        }
        Anhaengen(M, ID, FID, S);
        // A neuter noun's nominative is its accusative too.
        if (V.GetWortart() == WA_SUBSTANTIV && V.Form2 == "n")
            Anhaengen(M, ID, (V.IsPluraletantum() ? FormID::AKK_PL : FormID::AKK_SG) + FormID::NEUTRUM, S);
        if (V.GetWortart() == WA_ADJEKTIV && Text::EndetMit(V.Form1, "is") && V.Form2.empty() && V.Form3.empty()) {
            Anhaengen(M, ID, FormID::NOM_SG + FormID::FEMININUM + FormID::POSITIV, S);
            Anhaengen(M, ID, FormID::NOM_SG + FormID::NEUTRUM + FormID::POSITIV, S);
        }
    }
    T.SetScoped(false);
}

// Steps of the analysis for one normalised form: stem search, special forms,
// headwords.
void Kern(TFormenmanager& M, const std::string& S) {
    const auto n = static_cast<std::size_t>(TFormenmanager::EndungsLaenge(S));
    const std::string Stamm = S.substr(0, S.size() > n ? S.size() - n : 0);
    Daten().tblVokabel.SetIndexName("id");
    Daten().tblStamm.SetIndexName("stamm");
    M.SucheUeberStamm(Stamm, S);
    Sonderformen(M, S);
    Stichwoerter(M, S);
}

// Keeps the first of every (entry id, FormID) pair, in order.
void Wiederholungen(TFormenmanager& M) {
    std::unordered_set<std::uint64_t> Gesehen;
    std::erase_if(M.Formen, [&](const std::unique_ptr<TLatForm>& F) {
        const std::uint64_t Schluessel = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(F->VokabelID)) << 32) |
                                         static_cast<std::uint32_t>(F->FormID);
        return !Gesehen.insert(Schluessel).second;
    });
    M.Formen.shrink_to_fit();
}

// Sets SonderformenAnwenden false, the form the generated forms must match
// and the entry whose stems the generators share for its lifetime;
// afterwards SonderformenAnwenden is true again and every generated form is
// kept.
class TOhneSonderformen {
public:
    TOhneSonderformen(TFormenmanager& M, const TVokabel& V, const std::string& Form) : M(M) {
        M.SonderformenAnwenden = false;
        M.Suchform = Form;
        M.Stammeintrag = &V;
        M.Stammplatz = &Staemme;
    }
    ~TOhneSonderformen() {
        M.SonderformenAnwenden = true;
        M.Suchform = {};
        M.Stammeintrag = nullptr;
        M.Stammplatz = nullptr;
    }
    TOhneSonderformen(const TOhneSonderformen&) = delete;
    TOhneSonderformen& operator=(const TOhneSonderformen&) = delete;

private:
    TFormenmanager& M;
    std::optional<Verbtabellen::Staemme> Staemme;
};

} // namespace

void TFormenmanager::Analysiere(const std::string& Eingabe) {
    const std::string S = NormalisierteForm(Eingabe);
    if (S.empty()) return;

    // A form ending in the enclitic is analysed again without it, and then
    // "-que" itself, once for every enclitic cut off; the analyses of the
    // shorter forms come after that of the whole form, and every "-que"
    // after all of them.
    std::size_t Enklitika = 0;
    std::string T = S;
    for (;;) {
        Kern(*this, T);
        if (T.size() <= 4 || !Text::EndetMit(T, "que")) break;
        T.resize(T.size() - 3);
        ++Enklitika;
    }
    for (std::size_t i = 0; i < Enklitika; ++i)
        Kern(*this, "-que");
    if (Enklitika > 0)
        for (const auto& F : Formen)
            F->Form = S;
    Wiederholungen(*this);
}

void TFormenmanager::SucheUeberStamm(const std::string& Stamm, const std::string& Form) {
    if (Form.size() <= 2 || Stamm.size() <= 1) return;
    const char L = Form.back();
    TAdsTable& Staemme = Daten().tblStamm;
    TAdsTable& Vok = Daten().tblVokabel;
    Staemme.SetIndexName("stamm");
    Einschraenken(Staemme, Stamm);
    for (Staemme.First(); !Staemme.Eof(); Staemme.Next()) {
        const std::int32_t ID = Staemme.FieldAsInteger(0);
        if (!Vok.FindKey({std::int64_t{ID}})) continue;
        const std::string F1 = Vok.FieldAsString(2);
        if (F1.size() >= Form.size() + 2 && !Text::EndetMit(F1, "arum") && !Text::EndetMit(F1, "orum")) continue;

        const std::string IDText = std::to_string(ID);
        const TVokabel* Gecacht = ImCache(*this, IDText);
        std::unique_ptr<TVokabel> Neu;
        if (Gecacht == nullptr) Neu = Daten().ReadVokabel();
        const TVokabel& V = Gecacht != nullptr ? *Gecacht : *Neu;

        const std::size_t N = Formen.size();
        {
            TOhneSonderformen Ohne(*this, V, Form);
            switch (L) {
            case 'a':
                PruefeEndungA(V, Form);
                break;
            case 'e':
                PruefeEndungE(V, Form);
                break;
            case 'i':
                PruefeEndungI(V, Form);
                break;
            case 'm':
                PruefeEndungM(V, Form);
                break;
            case 'o':
                PruefeEndungO(V, Form);
                break;
            case 'r':
                PruefeEndungR(V, Form);
                break;
            case 's':
                PruefeEndungS(V, Form);
                break;
            case 't':
                PruefeEndungT(V, Form);
                break;
            case 'u':
                PruefeEndungU(V, Form);
                break;
            default:
                break;
            }
            if (V.GetWortart() == WA_ADVERB) PruefeAdverbSteigerung(V, Form);
        }

        const auto Rest =
            std::remove_if(Formen.begin() + static_cast<std::ptrdiff_t>(N), Formen.end(),
                           [&](const std::unique_ptr<TLatForm>& F) { return !GleichKlein(F->Form, Form); });
        Formen.erase(Rest, Formen.end());
        assert(std::all_of(Formen.begin() + static_cast<std::ptrdiff_t>(N), Formen.end(),
                           [&](const std::unique_ptr<TLatForm>& F) { return GleichKlein(F->Form, Form); }));

        if (Neu != nullptr && Formen.size() > N) {
            Daten().LoadBedeutungen(*Neu);
            InCache(*this, std::move(Neu));
        }
    }
}
