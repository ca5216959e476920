/*
 * Seals byte images with a password, opens them again and compares the result with the start.
 * Around that round trip the tests check that a second sealing gives different bytes and that
 * wrong passwords and foreign data are refused: IstVerschluesselt answers false, Entschluesseln
 * throws.
 */
#include "platform/Tabellenverschluesselung.h"

#include <gtest/gtest.h>

namespace {

using namespace Tabellenverschluesselung;

TEST(Tabellenverschluesselung, SealsAndOpensWithThePassword) {
    for (const std::vector<unsigned char>& Abbild : {std::vector<unsigned char>{}, std::vector<unsigned char>{1, 2, 3},
                                                     std::vector<unsigned char>(100000, 0x42)}) {
        const auto Datei = Verschluesseln(Abbild, "geheim");
        EXPECT_TRUE(IstVerschluesselt(Datei));
        // Sealing adds 80 bytes whatever the length: the empty image gives 80, three bytes give
        // 83.
        EXPECT_EQ(Datei.size(), 64 + Abbild.size() + 16);
        EXPECT_EQ(Entschluesseln(Datei, "geheim"), Abbild);
        EXPECT_THROW(Entschluesseln(Datei, "Geheim"), std::runtime_error);
    }
}

TEST(Tabellenverschluesselung, EverySealUsesFreshSaltAndNonce) {
    const std::vector<unsigned char> Abbild(64, 0);
    // Image and password are the same both times, so a difference can only come from what sealing
    // chooses anew.
    const auto A = Verschluesseln(Abbild, "p");
    const auto B = Verschluesseln(Abbild, "p");
    EXPECT_NE(std::vector<unsigned char>(A.begin() + 8, A.begin() + 24),
              std::vector<unsigned char>(B.begin() + 8, B.begin() + 24));
    EXPECT_NE(std::vector<unsigned char>(A.begin() + 40, A.end()), std::vector<unsigned char>(B.begin() + 40, B.end()));
}

TEST(Tabellenverschluesselung, RefusesWhatIsNotASealedTable) {
    const std::vector<unsigned char> Sqlite{'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                            'o', 'r', 'm', 'a', 't', ' ', '3', 0};
    EXPECT_FALSE(IstVerschluesselt(Sqlite));
    EXPECT_FALSE(IstVerschluesselt({'D', 'O', 'R', 'V'}));
    EXPECT_THROW(Entschluesseln(Sqlite, "p"), std::runtime_error);
    EXPECT_THROW(Entschluesseln({}, "p"), std::runtime_error);
}

} // namespace
