// Renders an SVG drawing into a picture file of the given size (the format
// follows the file ending: .png or .bmp). Used by the build for the program's
// pictures.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "Aufruf: bilder QUELLE.svg ZIEL.(png|bmp) BREITE HOEHE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const int Breite = std::atoi(argv[3]);
    const int Hoehe = std::atoi(argv[4]);
    if (Breite <= 0 || Hoehe <= 0 || Breite > 1024 || Hoehe > 1024) {
        std::fprintf(stderr, "bilder: ungültige Größe %s x %s\n", argv[3], argv[4]);
        return 2;
    }
    QSvgRenderer Zeichnung(QString::fromLocal8Bit(argv[1]));
    if (!Zeichnung.isValid()) {
        std::fprintf(stderr, "bilder: %s ist keine lesbare SVG-Zeichnung\n", argv[1]);
        return 1;
    }
    const QString Ziel = QString::fromLocal8Bit(argv[2]);
    const bool Bmp = Ziel.endsWith(".bmp", Qt::CaseInsensitive);
    QImage Bild(Breite, Hoehe, Bmp ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    Bild.fill(Bmp ? Qt::white : Qt::transparent);
    QPainter Maler(&Bild);
    Maler.setRenderHint(QPainter::Antialiasing);
    Zeichnung.render(&Maler);
    Maler.end();
    if (!Bild.save(Ziel)) {
        std::fprintf(stderr, "bilder: %s kann nicht geschrieben werden\n", argv[2]);
        return 1;
    }
    return 0;
}
