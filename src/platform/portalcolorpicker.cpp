#include "portalcolorpicker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <algorithm>
#include <cmath>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal answers a property query within milliseconds; a desktop that takes longer has no
// working portal worth waiting for.
constexpr int VersionTimeout = 3000;
// The user takes as long as they like to pick.
constexpr int PickTimeout = 10000;

} // namespace

PortalColorPicker::PortalColorPicker(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(DefaultAnswerTimeout);
    connect(&m_answerTimer, &QTimer::timeout, this, [this] {
        abandon();
        emit notPicked(tr("The desktop's color picker gave no answer in time; the pick was given up."));
    });
    // Only a name that leaves: a call to a portal not yet running starts it, which registers it.
    auto *watcher = new QDBusServiceWatcher(PortalService, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { answerLost(tr("The desktop's color picker stopped without an answer.")); });
}

void PortalColorPicker::queryVersion()
{
    if (!m_bus.isConnected()) {
        emit versionKnown(0);
        return;
    }
    QDBusMessage query = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    query << ScreenshotInterface << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(query, VersionTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        emit versionKnown(reply.isError() ? 0 : reply.value().variant().toUInt());
    });
}

int PortalColorPicker::channelByte(double value)
{
    return int(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

void PortalColorPicker::pick(const QString &parentWindow)
{
    if (isPicking())
        return;
    if (!m_bus.isConnected()) {
        emit notPicked(tr("There is no connection to the desktop's message bus."));
        return;
    }
    // The request object's path is known before the call (from the token and this connection's
    // name), so the answer cannot come before the program listens for it.
    const QString token = QStringLiteral("chromaset%1").arg(++m_requests);
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    listenTo(QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token));

    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenshotInterface, QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, PickTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request = m_requests](QDBusPendingCallWatcher *finished) { requestAnswered(finished, request); });
    m_answerTimer.start();
}

void PortalColorPicker::abandon()
{
    if (!isPicking())
        return;
    m_bus.send(QDBusMessage::createMethodCall(PortalService, m_requestPath, RequestInterface, QStringLiteral("Close")));
    stopListening();
}

void PortalColorPicker::answerLost(const QString &message)
{
    if (!isPicking())
        return;
    stopListening();
    emit notPicked(message);
}

// The call's reply names the request object. One for a request given up since is let go.
void PortalColorPicker::requestAnswered(QDBusPendingCallWatcher *watcher, uint request)
{
    watcher->deleteLater();
    if (request != m_requests || !isPicking())
        return;
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        answerLost(reply.error().message());
        return;
    }
    // A portal older than the handle token names its request object itself.
    const QString path = reply.value().path();
    if (isPicking() && path != m_requestPath) {
        stopListening();
        listenTo(path);
    }
}

void PortalColorPicker::listenTo(const QString &requestPath)
{
    m_requestPath = requestPath;
    m_bus.connect(PortalService, m_requestPath, RequestInterface, QStringLiteral("Response"), this,
                  SLOT(response(uint, QVariantMap)));
}

void PortalColorPicker::stopListening()
{
    m_bus.disconnect(PortalService, m_requestPath, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(response(uint, QVariantMap)));
    m_requestPath.clear();
    m_answerTimer.stop();
}

void PortalColorPicker::response(uint code, const QVariantMap &results)
{
    stopListening();
    // 0 is success, 1 a cancel by the user, 2 any other end.
    if (code != 0) {
        emit notPicked(code == 1 ? QString() : tr("The desktop could not pick a color."));
        return;
    }
    // Read only what has the promised shape: reading a double that is not there aborts the
    // program inside the bus library.
    const QVariant color = results.value(QStringLiteral("color"));
    double rgb[3] = {};
    bool read = false;
    if (color.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = color.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("(ddd)")) {
            argument.beginStructure();
            argument >> rgb[0] >> rgb[1] >> rgb[2];
            argument.endStructure();
            read = std::all_of(std::begin(rgb), std::end(rgb), [](double value) { return std::isfinite(value); });
        }
    }
    if (!read) {
        emit notPicked(tr("The desktop's answer held no color."));
        return;
    }
    emit picked(QColor(channelByte(rgb[0]), channelByte(rgb[1]), channelByte(rgb[2])));
}
