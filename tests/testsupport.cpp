/*
 * Lets a test act while a modal dialog blocks it: a one-millisecond timer is started before the
 * blocking call and fires inside the dialog's own loop. The timer of whenModal lives on the heap,
 * so it must be set before the dialog opens and goes after one use, while errorBoxesDuring polls
 * just as long as its action runs. The other helpers clear leftover modal windows and lower the
 * process's file size limit for a scope.
 */
#include "testsupport.h"

#include "startup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

void prepareTestApplication(QApplication& app)
{
    prepareApplication(app);
}

void whenModal(std::function<void(QWidget*)> action)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer(qApp);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == before.data() || !modal->isVisible())
            return;
        // Stopped first, as the action may run a nested loop in which the timer would fire again;
        // deleted later, as this lambda belongs to it.
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

void pressKey(QWidget* window, int key)
{
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key(key));
}

void pressWhenModal(int key)
{
    whenModal([key](QWidget* modal) { pressKey(modal, key); });
}

QStringList errorBoxesDuring(const std::function<void()>& action)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            // Read before the click, which closes the box.
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start();
    action();
    return texts;
}

void closeStrayModals()
{
    int open = 0;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->hide();
        // Gives up at the 17th window, so one that keeps coming back cannot hang the run.
        if (++open > 16)
            break;
    }
    QCOMPARE(open, 0);
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_before = static_cast<long long>(limit.rlim_cur);
    // A write past the limit raises SIGXFSZ, which would end the test.
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit moves; the hard one stays, so the destructor can raise it again.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_before);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_signal);
}
