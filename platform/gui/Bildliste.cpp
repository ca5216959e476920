#include "platform/gui/Bildliste.h"

#include <QFileInfo>

void TBildliste::Laden(const std::vector<QString>& Dateien) {
    Bilder.clear();
    for (const QString& Datei : Dateien)
        Bilder.push_back(QFileInfo::exists(Datei) ? QIcon(Datei) : QIcon());
}

QIcon TBildliste::Bild(int Index) const {
    if (Index < 0 || Index >= Count()) return QIcon();
    return Bilder[static_cast<std::size_t>(Index)];
}
