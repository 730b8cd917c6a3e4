#include "displayplatform.h"

#include <QtGlobal>

#include <cstring>

namespace Desktop {

QByteArray platformFor(const Session& session)
{
    if (!session.platformArgument.isEmpty())
        return session.platformArgument;
    if (!session.platformVariable.isEmpty())
        return {};
    if (session.windows)
        return "windows:fontengine=freetype";
    if (!session.x11Display.isEmpty())
        return session.waylandDisplay.isEmpty() ? QByteArray("xcb") : QByteArray("xcb;wayland");
    if (!session.waylandDisplay.isEmpty())
        return "wayland";
    return {};
}

QtArguments::QtArguments(int argc, char** argv)
{
#ifdef Q_OS_WIN
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    Session session{{}, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), windows};
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            session.platformArgument = argv[i + 1];
    m_strings.emplace_back(argc > 0 ? argv[0] : "vodrin");
    // The windows' class on X11, whatever the program file is called: the
    // desktop entry's StartupWMClass, by which a dock knows them for the
    // program's.
    m_strings.emplace_back("-name");
    m_strings.emplace_back("vodrin");
    if (const QByteArray platform = platformFor(session); !platform.isEmpty()) {
        m_strings.emplace_back("-platform");
        m_strings.push_back(platform);
    }
    for (QByteArray& s : m_strings)
        m_values.push_back(s.data());
    m_count = int(m_values.size());
    m_values.push_back(nullptr);
}

} // namespace Desktop
