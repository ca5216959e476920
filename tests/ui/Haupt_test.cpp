// The main window against the test vocabulary: search, tree, pages, keys,
// the mouse hook and errors of the table layer.
#include "platform/gui/Anwendung.h"
#include "store/Daten.h"
#include "store/Programmordner.h"
#include "tests/Testordner.h"
#include "ui/Haupt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <tuple>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

// One node of the tree as the tests compare it: depth (0 top level), caption,
// entry id and picture.
using TKnoten = std::tuple<int, std::string, std::int32_t, std::int32_t>;

std::string Lies(const std::string& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>()};
}

// Records whether an event of the given type reached a widget, and keeps it
// from the widget itself (no context menu opens in a test).
class TEmpfang : public QObject {
public:
    TEmpfang(QObject* Ziel, QEvent::Type Art) : Art(Art) { Ziel->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* Ereignis) override {
        if (Ereignis->type() != Art) return false;
        ++Anzahl;
        return true;
    }
    QEvent::Type Art;
    int Anzahl = 0;
};

class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* Seite : {"analyse.htm", "dorvalin.html", "noresult.html"})
            fs::copy_file(std::string(DORVALIN_QUELLORDNER) + "data/seiten/" + Seite, Ordner + Seite);

        TApplication::Fehleranzeige = [this](const std::string& Text) { Meldungen.push_back(Text); };
        F = std::make_unique<TfrmHaupt>(Ordner, Webseite);
        frmHaupt = F.get();
        Programm.emplace(OeffneProgrammordner(DORVALIN_TESTVOKABULAR));
        DM = &Programm->Daten();
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
    }

    void TearDown() override {
        Programm.reset();
        DM = nullptr;
        frmHaupt = nullptr;
        F.reset();
        TApplication::Fehleranzeige = nullptr;
    }

    void Suche(const std::string& Text) {
        F->edtSuchen->setText(QString::fromStdString(Text));
        QTest::mouseClick(F->btnSuchen, Qt::LeftButton);
    }

    std::vector<TKnoten> Baum() const {
        std::vector<TKnoten> Ergebnis;
        TVirtualStringTree* B = F->VSTVokabeln;
        for (TVirtualNode* N = B->GetFirst(); N; N = B->GetNext(N)) {
            const auto* D = static_cast<const TBasicNodeData*>(*B->GetNodeData(N));
            int Tiefe = 0;
            for (const TVirtualNode* E = N->Parent; E && E->Parent; E = E->Parent)
                ++Tiefe;
            Ergebnis.emplace_back(Tiefe, D->Text, D->Wert2, D->Wert1);
        }
        return Ergebnis;
    }

    // What the tree paints for a node: caption and picture index.
    std::pair<std::string, int> Gemalt(TVirtualNode* N) const {
        std::string Text;
        bool Ghosted = false;
        int Bild = -1;
        F->VSTVokabeln->OnGetText(F->VSTVokabeln, N, -1, Text);
        F->VSTVokabeln->OnGetImageIndex(F->VSTVokabeln, N, TVTImageKind::ikNormal, -1, Ghosted, Bild);
        return {Text, Bild};
    }

    std::int32_t ID(const std::string& Vokabel) const {
        DM->tblVokabel.SetIndexName("vokabel");
        DM->tblVokabel.SetScopeBegin(Vokabel);
        DM->tblVokabel.SetScopeEnd(Vokabel);
        DM->tblVokabel.SetScoped(true);
        DM->tblVokabel.First();
        const std::int32_t Wert = DM->tblVokabel.Eof() ? 0 : DM->tblVokabel.FieldAsInteger(0);
        DM->tblVokabel.SetScoped(false);
        return Wert;
    }

    std::string Seite() const { return F->WebBrowser1->LocationURL(); }
    std::string Ergebnisseite() const { return Lies(Ordner + "tmp.htm"); }

    std::string Webseite = "https://www.dorvalin.example/dorvalin";
    TTestordner Testordner;
    const std::string Ordner = Testordner.Pfad;
    std::unique_ptr<TfrmHaupt> F;
    std::optional<TOffenerProgrammordner> Programm;
    TDatenmanager* DM = nullptr;
    std::vector<std::string> Meldungen;
};

TEST_F(Fenster, StartZeigtDieInfoseiteUndDieKomponenten) {
    EXPECT_EQ(Seite(), Ordner + "dorvalin.html");
    EXPECT_EQ(F->windowTitle(), "Dorvalin 3.0 light - Lateinische Formenanalyse");
    EXPECT_EQ(F->font().family(), "MS Sans Serif");
    EXPECT_EQ(F->font().pointSize(), 8);
    EXPECT_EQ(F->Label1->text(), "Lateinischer Suchbegriff:");
    EXPECT_TRUE(F->chkVerweise->isChecked());
    EXPECT_EQ(F->chkVerweise->text(), "Verweise anzeigen");
    EXPECT_EQ(F->btnSuchen->text(), "Suchen");
    EXPECT_EQ(F->btnClose->text(), "Beenden");
    EXPECT_EQ(F->btnInfo->text(), "Info...");
    EXPECT_EQ(F->btnOnline->text(), "Online");
    EXPECT_EQ(F->VSTVokabeln->TotalCount(), 0);

    // Tab order: search field, "Suchen", "Beenden", "Info...", "Online", check box, tree.
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    F->edtSuchen->setFocus();
    const std::vector<QWidget*> Reihe{F->btnSuchen, F->btnClose,    F->btnInfo,
                                      F->btnOnline, F->chkVerweise, F->VSTVokabeln};
    for (QWidget* W : Reihe) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), W) << W->metaObject()->className();
    }
}

TEST_F(Fenster, QtsEigeneTexteSindDeutsch) {
    // The context menu of the search field and the buttons of a message box.
    const std::unique_ptr<QMenu> Menue(F->edtSuchen->createStandardContextMenu());
    std::vector<std::string> Eintraege;
    for (const QAction* A : Menue->actions())
        if (!A->isSeparator()) Eintraege.push_back(A->text().section('\t', 0, 0).toStdString());
    EXPECT_THAT(Eintraege, ElementsAre("&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen",
                                       "Löschen", "Alles auswählen"));
    QMessageBox Box;
    Box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(Box.button(QMessageBox::Cancel)->text().toStdString(), "Abbrechen");
}

TEST_F(Fenster, AnkerHaltenDieAbstaendeBeimVergroessern) {
    const QRect Suchfeld = F->edtSuchen->geometry(), Suchen = F->btnSuchen->geometry();
    const QRect Mitte = F->Panel1->geometry(), Kasten = F->chkVerweise->geometry();
    const QRect Beenden = F->btnClose->geometry();
    F->resize(F->width() + 100, F->height() + 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(F->edtSuchen->geometry(), Suchfeld.adjusted(0, 0, 100, 0));
    EXPECT_EQ(F->btnSuchen->geometry(), Suchen.translated(100, 0));
    EXPECT_EQ(F->Panel1->geometry(), Mitte.adjusted(0, 0, 100, 50));
    EXPECT_EQ(F->chkVerweise->geometry(), Kasten.translated(0, 50));
    EXPECT_EQ(F->btnClose->geometry(), Beenden.translated(100, 50));
    // At the smallest size nothing in the bottom row overlaps.
    F->resize(F->minimumSize());
    QCoreApplication::processEvents();
    EXPECT_LT(F->chkVerweise->geometry().right(), F->btnOnline->geometry().left());
    EXPECT_LT(F->btnOnline->geometry().right(), F->btnInfo->geometry().left());
}

TEST_F(Fenster, SucheListetJedeVokabelEinmalMitIhrenVerweisen) {
    // "regis" is a form of regere (2nd person) and of rex (genitive); rex is a
    // cross-reference of regere and so gets no node of its own.
    Suche("regis");
    EXPECT_THAT(Baum(), ElementsAre(TKnoten{0, "regere", ID("regere"), 0}, TKnoten{1, "rex", ID("rex"), 10}));
    EXPECT_THAT(Meldungen, IsEmpty());

    // Several results of one entry give one node; bonus shows its cross-reference.
    // The next search frees the data of every node it removes.
    std::vector<std::string> Freigegeben;
    const auto FreeNode = F->VSTVokabeln->OnFreeNode;
    F->VSTVokabeln->OnFreeNode = [&](TVirtualStringTree* S, TVirtualNode* N) {
        Freigegeben.push_back(static_cast<const TBasicNodeData*>(*S->GetNodeData(N))->Text);
        FreeNode(S, N);
        EXPECT_EQ(*S->GetNodeData(N), nullptr);
    };
    Suche("bonum");
    F->VSTVokabeln->OnFreeNode = FreeNode;
    EXPECT_THAT(Freigegeben, ::testing::UnorderedElementsAre("regere", "rex"));
    EXPECT_THAT(Baum(), ElementsAre(TKnoten{0, "bonus", ID("bonus"), 0}, TKnoten{1, "benevolus", ID("benevolus"), 10}));

    // The tree paints what the window's events give.
    TVirtualNode* Erster = F->VSTVokabeln->GetFirst();
    EXPECT_EQ(Gemalt(Erster), (std::pair<std::string, int>{"bonus", 0}));
    EXPECT_EQ(Gemalt(F->VSTVokabeln->GetNext(Erster)), (std::pair<std::string, int>{"benevolus", 10}));
    EXPECT_EQ(F->VSTVokabeln->model()->data(F->VSTVokabeln->IndexVon(Erster)).toString(), "bonus");
}

TEST_F(Fenster, OhneVerweiseKeineKindknoten) {
    F->chkVerweise->setChecked(false);
    Suche("regis");
    const auto Knoten = Baum();
    ASSERT_EQ(Knoten.size(), 2u);
    for (const auto& K : Knoten)
        EXPECT_EQ(std::get<0>(K), 0);
    EXPECT_EQ(std::get<1>(Knoten[0]), "regere");
    EXPECT_EQ(std::get<1>(Knoten[1]), "rex");
    // Ticking it again changes nothing until the next search.
    F->chkVerweise->setChecked(true);
    EXPECT_EQ(Baum(), Knoten);
}

TEST_F(Fenster, ErsterKnotenGewaehltUndSeineSeiteGebaut) {
    Suche("laudat");
    ASSERT_EQ(F->VSTVokabeln->SelectedCount(), 1);
    EXPECT_EQ(F->VSTVokabeln->FocusedNode(), F->VSTVokabeln->GetFirst());
    ASSERT_NE(F->GetAktuelleVokabel(), nullptr);
    EXPECT_EQ(F->GetAktuelleVokabel()->Vokabel, "laudare");
    EXPECT_EQ(Seite(), Ordner + "tmp.htm");
    const std::string Html = Ergebnisseite();
    EXPECT_THAT(Html, HasSubstr("<h1>laudare</h1>"));
    EXPECT_THAT(Html, HasSubstr("<LI>3. Prs. Sg. Präsens Aktiv Indikativ</LI>"));
    EXPECT_THAT(Html, HasSubstr("<IMG src=\"deutschland.bmp\"></TD><TD>Laudatio</TD>"));
    EXPECT_THAT(Html, HasSubstr("<TR><TD valign=\"top\">1)</TD><TD>\r\nloben, preisen\r\n</TD></TR>"));
    EXPECT_THAT(F->WebBrowser1->toPlainText().toStdString(), HasSubstr("laudare"));
    // Pictures named bare are looked for beside the page.
    QImage Flagge(20, 12, QImage::Format_RGB32);
    Flagge.fill(Qt::red);
    ASSERT_TRUE(Flagge.save(QString::fromStdString(Ordner + "deutschland.bmp")));
    EXPECT_TRUE(F->WebBrowser1->loadResource(QTextDocument::ImageResource, QUrl("deutschland.bmp")).isValid());
    EXPECT_FALSE(F->WebBrowser1->loadResource(QTextDocument::ImageResource, QUrl("italien.bmp")).isValid());
    // The search text is selected, so that the next typing replaces it.
    EXPECT_EQ(F->edtSuchen->selectedText(), "laudat");
}

TEST_F(Fenster, KindknotenZeigtDieSeiteDerVerweisvokabel) {
    Suche("regis");
    TVirtualNode* Kind = F->VSTVokabeln->GetNext(F->VSTVokabeln->GetFirst());
    ASSERT_NE(Kind, nullptr);
    F->VSTVokabeln->expandAll();
    QTest::mouseClick(F->VSTVokabeln->viewport(), Qt::LeftButton, {},
                      F->VSTVokabeln->visualRect(F->VSTVokabeln->IndexVon(Kind)).center());
    ASSERT_EQ(F->VSTVokabeln->FocusedNode(), Kind);
    ASSERT_NE(F->GetAktuelleVokabel(), nullptr);
    EXPECT_EQ(F->GetAktuelleVokabel()->Vokabel, "rex");
    // rex's genitive was found, but rex has no node of its own: its page
    // lists the results of its id all the same.
    EXPECT_THAT(Ergebnisseite(), HasSubstr("<h1>rex</h1>"));
    EXPECT_THAT(Ergebnisseite(), HasSubstr("<LI>Genitiv Sg.</LI>"));

    // A referenced entry without a result of the last search.
    Suche("bonum");
    TVirtualNode* Verweis = F->VSTVokabeln->GetNext(F->VSTVokabeln->GetFirst());
    F->VSTVokabeln->Select(Verweis);
    EXPECT_EQ(F->GetAktuelleVokabel()->Vokabel, "benevolus");
    EXPECT_THAT(Ergebnisseite(), HasSubstr("<FONT color=\"#808080\"><I>Keine Formen erkannt</I></FONT>"));
    EXPECT_THAT(F->WebBrowser1->toPlainText().toStdString(), HasSubstr("benevolus"));
    // Selecting the first entry again loads it and builds its page afresh.
    fs::remove(Ordner + "tmp.htm");
    F->VSTVokabeln->Select(F->VSTVokabeln->GetFirst());
    EXPECT_EQ(F->GetAktuelleVokabel()->Vokabel, "bonus");
    EXPECT_THAT(Ergebnisseite(), HasSubstr("<h1>bonus</h1>"));
    // The same path, shown anew with the rewritten file.
    EXPECT_EQ(Seite(), Ordner + "tmp.htm");
    EXPECT_THAT(F->WebBrowser1->toPlainText().toStdString(), HasSubstr("bonus"));
    EXPECT_THAT(F->WebBrowser1->toPlainText().toStdString(), Not(HasSubstr("benevolus")));
}

TEST_F(Fenster, VerweisAufEinGeteiltesStichwortZeigtDieVerknuepfteVokabel) {
    // Two entries are called mundus; mundare's cross-reference means the
    // adjective, the second of them. The caption stays the headword.
    Suche("mundare");
    const auto Knoten = Baum();
    ASSERT_EQ(Knoten.size(), 2u);
    EXPECT_EQ(Knoten[0], (TKnoten{0, "mundare", ID("mundare"), 0}));
    EXPECT_EQ(std::get<1>(Knoten[1]), "mundus");
    EXPECT_NE(std::get<2>(Knoten[1]), ID("mundus")); // not the first row, the noun
    F->VSTVokabeln->Select(F->VSTVokabeln->GetNext(F->VSTVokabeln->GetFirst()));
    ASSERT_NE(F->GetAktuelleVokabel(), nullptr);
    EXPECT_EQ(F->GetAktuelleVokabel()->GetWortart(), WA_ADJEKTIV);
    EXPECT_THAT(Ergebnisseite(), HasSubstr("sauber"));
    EXPECT_THAT(Ergebnisseite(), Not(HasSubstr("Welt")));
}

TEST_F(Fenster, NichtsGefundenZeigtLeereSeiteDannNoresult) {
    Suche("laudat");
    std::vector<std::string> Ziele;
    QObject::connect(F->WebBrowser1, &QTextBrowser::textChanged, F.get(),
                     [&] { Ziele.push_back(F->WebBrowser1->LocationURL()); });
    for (const char* Eingabe : {"xyzzy", ""}) {
        Ziele.clear();
        Suche(Eingabe);
        EXPECT_EQ(F->VSTVokabeln->TotalCount(), 0) << Eingabe;
        EXPECT_EQ(F->GetAktuelleVokabel(), nullptr);
        EXPECT_EQ(Seite(), Ordner + "noresult.html");
        ASSERT_FALSE(Ziele.empty());
        EXPECT_EQ(Ziele.front(), "about:blank");
        EXPECT_EQ(Ziele.back(), Ordner + "noresult.html");
        EXPECT_EQ(F->edtSuchen->selectedText().toStdString(), Eingabe);
    }
    EXPECT_THAT(F->WebBrowser1->toPlainText().toStdString(), HasSubstr("Keine Vokabel gefunden"));
}

TEST_F(Fenster, EnterSuchtUndEscapeSchliesst) {
    int Suchen = 0;
    QObject::connect(F->btnSuchen, &QPushButton::clicked, F.get(), [&] { ++Suchen; });
    F->edtSuchen->setFocus();
    F->edtSuchen->setText("rosam");
    QTest::keyClick(F->edtSuchen, Qt::Key_Return);
    EXPECT_EQ(Suchen, 1);
    EXPECT_THAT(Baum(), ElementsAre(TKnoten{0, "rosa", ID("rosa"), 0}));
    // Enter on the check box presses the default button too.
    F->chkVerweise->setFocus();
    QTest::keyClick(F->chkVerweise, Qt::Key_Enter);
    EXPECT_EQ(Suchen, 2);

    // "Info..." shows the information page again.
    QTest::mouseClick(F->btnInfo, Qt::LeftButton);
    EXPECT_EQ(Seite(), Ordner + "dorvalin.html");

    ASSERT_TRUE(F->isVisible());
    QTest::keyClick(F->edtSuchen, Qt::Key_Escape);
    EXPECT_FALSE(F->isVisible());
}

TEST_F(Fenster, RechtsklickNurAufDerSeiteVerschluckt) {
    struct TZiel {
        QWidget* W;
        bool Verschluckt;
    };
    for (const TZiel& Z : {TZiel{F->WebBrowser1->viewport(), true}, TZiel{F->WebBrowser1->verticalScrollBar(), true},
                           TZiel{F->edtSuchen, false}, TZiel{F->VSTVokabeln->viewport(), false}}) {
        TEmpfang Druck(Z.W, QEvent::MouseButtonPress), Menue(Z.W, QEvent::ContextMenu);
        QTest::mousePress(Z.W, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(Z.W, Qt::RightButton, {}, QPoint(5, 5));
        QContextMenuEvent Anfrage(QContextMenuEvent::Mouse, QPoint(5, 5), Z.W->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Z.W, &Anfrage);
        EXPECT_EQ(Druck.Anzahl, Z.Verschluckt ? 0 : 1) << Z.W->metaObject()->className();
        EXPECT_EQ(Menue.Anzahl, Z.Verschluckt ? 0 : 1) << Z.W->metaObject()->className();
    }
    // The hook procedure itself: a window whose class name cannot be read is
    // passed on like any other.
    for (const TZiel& Z : {TZiel{F->WebBrowser1->viewport(), true}, TZiel{nullptr, false}}) {
        MOUSEHOOKSTRUCT Maus;
        Maus.hwnd = Z.W;
        for (WPARAM Nachricht : {WM_RBUTTONDOWN, WM_RBUTTONUP})
            EXPECT_EQ(MausHookProc(HC_ACTION, Nachricht, reinterpret_cast<LPARAM>(&Maus)), Z.Verschluckt ? 2 : 0);
    }
    // A left click on the page still reaches it.
    TEmpfang Links(F->WebBrowser1->viewport(), QEvent::MouseButtonPress);
    QTest::mouseClick(F->WebBrowser1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Links.Anzahl, 1);
}

TEST_F(Fenster, OnlineOeffnetDieAdresseDerEinstellung) {
    // The handler stands in for the user's browser: a page pane that takes
    // the address as its source.
    QTextBrowser Browser;
    QDesktopServices::setUrlHandler("https", &Browser, "setSource");
    QTest::mouseClick(F->btnOnline, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(Browser.source(), QUrl("https://www.dorvalin.example/dorvalin"));
    EXPECT_THAT(Meldungen, IsEmpty());
}

class FensterMitFtpAdresse : public Fenster {
protected:
    FensterMitFtpAdresse() { Webseite = "ftp://ftp.dorvalin.example/dorvalin"; }
};

TEST_F(FensterMitFtpAdresse, OnlineSagtDassDieAdresseNichtGeoeffnetWird) {
    QTest::mouseClick(F->btnOnline, Qt::LeftButton);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_THAT(Meldungen[0], HasSubstr("ftp://ftp.dorvalin.example/dorvalin"));
    EXPECT_THAT(Meldungen[0], HasSubstr("Einstellung webseite in dorvalin.conf"));
    EXPECT_THAT(Meldungen[0], HasSubstr("nicht im Browser öffnen"));
}

TEST_F(Fenster, TabellenfehlerBeiDerSucheWirdGezeigtUndUeberstanden) {
    Suche("regis");
    ASSERT_EQ(F->VSTVokabeln->TotalCount(), 2);
    DM->tblStamm.Close();
    Suche("laudat");
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_THAT(Meldungen[0], HasSubstr("tblStamm"));
    // The tree was emptied, its update bracket closed, and it paints again.
    EXPECT_EQ(F->VSTVokabeln->TotalCount(), 0);
    EXPECT_TRUE(F->VSTVokabeln->updatesEnabled());
    EXPECT_EQ(F->GetAktuelleVokabel(), nullptr);

    // The program goes on: with the table open again the next search works.
    DM->tblStamm.Open();
    Suche("laudat");
    EXPECT_THAT(Baum(), ElementsAre(TKnoten{0, "laudare", ID("laudare"), 0}));
    EXPECT_EQ(Meldungen.size(), 1u);
}

TEST_F(Fenster, UeberlangeEingabeWirdGanzGenommen) {
    // Pasted text longer than Qt's default limit of 32,767 characters is
    // searched whole and meets the table layer's limit of a key.
    F->edtSuchen->clear();
    F->edtSuchen->insert(QString(40000, QChar('a')));
    EXPECT_EQ(F->edtSuchen->text().size(), 40000);
    QTest::mouseClick(F->btnSuchen, Qt::LeftButton);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_THAT(Meldungen[0], HasSubstr("Scope text length exceeded 4082"));
}

TEST_F(Fenster, SchreibfehlerDerErgebnisseiteWirdGezeigt) {
    fs::create_directory(Ordner + "tmp.htm"); // a folder in the way of the page
    Suche("laudat");
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_THAT(Meldungen[0], HasSubstr("tmp.htm"));
    EXPECT_EQ(Seite(), Ordner + "dorvalin.html"); // the browser was not sent anywhere
    EXPECT_EQ(F->VSTVokabeln->TotalCount(), 1);
}

} // namespace
