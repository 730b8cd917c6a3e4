#include "fontpreparation.h"

#include <QFontDatabase>
#include <QStringList>

#include <system_error>

#if VODRIN_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontPreparation::FontPreparation()
{
#if VODRIN_HAS_FONTCONFIG
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the windows do it all, as they would anyway.
    }
#endif
}

FontPreparation::~FontPreparation()
{
    wait();
}

void FontPreparation::applicationMade(std::function<void()> ahead)
{
    {
        std::unique_lock lock(m_mutex);
        // Qt's first face would have fontconfig read the whole configuration
        // again beside the thread: where Qt connects quickly (its offscreen
        // platform) the windows wait for the thread's reading instead.
        if (m_thread.joinable())
            m_told.wait(lock, [this] { return m_configurationRead; });
        m_applicationMade = true;
        m_ahead = std::move(ahead);
    }
    m_told.notify_all();
}

void FontPreparation::wait()
{
    {
        const std::lock_guard lock(m_mutex);
        // The thread waits for the application only while it may yet come.
        if (!m_applicationMade)
            m_ending = true;
    }
    m_told.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void FontPreparation::run()
{
#if VODRIN_HAS_FONTCONFIG
    // FcInit() reads the configuration only where there is no current one
    // yet, and makes what it read the current one: the very call Qt makes
    // when it first looks for a face.
    FcInit();
#endif
    std::function<void()> ahead;
    {
        std::unique_lock lock(m_mutex);
        m_configurationRead = true;
        m_told.notify_all();
        m_told.wait(lock, [this] { return m_applicationMade || m_ending; });
        if (!m_applicationMade)
            return;
        ahead = std::move(m_ahead);
    }
    // Asking for the families fills the database.
    (void)QFontDatabase::families();
    try {
        if (ahead)
            ahead();
    } catch (...) {
        // What was not done ahead the windows do when they need it, and an
        // error in it reaches the error box from there.
    }
}
