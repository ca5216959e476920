// The form engine: analyses one typed Latin word form into the list of
// recognised forms, each with its entry, form id and German label.
#pragma once

#include "engine/FormID.h"
#include "store/Vokabel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Verbtabellen {
class Staemme;
}

// One recognised or generated form.
class TLatForm {
public:
    std::int32_t VokabelID = 0;
    std::string Form;
    std::int32_t FormID = 0;
    std::string Bezeichnung;
    std::int32_t Variante = 1; // 2: shortened form, or the f./n. variant of a compound form

    static std::unique_ptr<TLatForm> Create();
    static std::unique_ptr<TLatForm> CreateMit(std::int32_t VokabelID, std::int32_t FormID,
                                               const std::string& Bezeichnung);
};

// The data of one node of the result tree.
class TBasicNodeData {
public:
    std::string Text;       // caption: an entry's headword or a referenced headword
    std::int32_t Wert1 = 0; // picture: 0 for a found entry, 10 for a referenced one
    std::int32_t Wert2 = 0; // id of the entry the node stands for
    std::string Text2;      // always empty
    std::string Text3;      // a copy of the caption
};

class TFormenmanager {
public:
    TFormenmanager();
    ~TFormenmanager();
    TFormenmanager(const TFormenmanager&) = delete;
    TFormenmanager& operator=(const TFormenmanager&) = delete;

    std::vector<std::unique_ptr<TLatForm>> Formen;
    std::vector<std::string> VokabelIDs;
    std::vector<std::unique_ptr<TVokabel>> Vokabeln;
    bool SonderformenAnwenden = true;
    // While the stem search runs the ending dispatch of one stem row: the
    // typed form. A generated form whose text, lower-cased, differs from it
    // is not appended, since the search would remove it again at once.
    // Empty at all other times, when every generated form is appended.
    std::string_view Suchform;
    // At the same times: the entry of the stem row and the place for its
    // stems, which the first generator that needs them computes and every
    // later one takes from there.
    const TVokabel* Stammeintrag = nullptr;
    std::optional<Verbtabellen::Staemme>* Stammplatz = nullptr;

    // Whether a generated form with the text Anfang + Rest is appended.
    bool Behalten(std::string_view Anfang, std::string_view Rest = {}) const;

    void Leeren();

    // Labels.
    static std::int32_t FormKategorie(std::int32_t FormID);
    static std::string FormBezeichnung(std::int32_t FormID);

    // Analysis of a typed form.
    void Analysiere(const std::string& Eingabe);
    void SucheUeberStamm(const std::string& Stamm, const std::string& Form);

    // Ending lengths.
    static std::int32_t EndungsLaenge(const std::string& Form);
    static std::int32_t EndungsLaengeA(const std::string& Form);
    static std::int32_t EndungsLaengeE(const std::string& Form);
    static std::int32_t EndungsLaengeI(const std::string& Form);
    static std::int32_t EndungsLaengeM(const std::string& Form);
    static std::int32_t EndungsLaengeO(const std::string& Form);
    static std::int32_t EndungsLaengeR(const std::string& Form);
    static std::int32_t EndungsLaengeS(const std::string& Form);
    static std::int32_t EndungsLaengeT(const std::string& Form);
    static std::int32_t EndungsLaengeU();

    // Ending dispatch by the typed form's last letter.
    void PruefeEndungA(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeEndungE(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeEndungI(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeEndungM(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeEndungO(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeEndungR(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeEndungS(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeEndungT(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeEndungU(const TVokabel& Vokabel, const std::string& Eingabe);
    void PruefeAdverbSteigerung(const TVokabel& Vokabel, const std::string& Eingabe);

    // Form generation by word class and mask.
    void GeneriereFormen(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereVerbformen(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativAktiv(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativPassiv(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivAktiv(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivPassiv(const TVokabel& Vokabel, std::int32_t Maske);

    // Nouns, pronouns, empty case slots.
    void GeneriereSubstantivformen(const TVokabel& Vokabel, std::int32_t Maske);
    void GenerierePronomenformen(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereLeereKasusformen(const TVokabel& Vokabel, std::int32_t Maske);

    // Adjectives and their adverbs.
    void GeneriereAdjektivformen(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereAdjektivPositiv(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereAdjektivKomparativ(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereAdjektivSuperlativ(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereAdverbVonAdjektiv(const TVokabel& Vokabel, std::int32_t Maske);

    // Present system, passive.
    void GeneriereIndikativPassivPraesens(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativPassivImperfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativPassivFutur1(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivPassivPraesens(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivPassivImperfekt(const TVokabel& Vokabel, std::int32_t Maske);

    // Present system, active, and the imperatives.
    void GeneriereIndikativAktivPraesens(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativAktivImperfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativAktivFutur1(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivAktivPraesens(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivAktivImperfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereImperativ(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereImperativ1(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereImperativ2(const TVokabel& Vokabel, std::int32_t Maske);

    // Perfect system, passive (compound forms).
    void GeneriereIndikativPassivPerfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativPassivPlusquamperfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativPassivFutur2(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivPassivPerfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivPassivPlusquamperfekt(const TVokabel& Vokabel, std::int32_t Maske);

    // Perfect system, active.
    void GeneriereIndikativAktivPerfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativAktivPlusquamperfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereIndikativAktivFutur2(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivAktivPerfekt(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereKonjunktivAktivPlusquamperfekt(const TVokabel& Vokabel, std::int32_t Maske);

    // Infinitives, supine, gerund.
    void GeneriereInfinitive(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereSupinum(const TVokabel& Vokabel, std::int32_t Maske);
    void GeneriereGerundium(const TVokabel& Vokabel, std::int32_t Maske);

    // Gerundive and participles.
    void GeneriereGerundivum(const TVokabel& Vokabel, std::int32_t Maske);
    void GenerierePartizipPraesens(const TVokabel& Vokabel, std::int32_t Maske);
    void GenerierePartizipFutur(const TVokabel& Vokabel, std::int32_t Maske);
    void GenerierePartizipPerfekt(const TVokabel& Vokabel, std::int32_t Maske);
};
