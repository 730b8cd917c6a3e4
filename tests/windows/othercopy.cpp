// A running copy of the program as an installer sees one in another user's
// session: the computer's mutex held, and no window that this session can
// reach. For the installer's test, which cannot start a second session:
//   othercopy.exe STOPFILE    holds it until the file STOPFILE exists
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const HANDLE running = CreateMutexW(nullptr, FALSE, L"Global\\Vodrin.Running");
    if (!running)
        return 1;
    // The test goes on once this is said.
    std::puts("held");
    std::fflush(stdout);
    while (GetFileAttributesA(argv[1]) == INVALID_FILE_ATTRIBUTES)
        Sleep(100);
    CloseHandle(running);
    return 0;
}
