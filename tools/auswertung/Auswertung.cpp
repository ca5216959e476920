// Measures the analysis on a token file (columns: form, lemma, UD part of
// speech, UD features, ...; one header line), for every token that is not
// punctuation, a number or a proper name:
//   - the share of tokens with any result,
//   - the share whose gold lemma is among the entries found,
//   - the share where moreover one result of such an entry agrees with the
//     UD features,
// and the commonest misses by part of speech and lemma. Proper names are
// measured apart: the share with any result and the share whose gold lemma
// is among the entries found. With --liste DATEI
// every miss is written there, one line each: kind, form, lemma, part of
// speech, features and the headwords that were found.
//
//   auswertung PROGRAMMORDNER TOKENDATEI [--fehler N] [--liste DATEI]
//
// Lemmas are compared after normalisation (lower case, j -> i, v -> u,
// hyphens and homonym digits dropped; a bracketed part gives two variants): a
// verb by its form 1 (or its headword; an impersonal verb also by its third
// person), every other entry by its headword. A few headwords name the same
// word as the treebank's lemma under another dictionary convention
// (LEMMAKONVENTION below). The treebank lemmatises an
// adverb built from an adjective as a word of its own (tenuiter, laute): a
// positive adverb form found under its adjective counts for the lemma that
// is the form itself.
//
// The FormID fields against the UD features (Stimmt); a feature UD leaves out
// is not compared, nor are voice, gender and degree where the FormID has none:
//   VerbForm  Fin -> Verbalnomen 0 and a mood; Part 1, Inf 2, Gdv 3, Ger 4, Sup 5
//   Mood      Ind -> Modus 1, Sub 2, Imp 3
//   Person+Number (finite forms) -> PersonNumerus 1..3 Sing, 4..6 Plur
//   Tense(+Aspect)  Pres 1, Past+Imp 2, Past(+Perf) 4, Fut 3, Fut+Perf 6, Pqp 5;
//             imperatives: Pres -> Imperativ I (Tempus 1), Fut -> II (Tempus 2)
//   Voice     Act 1, Pass 2; a deponent's forms are active in the program and
//             passive in UD, so Pass also takes 1 there (semi-deponents either)
//   Case+Number  Nom (and Voc, the program has no vocative) 1, Gen 2, Dat 3,
//             Acc 4, Abl 5; Plur adds 5. A supine's case is its PersonNumerus:
//             Acc -> 2 (Supinum II, -um), Abl -> 1 (Supinum I, -u)
//   Gender    Masc 1, Fem 2, Neut 3 (UD may list several: "Fem,Masc")
//   Degree    Pos -> Steigerung 1, Cmp 2, Sup 3
#include "engine/Formenmanager.h"
#include "platform/Kleinschreibung.h"
#include "store/Programmordner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Lemma normalisation: lower case, j -> i, v -> u, homonym digits, hyphens and
// brackets dropped. A bracketed part gives two variants: with and without it.
std::set<std::string> Normalformen(const std::string& Lemma) {
    std::string Mit, Ohne;
    bool InKlammer = false;
    for (char c : Lemma) {
        c = KleinAZ(c);
        if (c == 'j') c = 'i';
        if (c == 'v') c = 'u';
        if (c == '(') {
            InKlammer = true;
            continue;
        }
        if (c == ')') {
            InKlammer = false;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) continue;
        Mit += c;
        if (!InKlammer) Ohne += c;
    }
    return {Mit, Ohne};
}

std::string Norm(const std::string& S) { return *Normalformen(S).begin(); }

// Treebank lemma -> the program's headword for the same word (normalised).
const std::map<std::string, std::string> LEMMAKONVENTION = {
    {"se", "sui"},             // reflexive pronoun: sui, sibi, se
    {"ab", "a"},               // a, ab, abs: one preposition
    {"atque", "ac"},           // ac is atque before consonants
    {"ex", "e"},               // e, ex: one preposition
    {"plerusque", "plerique"}, // the program's headword is the plural
};

bool IstLemma(const std::set<std::string>& Gold, const std::string& Name) {
    if (Gold.count(Name)) return true;
    for (const std::string& G : Gold) {
        const auto I = LEMMAKONVENTION.find(G);
        if (I != LEMMAKONVENTION.end() && I->second == Name) return true;
    }
    return false;
}

std::map<std::string, std::string> Merkmale(const std::string& Feld) {
    std::map<std::string, std::string> M;
    if (Feld == "_") return M;
    for (const std::string_view Paar : Text::Teile(Feld, '|')) {
        const auto Gleich = Paar.find('=');
        if (Gleich != std::string_view::npos)
            M[std::string(Paar.substr(0, Gleich))] = std::string(Paar.substr(Gleich + 1));
    }
    return M;
}

bool Hat(const std::string& Liste, const char* Wert) {
    for (const std::string_view W : Text::Teile(Liste, ','))
        if (W == Wert) return true;
    return false;
}

// Does the FormID agree with the UD features? Only features that both can
// express are compared.
bool Stimmt(std::int32_t F, const std::map<std::string, std::string>& M, const TVokabel& V) {
    auto Wert = [&M](const char* K) {
        const auto I = M.find(K);
        return I == M.end() ? std::string() : I->second;
    };
    const std::string VerbForm = Wert("VerbForm");
    const std::int32_t VN = FormID::GetVerbalnomen(F);
    static const std::map<std::string, std::int32_t> VERBALNOMEN = {
        {"Part", 1}, {"Inf", 2}, {"Gdv", 3}, {"Ger", 4}, {"Sup", 5}};
    if (VerbForm == "Fin") {
        if (VN != 0 || FormID::GetModus(F) == 0) return false;
    } else if (!VerbForm.empty()) {
        const auto I = VERBALNOMEN.find(VerbForm);
        if (I == VERBALNOMEN.end() || I->second != VN) return false;
    }
    const std::string Mood = Wert("Mood");
    if (!Mood.empty()) {
        const std::int32_t Soll = Mood == "Ind" ? 1 : Mood == "Sub" ? 2 : Mood == "Imp" ? 3 : -1;
        if (FormID::GetModus(F) != Soll) return false;
    }
    const std::string Person = Wert("Person"), Number = Wert("Number");
    if (!Person.empty() && VerbForm == "Fin") {
        const std::int32_t Soll = (Person[0] - '0') + (Number == "Plur" ? 3 : 0);
        if (FormID::GetPersonNumerus(F) != Soll) return false;
    }
    const std::string Tense = Wert("Tense"), Aspect = Wert("Aspect");
    if (!Tense.empty() && Mood == "Imp") {
        if (FormID::GetTempus(F) != (Tense == "Fut" ? 2 : 1)) return false;
    } else if (!Tense.empty()) {
        std::int32_t Soll = 0;
        if (Tense == "Pres")
            Soll = 1;
        else if (Tense == "Past")
            Soll = Aspect == "Imp" ? 2 : 4;
        else if (Tense == "Fut")
            Soll = Aspect == "Perf" ? 6 : 3;
        else if (Tense == "Pqp")
            Soll = 5;
        if (FormID::GetTempus(F) != Soll) return false;
    }
    const std::string Voice = Wert("Voice");
    if (!Voice.empty() && FormID::GetGenusVerbi(F) != 0) {
        // Deponents: UD marks their forms passive, the program active.
        const std::int32_t GV = FormID::GetGenusVerbi(F);
        const bool Deponens = V.IsDeponens() || V.IsSemideponens();
        const bool Passt =
            Voice == "Act" ? GV == 1 || (V.IsSemideponens() && GV == 2) : GV == 2 || (Deponens && GV == 1);
        if (!Passt) return false;
    }
    const std::string Case = Wert("Case");
    if (VerbForm == "Sup") {
        // The program's Supinum I is the form in -u, Supinum II the one in -um.
        if (!Case.empty() && FormID::GetPersonNumerus(F) != (Case == "Acc" ? 2 : 1)) return false;
    } else if (!Case.empty()) {
        static const std::map<std::string, std::int32_t> KASUS = {{"Nom", 1}, {"Voc", 1}, {"Gen", 2},
                                                                  {"Dat", 3}, {"Acc", 4}, {"Abl", 5}};
        const auto I = KASUS.find(Case);
        if (I == KASUS.end()) return false;
        const std::int32_t Soll = I->second + (Number == "Plur" ? 5 : 0);
        if (FormID::GetKasusNumerus(F) != Soll) return false;
    }
    const std::string Gender = Wert("Gender");
    if (!Gender.empty() && FormID::GetGenus(F) != 0) {
        static const char* GENERA[] = {"", "Masc", "Fem", "Neut"};
        if (!Hat(Gender, GENERA[FormID::GetGenus(F)])) return false;
    }
    const std::string Degree = Wert("Degree");
    const std::int32_t Grad = FormID::GetSteigerung(F);
    if (!Degree.empty() && Grad != 0) {
        const std::int32_t Soll = Degree == "Cmp" ? 2 : Degree == "Sup" ? 3 : 1;
        if (Grad != Soll && !(Soll == 1 && Grad == 0)) return false;
    }
    return true;
}

enum class TZaehlung { Nicht, Wort, Eigenname };

TZaehlung Zaehlung(const std::vector<std::string>& T) {
    static const std::set<std::string> OHNE_LEMMA = {"calendar", "expression", "monetary", "greek.expression"};
    if (T.size() < 4 || OHNE_LEMMA.count(T[1]) != 0) return TZaehlung::Nicht;
    if (T[2] == "PROPN") return TZaehlung::Eigenname;
    if (T[2] == "PUNCT" || T[2] == "NUM" || T[2] == "SYM") return TZaehlung::Nicht;
    return TZaehlung::Wort;
}

// Whether the gold lemma names the entry: a verb by its form 1 or its
// headword, an impersonal verb (form 1 empty, headword in -ere) also by its
// third person (oportere: oportet), every other entry by its headword.
bool NenntEintrag(const std::set<std::string>& Gold, const TVokabel& V) {
    if (IstLemma(Gold, Norm(V.Vokabel))) return true;
    if (V.GetWortart() != WA_VERB) return false;
    if (!V.Form1.empty()) return IstLemma(Gold, Norm(V.Form1));
    return Text::EndetMit(V.Vokabel, "ere") && IstLemma(Gold, Norm(V.Vokabel.substr(0, V.Vokabel.size() - 3) + "et"));
}

// Whether the gold lemma is among the entries of the engine's results.
bool LemmaUnterErgebnissen(const TFormenmanager& Engine, const std::string& Lemma) {
    const auto Gold = Normalformen(Lemma);
    for (const auto& F : Engine.Formen) {
        const auto& IDs = Engine.VokabelIDs;
        const auto I = std::find(IDs.begin(), IDs.end(), std::to_string(F->VokabelID));
        if (I == IDs.end()) continue;
        const TVokabel& V = *Engine.Vokabeln[static_cast<std::size_t>(I - IDs.begin())];
        if (NenntEintrag(Gold, V)) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: auswertung PROGRAMMORDNER TOKENDATEI [--fehler N] [--liste DATEI]\n");
        return 2;
    }
    std::string Ordner = argv[1];
    if (Ordner.back() != '/') Ordner += '/';
    int Fehlerzahl = 40;
    std::string Listendatei;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string Option = argv[i];
        if (Option == "--fehler")
            Fehlerzahl = std::atoi(argv[i + 1]);
        else if (Option == "--liste")
            Listendatei = argv[i + 1];
        else {
            std::fprintf(stderr, "auswertung: unbekannte Option %s\n", argv[i]);
            return 2;
        }
    }

    try {
        const TOffenerProgrammordner Programm = OeffneProgrammordner(Ordner);

        std::ifstream Datei(argv[2]);
        if (!Datei) throw std::runtime_error(std::string("Die Datei ") + argv[2] + " fehlt.");
        std::string Zeile;
        std::getline(Datei, Zeile); // header
        long Tokens = 0, MitErgebnis = 0, MitLemma = 0, MitForm = 0;
        long Namen = 0, NamenMitErgebnis = 0, NamenMitLemma = 0;
        std::map<std::string, long> FehltNachArt;
        std::map<std::string, long> FehltLemma, FalschesLemma;
        std::ofstream Fehlerliste;
        if (!Listendatei.empty()) {
            Fehlerliste.open(Listendatei);
            if (!Fehlerliste) throw std::runtime_error("Die Datei " + Listendatei + " kann nicht geschrieben werden.");
        }
        TFormenmanager Engine;
        while (std::getline(Datei, Zeile)) {
            const std::vector<std::string_view> Spalten = Text::Teile(Zeile, '\t');
            const std::vector<std::string> T(Spalten.begin(), Spalten.end());
            const TZaehlung Art = Zaehlung(T);
            if (Art == TZaehlung::Nicht) continue;
            Engine.Leeren();
            Engine.Analysiere(T[0]);
            if (Art == TZaehlung::Eigenname) {
                ++Namen;
                if (!Engine.Formen.empty()) ++NamenMitErgebnis;
                if (LemmaUnterErgebnissen(Engine, T[1])) ++NamenMitLemma;
                continue;
            }
            ++Tokens;
            if (Engine.Formen.empty()) {
                ++FehltNachArt[T[2] + " ohne Ergebnis"];
                ++FehltLemma[T[2] + "\t" + T[1]];
                if (Fehlerliste)
                    Fehlerliste << "ohne\t" << T[0] << '\t' << T[1] << '\t' << T[2] << '\t' << T[3] << "\t\n";
                continue;
            }
            ++MitErgebnis;
            const auto Gold = Normalformen(T[1]);
            const auto Feats = Merkmale(T[3]);
            bool LemmaGefunden = false, FormGefunden = false;
            std::set<std::string> Gefunden;
            for (const auto& F : Engine.Formen) {
                const auto& IDs = Engine.VokabelIDs;
                const auto I = std::find(IDs.begin(), IDs.end(), std::to_string(F->VokabelID));
                if (I == IDs.end()) continue;
                const TVokabel& V = *Engine.Vokabeln[static_cast<std::size_t>(I - IDs.begin())];
                Gefunden.insert(V.Vokabel);
                const bool Adverbform =
                    FormID::IstAdverb(F->FormID) && FormID::GetSteigerung(F->FormID) <= 1 && Gold.count(Norm(T[0]));
                if (!Adverbform && !NenntEintrag(Gold, V)) continue;
                LemmaGefunden = true;
                if (Stimmt(F->FormID, Feats, V)) FormGefunden = true;
            }
            if (LemmaGefunden)
                ++MitLemma;
            else {
                ++FehltNachArt[T[2] + " anderes Lemma"];
                ++FalschesLemma[T[2] + "\t" + T[1]];
            }
            if (FormGefunden) ++MitForm;
            if (Fehlerliste && !FormGefunden) {
                Fehlerliste << (LemmaGefunden ? "form" : "lemma") << '\t' << T[0] << '\t' << T[1] << '\t' << T[2]
                            << '\t' << T[3] << '\t';
                for (const std::string& G : Gefunden)
                    Fehlerliste << G << ' ';
                Fehlerliste << '\n';
            }
        }

        auto Anteil = [Tokens](long n) {
            return Tokens ? 100.0 * static_cast<double>(n) / static_cast<double>(Tokens) : 0.0;
        };
        std::printf("Tokens (ohne Satzzeichen, Zahlen, Eigennamen): %ld\n", Tokens);
        std::printf("mit Ergebnis:                 %6.2f %%\n", Anteil(MitErgebnis));
        std::printf("Lemma unter den Ergebnissen:  %6.2f %%\n", Anteil(MitLemma));
        std::printf("Lemma und Form stimmen:       %6.2f %%\n", Anteil(MitForm));
        auto NamenAnteil = [Namen](long n) {
            return Namen ? 100.0 * static_cast<double>(n) / static_cast<double>(Namen) : 0.0;
        };
        std::printf("\nEigennamen: %ld\n", Namen);
        std::printf("mit Ergebnis:                 %6.2f %%\n", NamenAnteil(NamenMitErgebnis));
        std::printf("Lemma unter den Ergebnissen:  %6.2f %%\n", NamenAnteil(NamenMitLemma));
        std::printf("\nFehlschläge nach Wortart:\n");
        std::vector<std::pair<long, std::string>> Liste;
        Liste.reserve(FehltNachArt.size());
        for (const auto& [K, n] : FehltNachArt)
            Liste.push_back({n, K});
        std::sort(Liste.rbegin(), Liste.rend());
        for (const auto& [n, K] : Liste)
            std::printf("%6ld  %s\n", n, K.c_str());
        for (const auto* Tabelle : {&FehltLemma, &FalschesLemma}) {
            std::printf(Tabelle == &FehltLemma ? "\nHäufigste Lemmata ohne Ergebnis:\n"
                                               : "\nHäufigste Lemmata, gefunden nur unter anderem Lemma:\n");
            std::vector<std::pair<long, std::string>> L;
            for (const auto& [K, n] : *Tabelle)
                L.push_back({n, K});
            std::sort(L.rbegin(), L.rend());
            for (int i = 0; i < Fehlerzahl && i < static_cast<int>(L.size()); ++i)
                std::printf("%6ld  %s\n", L[static_cast<std::size_t>(i)].first,
                            L[static_cast<std::size_t>(i)].second.c_str());
        }
    } catch (const std::exception& Fehler) {
        std::fprintf(stderr, "auswertung: %s\n", Fehler.what());
        return 1;
    }
    return 0;
}
