#include "engine/Endungstabellen.h"
#include "engine/Formenmanager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

TEST(Endungstabellen, HoldEveryEndingOnceInItsPlace) {
    const std::map<char, std::size_t> Soll = {{'a', 14}, {'e', 25}, {'i', 34},  {'m', 69},
                                              {'o', 20}, {'r', 63}, {'s', 168}, {'t', 67}};
    std::map<char, std::size_t> Ist;
    std::size_t Gesamt = 0;
    for (const auto& T : Endungstabellen()) {
        std::set<std::string_view> Gesehen;
        std::size_t VorigeLaenge = 1;
        for (const auto& G : T.Gruppen) {
            EXPECT_GT(G.Laenge, VorigeLaenge) << T.Buchstabe;
            EXPECT_LE(G.Laenge, 12u);
            VorigeLaenge = G.Laenge;
            EXPECT_FALSE(G.Endungen.empty());
            for (auto E : G.Endungen) {
                SCOPED_TRACE(std::string(E));
                EXPECT_EQ(E.size(), G.Laenge);
                EXPECT_EQ(E.back(), T.Buchstabe);
                EXPECT_TRUE(Gesehen.insert(E).second) << "doubled";
                EXPECT_NE(E.front(), ' ');
                std::size_t Blanks = 0;
                for (char C : E) {
                    EXPECT_TRUE((C >= 'a' && C <= 'z') || C == ' ');
                    Blanks += C == ' ';
                }
                EXPECT_LE(Blanks, 1u);
            }
        }
        Ist[T.Buchstabe] = Gesehen.size();
        Gesamt += Gesehen.size();
    }
    EXPECT_EQ(Ist, Soll);
    EXPECT_EQ(Gesamt, 460u);
}

struct TFall {
    const char* Form;
    std::int32_t Laenge;
};

TEST(EndungsLaenge, CutsTheLongestListedEndingThatLeavesTwoCharacters) {
    const TFall Faelle[] = {
        {"", 1},
        {"es", 1},
        {"amo", 1},
        {"rem", 1},
        {"laudatu", 1},
        {"dux", 1},
        {"rosa", 1},
        {"-que", 1},
        {"amicitia", 2},
        {"eram", 2},
        {"amas", 2},
        {"ibus", 2},
        {"amamus", 4},
        {"laudaverunt", 5},
        {"amabamini", 7},
        {"fortissimorum", 9},
        {"sapientissimorum", 12},
        {"laudatum esse", 7},
        {"laudaturum esse", 9},
        {"laudatum iri", 6},
        {"amatus sum", 6},
        {"amati essemus", 9},
        {"amatae essetis", 10},
        {"amatae essent", 9},
        {"amatus  sum", 2},
        {"us sum", 2},
        // Final characters without a table, and bytes outside ASCII.
        {"amaT", 1},
        {"ama\"", 1},
        {"amo ", 1},
        {"ama\xc3\xa4", 1},
        {"monebo", 2},
        {"laudabo", 2},
        {"laudamini", 5},
    };
    for (const auto& F : Faelle)
        EXPECT_EQ(TFormenmanager::EndungsLaenge(F.Form), F.Laenge) << '"' << F.Form << '"';
}

TEST(EndungsLaenge, LetterUHasNoTable) {
    EXPECT_EQ(TFormenmanager::EndungsLaengeU(), 1);
    EXPECT_EQ(TFormenmanager::EndungsLaenge("manuum"), 3); // "uum"
    EXPECT_EQ(TFormenmanager::EndungsLaenge("cornu"), 1);
}

} // namespace
