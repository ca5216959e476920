// The page pane: local files with every kind of line end, and the empty page.
#include "platform/gui/WebBrowser.h"
#include "tests/Testordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(WebBrowser, ZeilenendenAendernDieSeiteNicht) {
    const TTestordner Ordner;
    const std::string Datei = Ordner.Pfad + "seite.htm";
    TWebBrowser Browser;
    std::vector<std::string> Texte;
    for (const char* Ende : {"\n", "\r\n", "\r"}) {
        std::ofstream(Datei, std::ios::binary | std::ios::trunc)
            << "<html><body>" << Ende << "<h2>Analyse</h2>" << Ende << "<ul>" << Ende
            << "<FONT color=\"#808080\"><I>Keine Formen erkannt</I></FONT>" << Ende << "</ul>" << Ende
            << "</body></html>" << Ende;
        Browser.Navigate(Datei);
        EXPECT_EQ(Browser.LocationURL(), Datei);
        Texte.push_back(Browser.toPlainText().toStdString());
    }
    // The grey line stands in a paragraph of its own after the heading.
    EXPECT_EQ(Texte[0].rfind("Analyse\nKeine Formen erkannt", 0), 0u) << Texte[0];
    EXPECT_EQ(Texte[1], Texte[0]);
    EXPECT_EQ(Texte[2], Texte[0]);

    Browser.Navigate("about:blank");
    EXPECT_EQ(Browser.LocationURL(), "about:blank");
    EXPECT_TRUE(Browser.toPlainText().isEmpty());
}

} // namespace
