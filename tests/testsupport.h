#pragma once
// What the window tests share: a main() that prepares the application as the
// program does, and ways to act on a modal dialog from inside its own loop.

#include <QApplication>
#include <QtTest>

#include <functional>

class QWidget;

// Runs action on the next modal window that opens (one that is not the modal
// window open now), from inside that window's own event loop.
void whenModal(std::function<void(QWidget*)> action);

// Presses key in a window as the pupil would: on its focused control.
void pressKey(QWidget* window, int key);

// Presses key on the next modal window that opens; returns at once.
void pressWhenModal(int key);

// Runs action and answers every error box that opens meanwhile with its OK
// button, as the pupil would; returns their texts in order.
QStringList errorBoxesDuring(const std::function<void()>& action);

// Fails if a modal window is still open; closes it so later tests can run.
void closeStrayModals();

void prepareTestApplication(QApplication& app);

// While it lives, no file can grow beyond the given size: a write past it
// fails with "File too large" as one past a full disk fails with "No space
// left on device". Unlike a full disk it needs no privileges and binds root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long long m_before = -1;
    void (*m_signal)(int) = nullptr;
};

#define VODRIN_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv)                                                               \
    {                                                                                             \
        QApplication app(argc, argv);                                                             \
        prepareTestApplication(app);                                                              \
        TestClass test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&test, argc, argv);                                                   \
    }
