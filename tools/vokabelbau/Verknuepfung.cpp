// Step 2 of the builder: ids are given, links and special forms resolved,
// and the rows of the seven tables made.
#include "engine/FormID.h"
#include "store/Daten.h"
#include "tools/vokabelbau/Vokabelbau.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace Vokabelbau {

namespace {

// Meaning ids all have the same number of digits, so that their order as
// text (in which the store takes an entry's meanings of one position) is
// their order as numbers, the order in which the sources first name them.
constexpr std::int32_t ERSTE_BEDEUTUNGS_ID = 100000;
constexpr std::int32_t LETZTE_BEDEUTUNGS_ID = 999999;

std::string Ortstext(const TQuellort& Ort) { return Ort.Datei + ":" + std::to_string(Ort.Zeile); }

// The entries by headword, for cross-references and special forms.
class TStichwortverzeichnis {
public:
    explicit TStichwortverzeichnis(const TVokabelquellen& Q) : Q(Q) {
        for (std::size_t i = 0; i < Q.Eintraege.size(); ++i)
            NachVokabel.emplace(Q.Eintraege[i]->Vokabel, i);
    }

    // The index of the one entry the headword names, or -1 with an error.
    long Finde(const TStichwort& S, TFehlerliste& F) const {
        long Treffer = -1;
        int Anzahl = 0;
        const auto [Von, Bis] = NachVokabel.equal_range(S.Vokabel);
        for (auto It = Von; It != Bis; ++It) {
            if (!S.Wortart.empty() && Q.Eintraege[It->second]->Wortart != S.Wortart) continue;
            if (Anzahl++ == 0) Treffer = static_cast<long>(It->second);
        }
        const std::string Name = "\"" + S.Vokabel + (S.Wortart.empty() ? "" : " [" + S.Wortart + "]") + "\"";
        if (Anzahl == 0) F.Melde(S.Ort, "no entry has the headword " + Name);
        if (Anzahl > 1) {
            F.Melde(S.Ort, "the headword " + Name + " names " + std::to_string(Anzahl) +
                               " entries; add the word-class letter, as in \"" + S.Vokabel + " [s]\"");
        }
        return Anzahl == 1 ? Treffer : -1;
    }

private:
    const TVokabelquellen& Q;
    std::multimap<std::string, std::size_t> NachVokabel;
};

std::int32_t IdVon(std::size_t Index) { return static_cast<std::int32_t>(Index + 1); }

void Eintraege(const TVokabelquellen& Q, TTabelleninhalt& T, TFehlerliste& F) {
    std::map<std::tuple<std::string, std::string, std::array<std::string, 3>>, TQuellort> Gesehen;
    for (std::size_t i = 0; i < Q.Eintraege.size(); ++i) {
        const TQuellEintrag& E = *Q.Eintraege[i];
        const auto [It, Neu] = Gesehen.emplace(std::make_tuple(E.Vokabel, E.Wortart, E.Formen), E.Ort);
        if (!Neu) {
            F.Melde(E.Ort, "duplicate entry \"" + E.Vokabel + "\": same headword, word class and forms as " +
                               Ortstext(It->second));
        }
        T.Vokabel.push_back(
            {IdVon(i), E.Vokabel, E.Formen[0], E.Formen[1], E.Formen[2], E.KonjDekl, E.Wortart, E.Attribute});
    }
}

// The store takes an entry's meanings ordered by position, then by meaning
// id, and reads a group that comes more than one above the highest group so
// far as group 1. True when the ids keep every group as written.
bool GruppenBleiben(const std::vector<TVokBedZeile>& Zeilen) {
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> Reihe;
    Reihe.reserve(Zeilen.size());
    for (const TVokBedZeile& Z : Zeilen)
        Reihe.emplace_back(Z.Position, Z.BedeutungID, Z.Gruppe);
    std::sort(Reihe.begin(), Reihe.end());
    std::int32_t Hoechste = 1;
    for (const auto& [Position, Id, Gruppe] : Reihe) {
        if (Gruppe > Hoechste + 1) return false;
        Hoechste = std::max(Hoechste, Gruppe);
    }
    return true;
}

// Each distinct meaning text gets one row, shared by every entry that names
// it, except where a shared row would make the store read one of the entry's
// groups as group 1: then the entry's meanings beyond group 1 get rows of
// their own, numbered in group order.
class TBedeutungsnummern {
public:
    TBedeutungsnummern(TTabelleninhalt& T, TFehlerliste& F) : T(T), F(F) {}

    void Eintrag(std::int32_t VokabelID, const std::vector<TQuellBedeutung>& Bedeutungen) {
        std::vector<std::size_t> Reihe(Bedeutungen.size());
        for (std::size_t k = 0; k < Reihe.size(); ++k)
            Reihe[k] = k;
        std::stable_sort(Reihe.begin(), Reihe.end(),
                         [&](std::size_t a, std::size_t b) { return Bedeutungen[a].Gruppe < Bedeutungen[b].Gruppe; });
        std::map<std::int32_t, std::int32_t> Positionen;
        std::vector<TVokBedZeile> Zeilen;
        Zeilen.reserve(Bedeutungen.size());
        for (const TQuellBedeutung& B : Bedeutungen) {
            Zeilen.push_back({VokabelID, 0, B.Gruppe, ++Positionen[B.Gruppe], B.Zusatz});
        }
        for (const bool Teilen : {true, false}) {
            Neue.clear();
            for (const std::size_t k : Reihe)
                Zeilen[k].BedeutungID = Nummer(Bedeutungen[k], Teilen || Bedeutungen[k].Gruppe == 1);
            if (GruppenBleiben(Zeilen)) break;
        }
        for (const auto& [Id, Text] : Neue) {
            if (Id > LETZTE_BEDEUTUNGS_ID) {
                F.Melde(Bedeutungen.front().Ort, "more distinct meanings than the builder numbers");
                return;
            }
            Ids.emplace(Text, Id);
            T.Bedeutung.push_back({Id, Text});
        }
        T.VokBed.insert(T.VokBed.end(), Zeilen.begin(), Zeilen.end());
    }

private:
    TTabelleninhalt& T;
    TFehlerliste& F;
    std::map<std::string, std::int32_t> Ids;                // the shared row of each text
    std::vector<std::pair<std::int32_t, std::string>> Neue; // rows the current entry adds

    std::int32_t Nummer(const TQuellBedeutung& B, bool Teilen) {
        if (Teilen) {
            if (const auto It = Ids.find(B.Text); It != Ids.end()) return It->second;
            for (const auto& [Id, Text] : Neue) {
                if (Text == B.Text) return Id;
            }
        }
        const std::int32_t Id = ERSTE_BEDEUTUNGS_ID + static_cast<std::int32_t>(T.Bedeutung.size() + Neue.size());
        Neue.emplace_back(Id, B.Text);
        return Id;
    }
};

void Bedeutungen(const TVokabelquellen& Q, TTabelleninhalt& T, TFehlerliste& F) {
    TBedeutungsnummern N(T, F);
    for (std::size_t i = 0; i < Q.Eintraege.size(); ++i)
        N.Eintrag(IdVon(i), Q.Eintraege[i]->Bedeutungen);
}

void Merkhilfen(const TVokabelquellen& Q, TTabelleninhalt& T) {
    for (std::size_t i = 0; i < Q.Eintraege.size(); ++i) {
        for (const TQuellMerkhilfe& M : Q.Eintraege[i]->Merkhilfen)
            T.Merkhilfe.push_back({IdVon(i), M.Text, M.Sprache});
    }
}

void Verweise(const TVokabelquellen& Q, const TStichwortverzeichnis& V, TTabelleninhalt& T, TFehlerliste& F) {
    std::set<std::pair<std::int32_t, std::int32_t>> Paare;
    for (std::size_t i = 0; i < Q.Eintraege.size(); ++i) {
        for (const TStichwort& S : Q.Eintraege[i]->Verweise) {
            const long Ziel = V.Finde(S, F);
            if (Ziel < 0) continue;
            const std::int32_t A = IdVon(i), B = IdVon(static_cast<std::size_t>(Ziel));
            if (Paare.emplace(std::min(A, B), std::max(A, B)).second) T.VokVok.push_back({A, B});
        }
    }
}

void Staemme(const TVokabelquellen& Q, const TStammfunktion& Funktion, TTabelleninhalt& T) {
    for (std::size_t i = 0; i < Q.Eintraege.size(); ++i) {
        std::vector<std::string> Liste = Q.Eintraege[i]->Staemme;
        if (Funktion) Liste = Funktion(*AlsVokabel(T.Vokabel[i]));
        std::set<std::string> Gesehen;
        for (const std::string& S : Liste) {
            if (!S.empty() && Gesehen.insert(S).second) T.Stamm.push_back({IdVon(i), S});
        }
    }
}

void Sonderformen(const TVokabelquellen& Q, const TStichwortverzeichnis& V, TTabelleninhalt& T, TFehlerliste& F) {
    std::set<std::tuple<long, std::string, std::int32_t>> Gesehen;
    // The entry of each block, looked up (and reported) once.
    std::map<std::pair<std::string, int>, long> Bloecke;
    for (const auto& S : Q.Sonderformen) {
        const auto Block = std::make_pair(S->Eintrag.Ort.Datei, S->Eintrag.Ort.Zeile);
        auto It = Bloecke.find(Block);
        if (It == Bloecke.end()) It = Bloecke.emplace(Block, V.Finde(S->Eintrag, F)).first;
        const long Ziel = It->second;
        if (Ziel < 0) continue;
        const TQuellEintrag& E = *Q.Eintraege[static_cast<std::size_t>(Ziel)];
        const bool HatGenus = (E.Wortart == "s" || E.Wortart == "p") &&
                              FormID::GenusVonBuchstabe(E.Formen[1], FormID::Commune::AlsNeutrum) != 0;
        if (S->NenntGenus && HatGenus) {
            F.Melde(S->Ort, "the form \"" + S->Form + "\" names a gender, but its entry \"" + E.Vokabel +
                                "\" has the gender \"" + E.Formen[1] + "\", which is added to it");
            continue;
        }
        if (!Gesehen.emplace(Ziel, S->Form, S->FormID).second) {
            F.Melde(S->Ort, "the special form \"" + S->Form + "\" with this description is listed twice");
            continue;
        }
        T.Sonderform.push_back({IdVon(static_cast<std::size_t>(Ziel)), S->FormID, S->Form});
    }
}

} // namespace

std::unique_ptr<TVokabel> AlsVokabel(const TVokabelZeile& Z) {
    auto V = std::make_unique<TVokabel>();
    V->ID = Z.ID;
    V->Vokabel = Z.Vokabel;
    V->Form1 = Z.Form1;
    V->Form2 = Z.Form2;
    V->Form3 = Z.Form3;
    V->Attribute = Z.Attribute;
    V->SetWortart(WortartVonBuchstabe(Z.Wortart));
    V->SetKonjDekl(KonjDeklVonBuchstabe(Z.KonjDekl));
    return V;
}

TTabelleninhalt Verknuepfe(const TVokabelquellen& Q, TFehlerliste& F, const TStammfunktion& Funktion) {
    TTabelleninhalt T;
    const TStichwortverzeichnis V(Q);
    Eintraege(Q, T, F);
    Bedeutungen(Q, T, F);
    Merkhilfen(Q, T);
    Verweise(Q, V, T, F);
    Staemme(Q, Funktion, T);
    Sonderformen(Q, V, T, F);
    return T;
}

} // namespace Vokabelbau
