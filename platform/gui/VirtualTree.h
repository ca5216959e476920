// A tree of nodes that asks its owner for what it paints: TVirtualStringTree
// over QTreeView. Each node carries one data slot (a pointer); the owner puts
// its object there and frees it in OnFreeNode when the node is removed.
#pragma once

#include "platform/gui/Bildliste.h"

#include <QTreeView>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TVirtualNode {
    TVirtualNode* Parent = nullptr;
    std::vector<std::unique_ptr<TVirtualNode>> Kinder;
    void* Daten = nullptr; // the node's data slot
};

enum class TVTImageKind { ikNormal, ikSelected, ikState, ikOverlay };

class TVirtualStringTree;

class TVirtualTreeModell; // the Qt model behind the view

class TVirtualStringTree : public QTreeView {
public:
    explicit TVirtualStringTree(QWidget* Parent = nullptr);
    ~TVirtualStringTree() override;

    // Events, bound by the owner.
    std::function<void(TVirtualStringTree*, TVirtualNode*)> OnChange;
    std::function<void(TVirtualStringTree*, TVirtualNode*, int Column, std::string& CellText)> OnGetText;
    std::function<void(TVirtualStringTree*, TVirtualNode*, TVTImageKind, int Column, bool& Ghosted, int& ImageIndex)>
        OnGetImageIndex;
    std::function<void(TVirtualStringTree*, TVirtualNode*)> OnFreeNode;

    // Adds a child of Parent (a top-level node when Parent is null).
    TVirtualNode* AddChild(TVirtualNode* Parent);
    // Removes every node; OnFreeNode runs for each.
    void Clear();
    void BeginUpdate();
    void EndUpdate();

    // Pre-order walk, children included; null at the end.
    TVirtualNode* GetFirst() const;
    TVirtualNode* GetNext(TVirtualNode* Node) const;
    void** GetNodeData(TVirtualNode* Node) const;
    int TotalCount() const;
    int SelectedCount() const;
    void Select(TVirtualNode* Node);
    TVirtualNode* FocusedNode() const;

    // Pictures for the nodes; the tree does not own the list.
    void SetImages(TBildliste* Bilder);
    TBildliste* Images() const { return Bilder; }

    // Index of a node for the view (tests, keyboard navigation).
    QModelIndex IndexVon(TVirtualNode* Node) const;
    TVirtualNode* KnotenVon(const QModelIndex& Index) const;

private:
    friend class TVirtualTreeModell;
    void FreiAlle(TVirtualNode& Knoten);

    TVirtualNode Wurzel;
    TVirtualTreeModell* Modell;
    TBildliste* Bilder = nullptr;
    int Aktualisierung = 0;
    bool GeaendertWaehrendUpdate = false;
};
