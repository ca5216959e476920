#include "platform/gui/Maushook.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct THook {
    HOOKPROC Prozedur;
};

class TMausfilter : public QObject {
public:
    // Newest hook first, as the system calls them.
    std::vector<std::unique_ptr<THook>> Hooks;

    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
        if (Hooks.empty() || !Ziel->isWidgetType()) return false;
        WPARAM Nachricht = 0;
        QPoint Ort;
        switch (Ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* M = static_cast<QMouseEvent*>(Ereignis);
            if (M->button() != Qt::RightButton) return false;
            Nachricht = Ereignis->type() == QEvent::MouseButtonRelease ? WM_RBUTTONUP : WM_RBUTTONDOWN;
            Ort = M->globalPosition().toPoint();
            break;
        }
        case QEvent::ContextMenu: {
            auto* K = static_cast<QContextMenuEvent*>(Ereignis);
            if (K->reason() != QContextMenuEvent::Mouse) return false;
            Nachricht = WM_RBUTTONUP;
            Ort = K->globalPos();
            break;
        }
        default:
            return false;
        }
        MOUSEHOOKSTRUCT Daten;
        Daten.pt.x = Ort.x();
        Daten.pt.y = Ort.y();
        Daten.hwnd = static_cast<QWidget*>(Ziel);
        return Hooks.front()->Prozedur(HC_ACTION, Nachricht, reinterpret_cast<LPARAM>(&Daten)) != 0;
    }
};

TMausfilter* Filter() {
    static TMausfilter* F = nullptr;
    if (!F && qApp) {
        F = new TMausfilter;
        F->setParent(qApp);
        qApp->installEventFilter(F);
    }
    return F;
}

} // namespace

DWORD GetCurrentThreadId() { return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(QThread::currentThreadId())); }

HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD dwThreadId) {
    if (idHook != WH_MOUSE || !lpfn || dwThreadId != GetCurrentThreadId()) return nullptr;
    TMausfilter* F = Filter();
    if (!F) return nullptr;
    F->Hooks.insert(F->Hooks.begin(), std::make_unique<THook>(THook{lpfn}));
    return F->Hooks.front().get();
}

LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
    TMausfilter* F = Filter();
    if (!F) return 0;
    auto Stelle = std::find_if(F->Hooks.begin(), F->Hooks.end(), [hhk](const auto& H) { return H.get() == hhk; });
    if (Stelle == F->Hooks.end() || ++Stelle == F->Hooks.end()) return 0;
    return (*Stelle)->Prozedur(nCode, wParam, lParam);
}

bool UnhookWindowsHookEx(HHOOK hhk) {
    TMausfilter* F = Filter();
    if (!F || !hhk) return false;
    auto Stelle = std::find_if(F->Hooks.begin(), F->Hooks.end(), [hhk](const auto& H) { return H.get() == hhk; });
    if (Stelle == F->Hooks.end()) return false;
    F->Hooks.erase(Stelle);
    return true;
}

int GetClassNameA(HWND hWnd, char* lpClassName, int nMaxCount) {
    if (!hWnd || !lpClassName || nMaxCount <= 0) return 0;
    auto* W = static_cast<QWidget*>(hWnd);
    const QVariant Eigene = W->property("Fensterklasse");
    const QByteArray Name = Eigene.isValid() ? Eigene.toString().toLatin1() : QByteArray(W->metaObject()->className());
    const int n = std::min(static_cast<int>(Name.size()), nMaxCount - 1);
    std::memcpy(lpClassName, Name.constData(), static_cast<std::size_t>(n));
    lpClassName[n] = '\0';
    return n;
}

int lstrcmpA(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : ""); }
