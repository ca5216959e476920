// Mouse hooks of the program's own thread, over an application-wide event
// filter. A hook procedure sees every right-button press and release (and the
// context-menu request that follows them) before the widget does, and swallows
// it by returning a non-zero value.
#pragma once

#include <cstdint>

using HHOOK = void*;
using HWND = void*;
using HINSTANCE = void*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using DWORD = unsigned long;
using HOOKPROC = LRESULT (*)(int nCode, WPARAM wParam, LPARAM lParam);

inline constexpr int WH_MOUSE = 7;
inline constexpr int HC_ACTION = 0;
inline constexpr WPARAM WM_RBUTTONDOWN = 0x204;
inline constexpr WPARAM WM_RBUTTONUP = 0x205;

struct POINT {
    long x = 0;
    long y = 0;
};

struct MOUSEHOOKSTRUCT {
    POINT pt;
    HWND hwnd = nullptr; // the widget under the mouse
    unsigned wHitTestCode = 0;
    std::uintptr_t dwExtraInfo = 0;
};

HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);
bool UnhookWindowsHookEx(HHOOK hhk);
DWORD GetCurrentThreadId();

// The class name of a widget: its property "Fensterklasse" when set, else the
// name of its Qt class. Returns the length copied (without the final zero).
int GetClassNameA(HWND hWnd, char* lpClassName, int nMaxCount);
int lstrcmpA(const char* a, const char* b);

// The class name the page pane's drawing area reports.
inline constexpr const char* BROWSERFENSTERKLASSE = "Internet Explorer_Server";
