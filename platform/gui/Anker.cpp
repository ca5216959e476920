#include "platform/gui/Anker.h"

#include <QEvent>

TAnkerung::TAnkerung(QWidget* Container, QSize Entwurf) : QObject(Container), Container(Container), Entwurf(Entwurf) {
    Container->installEventFilter(this);
}

void TAnkerung::Setze(QWidget* W, QRect Rechteck, int Anker) {
    Eintraege.push_back({W, Rechteck, Anker});
    Anordnen();
}

bool TAnkerung::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    if (Ziel == Container && Ereignis->type() == QEvent::Resize) Anordnen();
    return false;
}

void TAnkerung::Anordnen() {
    const int dx = Container->width() - Entwurf.width();
    const int dy = Container->height() - Entwurf.height();
    for (const TEintrag& E : Eintraege) {
        QRect R = E.R;
        const bool L = E.Anker & akLeft, Rt = E.Anker & akRight;
        const bool T = E.Anker & akTop, B = E.Anker & akBottom;
        if (L && Rt)
            R.setWidth(std::max(0, R.width() + dx));
        else if (Rt)
            R.moveLeft(R.left() + dx);
        if (T && B)
            R.setHeight(std::max(0, R.height() + dy));
        else if (B)
            R.moveTop(R.top() + dy);
        E.W->setGeometry(R);
    }
}
