/*
 * Chooses how a colour is picked from the screen and passes the result on through picked. The
 * constructor sets the screen grab at once on xcb, connects a PortalColorPicker and asks its
 * version; portalVersion switches to the portal when the version suffices and emits methodChanged.
 * pick dispatches on m_method. An Escape shortcut in the window calls abandon, and it is enabled
 * only while a portal pick is awaited.
 */
#include "screencolorpicker.h"

#include "portalcolorpicker.h"
#include "screengrabpicker.h"

#include <QDBusConnection>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

namespace {

bool showsNothing(const QString &platformName)
{
    return platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal");
}

bool readsTheScreen(const QString &platformName)
{
    return platformName == QLatin1String("xcb");
}

} // namespace

ScreenColorPicker::ScreenColorPicker(const QString &platformName, QWidget *window, const QString &busAddress)
    : m_window(window), m_platformName(platformName)
{
    // On the offscreen or minimal platforms no portal is made, so m_portal stays null and abandon
    // and setAnswerTimeout do nothing.
    if (showsNothing(platformName))
        return;
    // The screen grab serves until the portal's version arrives; any other platform stays at None
    // meanwhile.
    if (readsTheScreen(platformName))
        m_method = Method::ScreenGrab;
    // An empty address uses the session bus; any other opens a named connection to the bus at that
    // address.
    const QDBusConnection bus = busAddress.isEmpty()
                                    ? QDBusConnection::sessionBus()
                                    : QDBusConnection::connectToBus(busAddress, QStringLiteral("chromaset-portal"));
    m_portal = new PortalColorPicker(bus, this);
    connect(m_portal, &PortalColorPicker::versionKnown, this, &ScreenColorPicker::portalVersion);
    connect(m_portal, &PortalColorPicker::picked, this, &ScreenColorPicker::picked);
    connect(m_portal, &PortalColorPicker::notPicked, this, [this](const QString &message) {
        // An empty message marks a cancel, which is not reported as a failure.
        if (!message.isEmpty())
            emit failed(message);
    });
    if (m_window) {
        m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_window);
        m_escape->setEnabled(false);
        connect(m_escape, &QShortcut::activated, this, &ScreenColorPicker::abandon);
        // Re-read after each answer, so the shortcut stays live only while a portal pick is still
        // awaited.
        const auto awaited = [this] { m_escape->setEnabled(m_portal->isPicking()); };
        connect(m_portal, &PortalColorPicker::picked, m_escape, awaited);
        connect(m_portal, &PortalColorPicker::notPicked, m_escape, awaited);
    }
    m_portal->queryVersion();
}

ScreenColorPicker::~ScreenColorPicker() = default;

void ScreenColorPicker::portalVersion(uint version)
{
    m_portalAsked = true;
    // A lower version leaves the method as it was (screen grab on xcb, otherwise None), yet the
    // portal still counts as asked.
    if (version >= PortalColorPicker::FirstPickVersion)
        m_method = Method::Portal;
    emit methodChanged();
}

QString ScreenColorPicker::unavailableReason() const
{
    if (m_method != Method::None)
        return {};
    if (showsNothing(m_platformName))
        return tr("Not available: the program shows no windows on a screen (platform \"%1\").").arg(m_platformName);
    if (!m_portalAsked)
        return tr("Asking the desktop whether it can pick colors...");
    return tr("Not available: the desktop offers no color picker (XDG desktop portal with PickColor) and does "
              "not let programs read the screen.");
}

void ScreenColorPicker::pick()
{
    switch (m_method) {
    case Method::Portal: {
        QString parent;
        // On X11 the portal is given the top-level window's id in hex as its parent, e.g. winId
        // 0x3a00007 gives "x11:3a00007"; elsewhere the parent stays empty.
        if (m_platformName == QLatin1String("xcb") && m_window)
            parent = QStringLiteral("x11:%1").arg(m_window->window()->winId(), 0, 16);
        // Any pick still awaited is given up before the new one starts.
        m_portal->abandon();
        m_portal->pick(parent);
        if (m_escape)
            m_escape->setEnabled(m_portal->isPicking());
        break;
    }
    case Method::ScreenGrab:
        // The grab picker is made on the first pick and kept for later ones.
        if (!m_grab) {
            m_grab = std::make_unique<ScreenGrabPicker>();
            connect(m_grab.get(), &ScreenGrabPicker::picked, this, &ScreenColorPicker::picked);
        }
        m_grab->start();
        break;
    case Method::None:
        break;
    }
}

void ScreenColorPicker::abandon()
{
    // Without a portal (offscreen or minimal) there is nothing to give up.
    if (!m_portal)
        return;
    m_portal->abandon();
    if (m_escape)
        m_escape->setEnabled(false);
}

void ScreenColorPicker::setAnswerTimeout(std::chrono::milliseconds timeout)
{
    if (m_portal)
        m_portal->setAnswerTimeout(timeout);
}
