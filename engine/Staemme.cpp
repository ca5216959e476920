#include "engine/Staemme.h"

#include "engine/Endungspruefung.h"

#include <algorithm>
#include <set>

std::string NormalisierteForm(const std::string& Eingabe) {
    std::string S = Text::Klein(Eingabe);
    std::replace(S.begin(), S.end(), '\'', '"');
    return S;
}

std::string Suchstamm(const std::string& Form) {
    const auto n = static_cast<std::size_t>(TFormenmanager::EndungsLaenge(Form));
    if (Form.size() <= 2 || Form.size() <= n + 1) return {};
    return Form.substr(0, Form.size() - n);
}

std::vector<std::unique_ptr<TLatForm>> GenerierteFormen(const TVokabel& Vokabel) {
    // Every distinct call of every letter operation, whatever the ending.
    std::vector<TAufruf> Aufrufe;
    for (char L : std::string("aeimorstu"))
        for (const auto& A : AlleEndungsaufrufe(L, Vokabel))
            if (std::find(Aufrufe.begin(), Aufrufe.end(), A) == Aufrufe.end()) Aufrufe.push_back(A);

    TFormenmanager M;
    M.SonderformenAnwenden = false;
    for (const auto& A : Aufrufe)
        (M.*A.Generator)(Vokabel, A.Maske);
    return std::move(M.Formen);
}

std::vector<std::string> BerechneStaemme(const TVokabel& Vokabel) {
    std::vector<std::string> Texte;
    for (const auto& F : GenerierteFormen(Vokabel))
        Texte.push_back(F->Form);
    if (Vokabel.GetWortart() == WA_ADVERB) {
        Texte.push_back(Vokabel.Form1);
        Texte.push_back(Vokabel.Form2);
    }

    std::vector<std::string> Staemme;
    std::set<std::string> Gesehen;
    for (const auto& T : Texte) {
        std::string Stamm = Suchstamm(NormalisierteForm(T));
        if (!Stamm.empty() && Gesehen.insert(Stamm).second) Staemme.push_back(std::move(Stamm));
    }
    return Staemme;
}
