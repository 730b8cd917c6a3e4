#pragma once
// The program's dialogs. They are built once at start-up, shown modally when
// needed and only hidden afterwards, so they keep their controls' state.
//
// How this differs from a plain QDialog: QDialog centres itself over its
// parent at every showing unless it was moved by the program. Ours open the
// first time at their design place (a screen position, or centred on the
// screen) and afterwards reopen exactly where, and as large as, the pupil left
// them: the place is read off the screen as the dialog closes, frame and
// all, the way it is given when the dialog opens again. Where the desktop
// offers to minimise them anyway (kwin's title bars, a task bar, Qt's own
// title bars on Wayland), a minimised dialog comes back at once: out of
// sight it would leave the pupil a program that takes no input.

#include <QDialog>
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class News;
class QAbstractButton;

class ModalDialog : public QDialog {
    Q_OBJECT
public:
    enum class Placement { CentredOnScreen, AtDesignPosition };
    enum class TitleBar {
        CloseBoxOnly, // fixed size, caption bar with a close box only
        NoButtons,    // fixed size, caption bar without any buttons
        Sizeable,     // resizable, caption bar with a close box
    };

    // A dialog with a client area of clientSize.
    ModalDialog(const QString& name, const QString& caption, QSize clientSize, TitleBar titleBar);

    // Place the dialog first opens at (the top-left of its frame).
    void setDesignPosition(QPoint topLeft);
    void setCentredOnScreen();

    // A sizeable dialog designed by its outer size: the first time it opens,
    // the whole window, frame included, is this large and the client area
    // gets what the desktop's frame leaves of it, but never less than the
    // client size it was built with. With no window manager there is no
    // frame, and the client area is the whole outer size.
    void setOuterSize(QSize outer);

    // Work done at the first showing, before the dialog is on screen: what a
    // dialog that is never opened need not do at start-up (a picture drawn,
    // a text measured).
    void atFirstShow(std::function<void()> work) { m_firstShow.push_back(std::move(work)); }

    // The control that has the focus whenever the dialog opens.
    void setActiveControl(QWidget* control) { m_activeControl = control; }

    // Shows the dialog modally; returns when it is closed.
    int showModal();

    void setVisible(bool visible) override;

    // Esc clicks the cancel button. A dialog without one stays open, where a
    // QDialog would close itself, and tells a screen reader that Enter closes it.
    void setCancelButton(QAbstractButton* button) { m_cancelButton = button; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

    // Run at every showing, before the dialog is on screen.
    virtual void FormShow(QObject* /*sender*/) {}

private:
    void fitOuterSize(QMargins frame);
    void confirmSize(QSize fitted, int tries);
    void tellHowItCloses();
    // The title and the texts of the dialog, as a screen reader in a browser hears them.
    QString spokenText() const;

    Placement m_placement = Placement::CentredOnScreen;
    QPoint m_designPosition;
    bool m_shownBefore = false;
    TitleBar m_titleBar;
    QSize m_designClientSize;
    QAbstractButton* m_cancelButton = nullptr;
    News* m_news = nullptr; // made at the first Esc that does not close the dialog
    QWidget* m_activeControl = nullptr;
    std::vector<std::function<void()>> m_firstShow;
    QSize m_outerSize;
    bool m_fittingOuterSize = false;
    QPoint m_lastPosition;
    QSize m_lastSize;
    bool m_keptInReach = false;
    bool m_showingAnew = false;
};
