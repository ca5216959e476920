// A list of small pictures addressed by index (an image list).
#pragma once

#include <QIcon>
#include <QString>

#include <vector>

class TBildliste {
public:
    // Loads the pictures from the files, in order; a missing file gives an
    // empty picture at its place.
    void Laden(const std::vector<QString>& Dateien);
    int Count() const { return static_cast<int>(Bilder.size()); }
    // The picture at the index, or an empty one outside the list.
    QIcon Bild(int Index) const;

private:
    std::vector<QIcon> Bilder;
};
