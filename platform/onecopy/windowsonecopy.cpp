// One copy per user session on Windows. The first copy creates a mutex in
// the session's own namespace and a message-only window of a class of its
// own; a later start in the same session finds the mutex, finds the window,
// lets the running copy take the foreground (only the program the pupil just
// started may give it) and asks it to come forward; then it ends. The mutex
// goes when the copy ends, however it ends.
//
// The installer finds running copies by a second mutex, in the computer's
// namespace, open while a copy of any user runs; the message window takes
// its request to close, WM_CLOSE, as Windows' own windows do.
#include "onecopy.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <windows.h>

#include <sddl.h>

namespace {

constexpr wchar_t SessionMutex[] = L"Local\\Vodrin.Running";
constexpr wchar_t ComputerMutex[] = L"Global\\Vodrin.Running";
constexpr wchar_t WindowClass[] = L"Vodrin.Running";

// How long a later start looks for the window of a copy that is still
// starting (it has the mutex, and makes the window at once).
constexpr int FindWaitMs = 5000;
// How long a later start waits for the running copy to come forward.
constexpr UINT AnswerWaitMs = 2000;
// How long a later start waits for a copy that is ending to be gone.
constexpr ULONGLONG EndingWaitMs = 10000;

OneCopy::Requests requests;
// The first copy's, while it is the session's copy.
HANDLE sessionMutex = nullptr;
HWND messageWindow = nullptr;

// The request to come forward, the same number in every program that asks for it.
UINT comeForwardMessage()
{
    static const UINT message = RegisterWindowMessageW(L"Vodrin.ComeForward");
    return message;
}

LRESULT CALLBACK answer(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message != 0 && message == comeForwardMessage()) {
        // At once, while the later start waits: the foreground is the
        // running copy's only until the later start ends. Nothing comes
        // forward once the copy is ending.
        return requests.comeForward && requests.comeForward() ? 1 : 0;
    }
    if (message == WM_CLOSE) {
        // Ended in the event loop, once this message is answered: the
        // installer waits for the copy to end, not for the answer.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                if (requests.close)
                    requests.close();
            },
            Qt::QueuedConnection);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

// Open until the program ends. Any user's copy may open it (for SYNCHRONIZE
// only, which is all a copy or the installer asks of it), so that it stays
// while any copy runs, whoever started the first.
void holdComputerMutex()
{
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;0x00100000;;;WD)", SDDL_REVISION_1,
                                                         &attributes.lpSecurityDescriptor, nullptr);
    CreateMutexExW(attributes.lpSecurityDescriptor ? &attributes : nullptr, ComputerMutex, 0, SYNCHRONIZE);
    LocalFree(attributes.lpSecurityDescriptor);
}

// True when the running copy answered that it comes forward; false when
// none was found in time, or it did not answer or said no (it is ending, or
// hangs).
bool askRunningCopy()
{
    for (int waited = 0; waited < FindWaitMs; waited += 50) {
        if (const HWND running = FindWindowExW(HWND_MESSAGE, nullptr, WindowClass, nullptr)) {
            DWORD process = 0;
            GetWindowThreadProcessId(running, &process);
            AllowSetForegroundWindow(process);
            DWORD_PTR result = 0;
            return SendMessageTimeoutW(running, comeForwardMessage(), 0, 0, SMTO_ABORTIFHUNG, AnswerWaitMs, &result) &&
                result == 1;
        }
        Sleep(50);
    }
    return false;
}

// True when this start is the session's copy: it holds the session's mutex.
bool takeSessionMutex()
{
    sessionMutex = CreateMutexW(nullptr, FALSE, SessionMutex);
    if (sessionMutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(sessionMutex);
        sessionMutex = nullptr;
        return false;
    }
    return true;
}

} // namespace

namespace OneCopy {

bool claim(Requests given)
{
    // A copy that does not come forward is ending (or hangs): this start
    // takes its place once it has gone.
    const ULONGLONG deadline = GetTickCount64() + EndingWaitMs;
    for (bool asked = false; !takeSessionMutex(); asked = true) {
        if ((!asked && askRunningCopy()) || GetTickCount64() >= deadline)
            return false;
        Sleep(100);
    }
    holdComputerMutex();
    requests = std::move(given);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = answer;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = WindowClass;
    RegisterClassW(&windowClass);
    messageWindow = CreateWindowExW(0, WindowClass, L"Vodrin", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    windowClass.hInstance, nullptr);
    return true;
}

void release()
{
    // The computer's mutex stays until the program has ended: an installer
    // waits for that, since the program's file is in use until then.
    if (messageWindow)
        DestroyWindow(messageWindow);
    if (sessionMutex)
        CloseHandle(sessionMutex);
    messageWindow = nullptr;
    sessionMutex = nullptr;
}

} // namespace OneCopy
