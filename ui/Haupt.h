// The main window: search field, result tree, page pane and buttons.
#pragma once

#include "engine/Formenmanager.h"
#include "platform/gui/Bildliste.h"
#include "platform/gui/Maushook.h"
#include "platform/gui/VirtualTree.h"
#include "platform/gui/WebBrowser.h"
#include "store/Vokabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QWidget>

#include <memory>
#include <string>

class TfrmHaupt : public QWidget {
public:
    // Programmordner: the program's folder, ending in "/"; Webseite: the
    // address that "Online" opens.
    TfrmHaupt(std::string Programmordner, std::string Webseite);
    ~TfrmHaupt() override;

    void FormCreate();
    void FormDestroy();

    void btnSuchenClick();
    void Suche();
    TVirtualNode* AddKnoten(TVirtualNode* Parent, const std::string& Text, std::int32_t ID, std::int32_t Bild);
    void VSTVokabelnChange(TVirtualStringTree* Sender, TVirtualNode* Node);
    void ZeigeVokabel(std::int32_t ID);
    void VSTVokabelnGetText(TVirtualStringTree* Sender, TVirtualNode* Node, int Column, std::string& CellText);
    void VSTVokabelnGetImageIndex(TVirtualStringTree* Sender, TVirtualNode* Node, TVTImageKind Kind, int Column,
                                  bool& Ghosted, int& ImageIndex);
    void VSTVokabelnFreeNode(TVirtualStringTree* Sender, TVirtualNode* Node);
    void btnInfoClick();
    void btnOnlineClick();
    void btnCloseClick();
    void ZeigeLeereSeite();
    void ZeigeErgebnisseite(TVokabel& V);

    QLabel* Image1;
    QLabel* Label1;
    QLineEdit* edtSuchen;
    QPushButton* btnSuchen;
    QWidget* Panel1;
    TVirtualStringTree* VSTVokabeln;
    QSplitter* Splitter1;
    QWidget* Panel2;
    TWebBrowser* WebBrowser1;
    QCheckBox* chkVerweise;
    QPushButton* btnOnline;
    QPushButton* btnInfo;
    QPushButton* btnClose;

    // Read access for the page and for tests.
    const TFormenmanager* GetFormenmanager() const { return Formenmanager.get(); }
    const TVokabel* GetAktuelleVokabel() const { return AktuelleVokabel.get(); }

private:
    void BaueKomponenten();

    std::unique_ptr<TFormenmanager> Formenmanager;
    std::unique_ptr<TVokabel> AktuelleVokabel;
    std::string Programmordner;
    std::string Webseite;
};

extern TfrmHaupt* frmHaupt;
extern HHOOK MausHookHandle;

// The hook procedure that keeps the page pane from opening its context menu.
LRESULT MausHookProc(int nCode, WPARAM wParam, LPARAM lParam);

// The tree's pictures (14, of which 0 marks an entry and 10 a cross-reference),
// loaded from the program folder's "bilder/".
TBildliste& imgVokabel(const std::string& Programmordner);
