#include "ui/Haupt.h"

#include "platform/gui/Anker.h"
#include "platform/gui/Anwendung.h"
#include "platform/gui/Shell.h"
#include "store/Daten.h"
#include "store/Einstellungen.h"
#include "ui/Ergebnisseite.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <limits>
#include <stdexcept>

TfrmHaupt* frmHaupt = nullptr;
HHOOK MausHookHandle = nullptr;

namespace {

// The client area the component places below refer to.
constexpr int ENTWURF_BREITE = 592;
constexpr int ENTWURF_HOEHE = 373;

QString Q(const std::string& S) { return QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size())); }

// The data of a node, or null.
TBasicNodeData* Daten(TVirtualStringTree* Baum, TVirtualNode* Knoten) {
    void** Platz = Baum->GetNodeData(Knoten);
    return Platz ? static_cast<TBasicNodeData*>(*Platz) : nullptr;
}

// Closes the tree's update bracket also when the search fails in between.
struct TAktualisierung {
    TVirtualStringTree* Baum;
    explicit TAktualisierung(TVirtualStringTree* B) : Baum(B) { Baum->BeginUpdate(); }
    ~TAktualisierung() { Baum->EndUpdate(); }
};

} // namespace

LRESULT MausHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode < 0) return CallNextHookEx(MausHookHandle, nCode, wParam, lParam);
    if (wParam == WM_RBUTTONDOWN || wParam == WM_RBUTTONUP) {
        // The hook's message parameter carries the mouse data, as the hook interface has it.
        const auto* Maus = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam); // NOLINT(performance-no-int-to-ptr)
        char Klasse[256] = {}; // stays empty when the class name cannot be read
        GetClassNameA(Maus->hwnd, Klasse, sizeof Klasse);
        if (lstrcmpA(Klasse, BROWSERFENSTERKLASSE) == 0) return 2;
    }
    return CallNextHookEx(MausHookHandle, nCode, wParam, lParam);
}

TBildliste& imgVokabel(const std::string& Programmordner) {
    static TBildliste Liste;
    if (Liste.Count() == 0) {
        constexpr int BILDER = 14;
        std::vector<QString> Dateien;
        Dateien.reserve(BILDER);
        for (int i = 0; i < BILDER; ++i)
            Dateien.push_back(Q(Programmordner) + QStringLiteral("bilder/vokabel%1.png").arg(i, 2, 10, QChar('0')));
        Liste.Laden(Dateien);
    }
    return Liste;
}

TfrmHaupt::TfrmHaupt(std::string Ordner, std::string Adresse)
    : Programmordner(std::move(Ordner)), Webseite(std::move(Adresse)) {
    BaueKomponenten();
    FormCreate();
}

TfrmHaupt::~TfrmHaupt() { FormDestroy(); }

void TfrmHaupt::BaueKomponenten() {
    setWindowTitle("Dorvalin 3.0 light - Lateinische Formenanalyse");
    setWindowIcon(QIcon(Q(Programmordner + "bilder/dorvalin.png")));
    setFont(QFont("MS Sans Serif", 8));
    resize(ENTWURF_BREITE, ENTWURF_HOEHE);
    setMinimumSize(450, 240);

    auto* Anker = new TAnkerung(this, QSize(ENTWURF_BREITE, ENTWURF_HOEHE));
    auto Knopf = [this](const char* Text, const char* Bild) {
        auto* B = new QPushButton(QString::fromUtf8(Text), this);
        B->setIcon(QIcon(Q(Programmordner + "bilder/" + Bild + ".png")));
        B->setAutoDefault(false);
        return B;
    };

    Image1 = new QLabel(this);
    const QPixmap Logo(Q(Programmordner + "bilder/logo.png"));
    if (!Logo.isNull()) Image1->setPixmap(Logo.scaled(25, 25, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Anker->Setze(Image1, QRect(8, 16, 25, 25), akLeft | akTop);

    Label1 = new QLabel("Lateinischer Suchbegriff:", this);
    Anker->Setze(Label1, QRect(48, 8, 200, 16), akLeft | akTop);

    edtSuchen = new QLineEdit(this);
    edtSuchen->setMaxLength(std::numeric_limits<int>::max()); // Qt would cut at 32,767 characters
    Anker->Setze(edtSuchen, QRect(45, 24, 458, 21), akLeft | akTop | akRight);

    btnSuchen = Knopf("Suchen", "suchen");
    btnSuchen->setDefault(true);
    Anker->Setze(btnSuchen, QRect(508, 22, 75, 25), akTop | akRight);

    Panel1 = new QWidget(this);
    Anker->Setze(Panel1, QRect(8, 59, 575, 265), akLeft | akTop | akRight | akBottom);
    auto* Rahmen = new QHBoxLayout(Panel1);
    Rahmen->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, Panel1);
    Rahmen->addWidget(Splitter1);
    VSTVokabeln = new TVirtualStringTree(Splitter1);
    Panel2 = new QWidget(Splitter1);
    auto* Seite = new QHBoxLayout(Panel2);
    Seite->setContentsMargins(0, 0, 0, 0);
    WebBrowser1 = new TWebBrowser(Panel2);
    // The page and its scroll bars are the browser's own window.
    for (QWidget* Teil : {WebBrowser1->viewport(), static_cast<QWidget*>(WebBrowser1->verticalScrollBar()),
                          static_cast<QWidget*>(WebBrowser1->horizontalScrollBar())})
        Teil->setProperty("Fensterklasse", BROWSERFENSTERKLASSE);
    Seite->addWidget(WebBrowser1);
    Splitter1->addWidget(VSTVokabeln);
    Splitter1->addWidget(Panel2);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({161, 575 - 161});
    Splitter1->setChildrenCollapsible(false);

    chkVerweise = new QCheckBox("Verweise anzeigen", this);
    chkVerweise->setChecked(true);
    Anker->Setze(chkVerweise, QRect(11, 337, 160, 17), akLeft | akBottom);

    btnOnline = Knopf("Online", "online");
    Anker->Setze(btnOnline, QRect(324, 335, 75, 25), akRight | akBottom);
    btnInfo = Knopf("Info...", "info");
    Anker->Setze(btnInfo, QRect(412, 335, 75, 25), akRight | akBottom);
    btnClose = Knopf("Beenden", "beenden");
    Anker->Setze(btnClose, QRect(502, 335, 83, 25), akRight | akBottom);

    setTabOrder(edtSuchen, btnSuchen);
    setTabOrder(btnSuchen, btnClose);
    setTabOrder(btnClose, btnInfo);
    setTabOrder(btnInfo, btnOnline);
    setTabOrder(btnOnline, chkVerweise);
    setTabOrder(chkVerweise, VSTVokabeln);
    setTabOrder(VSTVokabeln, WebBrowser1);

    // Events. Every handler runs through Ereignis, the application's default
    // handler for exceptions that leave it.
    const auto Binde = [this](QPushButton* Knopf, void (TfrmHaupt::*Handler)()) {
        connect(Knopf, &QPushButton::clicked, this, [this, Handler] { Ereignis([&] { (this->*Handler)(); }); });
    };
    Binde(btnSuchen, &TfrmHaupt::btnSuchenClick);
    Binde(btnInfo, &TfrmHaupt::btnInfoClick);
    Binde(btnOnline, &TfrmHaupt::btnOnlineClick);
    Binde(btnClose, &TfrmHaupt::btnCloseClick);
    // The default button: Enter presses "Suchen" unless another button has
    // the focus, which then is pressed itself.
    for (auto Taste : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* Kurz = new QShortcut(QKeySequence(Taste), this);
        connect(Kurz, &QShortcut::activated, this, [this] {
            auto* Knopf = qobject_cast<QPushButton*>(focusWidget());
            (Knopf ? Knopf : btnSuchen)->click();
        });
    }
    // The cancel button: Escape presses "Beenden".
    auto* Abbruch = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Abbruch, &QShortcut::activated, btnClose, &QPushButton::click);

    VSTVokabeln->OnChange = [this](TVirtualStringTree* S, TVirtualNode* N) {
        Ereignis([&] { VSTVokabelnChange(S, N); });
    };
    VSTVokabeln->OnGetText = [this](TVirtualStringTree* S, TVirtualNode* N, int C, std::string& T) {
        VSTVokabelnGetText(S, N, C, T);
    };
    VSTVokabeln->OnGetImageIndex = [this](TVirtualStringTree* S, TVirtualNode* N, TVTImageKind K, int C, bool& G,
                                          int& I) { VSTVokabelnGetImageIndex(S, N, K, C, G, I); };
    VSTVokabeln->OnFreeNode = [this](TVirtualStringTree* S, TVirtualNode* N) { VSTVokabelnFreeNode(S, N); };

    if (const QScreen* Schirm = QGuiApplication::primaryScreen()) {
        const QRect Flaeche = Schirm->availableGeometry();
        move(Flaeche.center() - rect().center());
    }
}

void TfrmHaupt::FormCreate() {
    Formenmanager = std::make_unique<TFormenmanager>();
    // The tree's node data is one object reference: TVirtualNode::Daten.
    MausHookHandle = SetWindowsHookExA(WH_MOUSE, &MausHookProc, nullptr, GetCurrentThreadId());
    WebBrowser1->Navigate(Programmordner + "dorvalin.html");
}

void TfrmHaupt::FormDestroy() {
    AktuelleVokabel.reset();
    VSTVokabeln->Clear();
    VSTVokabeln->OnChange = nullptr;
    VSTVokabeln->OnFreeNode = nullptr;
    Formenmanager.reset();
    if (MausHookHandle) {
        UnhookWindowsHookEx(MausHookHandle);
        MausHookHandle = nullptr;
    }
}

void TfrmHaupt::btnSuchenClick() { Suche(); }

void TfrmHaupt::Suche() {
    VSTVokabeln->Clear();
    {
        TAktualisierung Klammer(VSTVokabeln);
        AktuelleVokabel.reset();
        Formenmanager->Leeren();
        Formenmanager->Analysiere(edtSuchen->text().toStdString());

        for (const auto& F : Formenmanager->Formen) {
            bool Vorhanden = false;
            for (TVirtualNode* N = VSTVokabeln->GetFirst(); N && !Vorhanden; N = VSTVokabeln->GetNext(N)) {
                const TBasicNodeData* D = Daten(VSTVokabeln, N);
                Vorhanden = D && D->Wert2 == F->VokabelID;
            }
            if (Vorhanden) continue;

            const auto& IDs = Formenmanager->VokabelIDs;
            const auto Stelle = std::find(IDs.begin(), IDs.end(), std::to_string(F->VokabelID));
            if (Stelle == IDs.end()) continue; // the analysis caches every entry it lists
            TVokabel& V = *Formenmanager->Vokabeln[static_cast<std::size_t>(Stelle - IDs.begin())];
            Datenmanager->LoadVerweise(V);
            TVirtualNode* Knoten = AddKnoten(nullptr, V.Vokabel, V.ID, 0);

            if (!chkVerweise->isChecked()) continue;
            for (const std::string& H : V.Verweise) {
                if (const auto Ziel = Datenmanager->GetVerweisID(V.ID, H)) AddKnoten(Knoten, H, *Ziel, 10);
            }
        }
    }
    if (VSTVokabeln->GetFirst()) {
        VSTVokabeln->Select(VSTVokabeln->GetFirst());
    } else {
        ZeigeLeereSeite();
        WebBrowser1->Navigate(Programmordner + "noresult.html");
    }
    edtSuchen->selectAll();
}

TVirtualNode* TfrmHaupt::AddKnoten(TVirtualNode* Parent, const std::string& Text, std::int32_t ID, std::int32_t Bild) {
    TVirtualNode* Knoten = VSTVokabeln->AddChild(Parent);
    auto* D = new TBasicNodeData;
    D->Text = Text;
    D->Wert1 = Bild;
    D->Wert2 = ID;
    D->Text3 = Text;
    *VSTVokabeln->GetNodeData(Knoten) = D;
    return Knoten;
}

void TfrmHaupt::VSTVokabelnChange(TVirtualStringTree* Sender, TVirtualNode* Node) {
    if (Sender->SelectedCount() != 1 || !Node) return;
    const TBasicNodeData* D = Daten(Sender, Node);
    const std::int32_t ID = D ? D->Wert2 : 0;
    if (ID <= 0)
        ZeigeLeereSeite();
    else
        ZeigeVokabel(ID);
}

void TfrmHaupt::ZeigeVokabel(std::int32_t ID) {
    AktuelleVokabel.reset();
    AktuelleVokabel = Datenmanager->GetVokabel(ID);
    if (AktuelleVokabel) ZeigeErgebnisseite(*AktuelleVokabel);
}

void TfrmHaupt::VSTVokabelnGetText(TVirtualStringTree* Sender, TVirtualNode* Node, int Column, std::string& CellText) {
    const TBasicNodeData* D = Daten(Sender, Node);
    if (!D) {
        CellText.clear();
        return;
    }
    if (Column == -1 || Column == 0) CellText = D->Text;
}

void TfrmHaupt::VSTVokabelnGetImageIndex(TVirtualStringTree* Sender, TVirtualNode* Node, TVTImageKind, int Column,
                                         bool&, int& ImageIndex) {
    const TBasicNodeData* D = Daten(Sender, Node);
    if (Column == -1 || Column == 0)
        ImageIndex = D ? D->Wert1 : -1;
    else
        ImageIndex = -1;
}

void TfrmHaupt::VSTVokabelnFreeNode(TVirtualStringTree* Sender, TVirtualNode* Node) {
    void** Platz = Sender->GetNodeData(Node);
    if (!Platz) return;
    delete static_cast<TBasicNodeData*>(*Platz);
    *Platz = nullptr;
}

void TfrmHaupt::btnInfoClick() { WebBrowser1->Navigate(Programmordner + "dorvalin.html"); }

void TfrmHaupt::btnOnlineClick() {
    constexpr std::intptr_t HOECHSTER_FEHLER = 32; // the shell's results up to 32 are errors
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the window handle is the window's id
    if (ShellExecuteA(reinterpret_cast<HWND>(winId()), "open", Webseite.c_str(), nullptr, nullptr, SW_SHOWNORMAL) <=
        HOECHSTER_FEHLER) {
        throw std::runtime_error("Die Adresse „" + Webseite + "“ der Einstellung webseite in " + EINSTELLUNGSDATEI +
                                 " lässt sich nicht im Browser öffnen (geöffnet werden nur http- und "
                                 "https-Adressen).");
    }
}

void TfrmHaupt::btnCloseClick() { close(); }

void TfrmHaupt::ZeigeLeereSeite() { WebBrowser1->Navigate("about:blank"); }

void TfrmHaupt::ZeigeErgebnisseite(TVokabel& V) {
    const auto Vorlage = Ergebnisseite::LeseVorlage(Programmordner + "analyse.htm");
    const auto Seite = Ergebnisseite::Baue(Vorlage, V, Formenmanager->Formen);
    const std::string Pfad = Programmordner + "tmp.htm";
    Ergebnisseite::Schreibe(Pfad, Seite);
    WebBrowser1->Navigate(Pfad);
}
