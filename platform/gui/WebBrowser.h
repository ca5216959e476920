// The page pane: TWebBrowser over QTextBrowser. It shows a local HTML file or
// the empty page "about:blank"; pictures referenced by bare name are looked
// for beside the page.
#pragma once

#include <QTextBrowser>

#include <string>

class TWebBrowser : public QTextBrowser {
public:
    explicit TWebBrowser(QWidget* Parent = nullptr);

    // Shows the file at the path (read anew every time, also when the path is
    // the same as before), or the empty page for "about:blank".
    void Navigate(const std::string& Ziel);

    // What was navigated to last.
    const std::string& LocationURL() const { return Ort; }

private:
    std::string Ort;
};
