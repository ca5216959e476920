// Anchoring of child widgets: each keeps its distances to the sides of its
// parent that it is anchored to, as the parent is resized.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

class TAnkerung : public QObject {
public:
    // Container: the parent whose client size the anchors refer to;
    // Entwurf: its size at design time, to which the rectangles refer.
    TAnkerung(QWidget* Container, QSize Entwurf);

    // Places W at Rechteck (design coordinates) with the given anchors.
    void Setze(QWidget* W, QRect Rechteck, int Anker);

    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;
    void Anordnen();

private:
    struct TEintrag {
        QWidget* W;
        QRect R;
        int Anker;
    };
    QWidget* Container;
    QSize Entwurf;
    std::vector<TEintrag> Eintraege;
};
