#pragma once
// The font work of start-up, done on a thread of its own beside the windows'.
//
// On Linux Qt finds the faces through fontconfig, which reads the system's
// configuration (some forty XML files under /etc/fonts, a few milliseconds)
// when the first text is measured; then Qt lists every face the system has
// in its font database. The program measures text as soon as it makes its
// main window (the distance scale's numbers), so both would stand in the
// way of its first frame. Instead fontconfig reads its configuration from
// the first line of main(), while Qt connects to the display; once the
// application exists Qt's font database is filled on the same thread, and
// then whatever else start-up hands it (pictures with text in them), while
// the windows are being made (where Qt connects to its display faster than
// fontconfig reads, the windows wait for the reading). Fontconfig keeps the configuration it read as
// its current one, and Qt's font database and its lists of fallback faces
// are one for all threads: nothing is done twice and the faces and their
// rendering are the same. Whatever the windows ask for before it is ready
// waits for it (Qt's font database is locked while it is filled).
//
// Where Qt finds the faces without fontconfig (Windows, the browser)
// nothing is done ahead and the job is left to the windows.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class FontPreparation {
public:
    // Starts reading fontconfig's configuration.
    FontPreparation();
    // Waits for the thread; what the application was not made for is not done.
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    // Call once the application exists, before the first text is measured:
    // waits for fontconfig's configuration, then has the thread fill Qt's
    // font database and run `ahead`, and returns.
    void applicationMade(std::function<void()> ahead = {});

    // Returns once everything asked for is done and the thread has ended.
    // Call it before the application is destroyed.
    void wait();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_told;
    bool m_configurationRead = false;
    bool m_applicationMade = false;
    bool m_ending = false;
    std::function<void()> m_ahead;
    std::thread m_thread;
};
