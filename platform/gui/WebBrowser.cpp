#include "platform/gui/WebBrowser.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QUrl>

TWebBrowser::TWebBrowser(QWidget* Parent) : QTextBrowser(Parent) {
    setOpenLinks(false);
    setFrameShape(QFrame::StyledPanel);
}

void TWebBrowser::Navigate(const std::string& Ziel) {
    Ort = Ziel;
    if (Ziel == "about:blank") {
        clear();
        return;
    }
    const QString Pfad = QString::fromUtf8(Ziel.data(), static_cast<qsizetype>(Ziel.size()));
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::ReadOnly)) {
        setHtml(
            QStringLiteral("<p><b>Die Seite kann nicht angezeigt werden.</b></p><p>%1</p>").arg(Pfad.toHtmlEscaped()));
        return;
    }
    const QByteArray Inhalt = Datei.readAll();
    const QString Ordner = QFileInfo(Pfad).absolutePath();
    setSearchPaths({Ordner});
    document()->setBaseUrl(QUrl::fromLocalFile(Ordner + "/"));
    // A fresh document every time, so that a rewritten file and its pictures
    // are read again.
    document()->clear();
    // Line ends are normalised as a web browser does before it parses a page
    // (CR LF and CR become LF); Qt's parser would take a CR for text.
    QString Text = QString::fromUtf8(Inhalt);
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(QChar('\r'), QChar('\n'));
    setHtml(Text);
}
