// Opening an address in the user's default program: ShellExecuteA over
// QDesktopServices. Only web addresses (http, https) are opened.
#pragma once

#include "platform/gui/Maushook.h"

inline constexpr int SW_SHOWNORMAL = 1;

// Returns a value greater than 32 on success, as the system call does.
std::intptr_t ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile, const char* lpParameters,
                            const char* lpDirectory, int nShowCmd);
