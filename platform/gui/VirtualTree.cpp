#include "platform/gui/VirtualTree.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>

// The model asks the tree's owner for every caption and picture it shows.
class TVirtualTreeModell : public QAbstractItemModel {
public:
    // The tree owns its model.
    explicit TVirtualTreeModell(TVirtualStringTree& Baum) : QAbstractItemModel(&Baum), Baum(Baum) {}

    QModelIndex index(int Zeile, int Spalte, const QModelIndex& Eltern) const override {
        if (Spalte != 0 || Zeile < 0) return {};
        const TVirtualNode* E = Eltern.isValid() ? Knoten(Eltern) : &Baum.Wurzel;
        if (Zeile >= static_cast<int>(E->Kinder.size())) return {};
        return createIndex(Zeile, 0, E->Kinder[static_cast<std::size_t>(Zeile)].get());
    }

    QModelIndex parent(const QModelIndex& Index) const override {
        if (!Index.isValid()) return {};
        TVirtualNode* E = Knoten(Index)->Parent;
        if (!E || E == &Baum.Wurzel) return {};
        return createIndex(Zeile(E), 0, E);
    }

    int rowCount(const QModelIndex& Eltern) const override {
        if (Eltern.column() > 0) return 0;
        const TVirtualNode* E = Eltern.isValid() ? Knoten(Eltern) : &Baum.Wurzel;
        return static_cast<int>(E->Kinder.size());
    }

    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& Index, int Rolle) const override {
        if (!Index.isValid()) return {};
        TVirtualNode* N = Knoten(Index);
        if (Rolle == Qt::DisplayRole) {
            std::string Text;
            if (Baum.OnGetText) Baum.OnGetText(&Baum, N, -1, Text);
            return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
        }
        if (Rolle == Qt::DecorationRole && Baum.Bilder) {
            bool Ghosted = false;
            int Bild = -1;
            if (Baum.OnGetImageIndex) Baum.OnGetImageIndex(&Baum, N, TVTImageKind::ikNormal, -1, Ghosted, Bild);
            if (Bild >= 0) return Baum.Bilder->Bild(Bild);
        }
        return {};
    }

    static TVirtualNode* Knoten(const QModelIndex& Index) {
        return static_cast<TVirtualNode*>(Index.internalPointer());
    }

    static int Zeile(const TVirtualNode* N) {
        const auto& Geschwister = N->Parent->Kinder;
        for (std::size_t i = 0; i < Geschwister.size(); ++i)
            if (Geschwister[i].get() == N) return static_cast<int>(i);
        return 0;
    }

    void Einfuegen(TVirtualNode* Eltern, std::unique_ptr<TVirtualNode> Neu, bool Melden) {
        const int Z = static_cast<int>(Eltern->Kinder.size());
        if (Melden)
            beginInsertRows(Eltern == &Baum.Wurzel ? QModelIndex() : createIndex(Zeile(Eltern), 0, Eltern), Z, Z);
        Eltern->Kinder.push_back(std::move(Neu));
        if (Melden) endInsertRows();
    }

    void Neu() {
        beginResetModel();
        endResetModel();
    }

    void Leeren() {
        beginResetModel();
        Baum.FreiAlle(Baum.Wurzel);
        Baum.Wurzel.Kinder.clear();
        endResetModel();
    }

private:
    TVirtualStringTree& Baum;
};

TVirtualStringTree::TVirtualStringTree(QWidget* Parent) : QTreeView(Parent), Modell(new TVirtualTreeModell(*this)) {
    setModel(Modell);
    setHeaderHidden(true);
    setIndentation(14);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Horizontal grid lines. A style sheet for the items takes over their
    // whole painting, so the selection's colours are given with it.
    setStyleSheet("QTreeView::item { border-bottom: 1px solid palette(midlight); }"
                  "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }");
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& Neu, const QItemSelection&) {
                TVirtualNode* N = nullptr;
                if (!Neu.indexes().isEmpty()) N = KnotenVon(Neu.indexes().first());
                if (OnChange) OnChange(this, N);
            });
}

TVirtualStringTree::~TVirtualStringTree() {
    FreiAlle(Wurzel);
    Wurzel.Kinder.clear();
}

void TVirtualStringTree::FreiAlle(TVirtualNode& Knoten) {
    for (auto& Kind : Knoten.Kinder) {
        FreiAlle(*Kind);
        if (OnFreeNode) OnFreeNode(this, Kind.get());
        Kind->Daten = nullptr;
    }
}

TVirtualNode* TVirtualStringTree::AddChild(TVirtualNode* Parent) {
    TVirtualNode* Eltern = Parent ? Parent : &Wurzel;
    auto Neu = std::make_unique<TVirtualNode>();
    Neu->Parent = Eltern;
    TVirtualNode* Ergebnis = Neu.get();
    if (Aktualisierung > 0) GeaendertWaehrendUpdate = true;
    Modell->Einfuegen(Eltern, std::move(Neu), Aktualisierung == 0);
    return Ergebnis;
}

void TVirtualStringTree::Clear() { Modell->Leeren(); }

void TVirtualStringTree::BeginUpdate() {
    if (Aktualisierung++ == 0) {
        GeaendertWaehrendUpdate = false;
        setUpdatesEnabled(false);
    }
}

void TVirtualStringTree::EndUpdate() {
    if (Aktualisierung == 0) return;
    if (--Aktualisierung == 0) {
        if (GeaendertWaehrendUpdate) Modell->Neu();
        GeaendertWaehrendUpdate = false;
        setUpdatesEnabled(true);
    }
}

TVirtualNode* TVirtualStringTree::GetFirst() const {
    return Wurzel.Kinder.empty() ? nullptr : Wurzel.Kinder.front().get();
}

TVirtualNode* TVirtualStringTree::GetNext(TVirtualNode* Node) const {
    if (!Node) return nullptr;
    if (!Node->Kinder.empty()) return Node->Kinder.front().get();
    while (Node && Node != &Wurzel) {
        TVirtualNode* E = Node->Parent;
        const int Z = TVirtualTreeModell::Zeile(Node);
        if (Z + 1 < static_cast<int>(E->Kinder.size())) return E->Kinder[static_cast<std::size_t>(Z) + 1].get();
        Node = E;
    }
    return nullptr;
}

void** TVirtualStringTree::GetNodeData(TVirtualNode* Node) const { return Node ? &Node->Daten : nullptr; }

int TVirtualStringTree::TotalCount() const {
    int n = 0;
    for (TVirtualNode* N = GetFirst(); N; N = GetNext(N))
        ++n;
    return n;
}

int TVirtualStringTree::SelectedCount() const { return static_cast<int>(selectionModel()->selectedRows().size()); }

void TVirtualStringTree::Select(TVirtualNode* Node) {
    const QModelIndex I = IndexVon(Node);
    if (!I.isValid()) return;
    selectionModel()->setCurrentIndex(I, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

TVirtualNode* TVirtualStringTree::FocusedNode() const { return KnotenVon(selectionModel()->currentIndex()); }

void TVirtualStringTree::SetImages(TBildliste* Liste) {
    Bilder = Liste;
    viewport()->update();
}

QModelIndex TVirtualStringTree::IndexVon(TVirtualNode* Node) const {
    if (!Node || !Node->Parent) return {};
    const QModelIndex Eltern = Node->Parent == &Wurzel ? QModelIndex() : IndexVon(Node->Parent);
    return Modell->index(TVirtualTreeModell::Zeile(Node), 0, Eltern);
}

TVirtualNode* TVirtualStringTree::KnotenVon(const QModelIndex& Index) const {
    return Index.isValid() ? TVirtualTreeModell::Knoten(Index) : nullptr;
}
