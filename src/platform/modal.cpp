/*
 * Centres a window on its owner's window within the owner's screen, and shows it application-modal
 * in a local event loop that ends when the window is hidden or destroyed.
 */
#include "modal.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// Ends a local event loop when the watched window is hidden.
class HideWatcher : public QObject
{
public:
    explicit HideWatcher(QEventLoop &loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return false;
    }

private:
    QEventLoop &m_loop;
};

} // namespace

void centerOnOwner(QWidget *window, const QWidget *owner)
{
    const QWidget *ownerWindow = owner->window();
    QRect frame = window->frameGeometry();
    frame.moveCenter(ownerWindow->frameGeometry().center());
    if (const QScreen *screen = ownerWindow->screen()) {
        const QRect available = screen->availableGeometry();
        // The upper bound never falls below the left edge, so a window wider than the screen is
        // kept at the left. Example: a window 400 wide, centred at 1800 on a screen running from 0
        // to 1919, has its left at 1600, which is moved to 1519.
        frame.moveLeft(
            qBound(available.left(), frame.left(), qMax(available.left(), available.right() - frame.width())));
        frame.moveTop(qBound(available.top(), frame.top(), qMax(available.top(), available.bottom() - frame.height())));
    }
    window->move(frame.topLeft());
}

void showModal(QWidget *window, QWidget *owner)
{
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return;
    }
    if (owner) {
        // winId creates the native window, so windowHandle is not null on the next line.
        window->winId();
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());
        centerOnOwner(window, owner);
    }
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->activateWindow();

    QEventLoop loop;
    QPointer<QWidget> guard(window);
    HideWatcher watcher(loop);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The loop runs only while the window is still shown: a window already hidden again would send
    // no Hide to end it.
    if (window->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->removeEventFilter(&watcher);
}
