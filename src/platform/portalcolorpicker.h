#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <chrono>

class QDBusPendingCallWatcher;

// Picking a colour on the screen through the desktop: the XDG desktop portal's
// org.freedesktop.portal.Screenshot.PickColor (interface version 2 or later), which Wayland
// compositors offer and which lets the desktop show its own picker. The answer comes later as the
// Response signal of a request object; its "color" holds three doubles 0 to 1 in sRGB. A pick
// whose answer cannot come (the portal left the bus, or gave none in time) ends with a message.
class PortalColorPicker : public QObject
{
    Q_OBJECT

public:
    // The first version of the Screenshot portal that has PickColor.
    static constexpr uint FirstPickVersion = 2;

    explicit PortalColorPicker(const QDBusConnection &bus, QObject *parent = nullptr);

    // Asks the portal for the version of its Screenshot interface, without waiting: the answer
    // comes as versionKnown, 0 when no portal answers.
    void queryVersion();

    // Asks the desktop to let the user pick a colour. parentWindow identifies the window the
    // desktop's picker belongs to ("x11:<hexadecimal window id>"), empty when there is none to
    // name. Another pick while one is running is ignored.
    void pick(const QString &parentWindow = {});
    bool isPicking() const { return !m_requestPath.isEmpty(); }

    // Gives up the pick that is awaited and asks the desktop to close its picker; nothing follows.
    void abandon();

    // How long an answer is awaited: the user may take their time, but a portal that hangs would
    // otherwise keep the pick waiting for ever.
    static constexpr std::chrono::minutes DefaultAnswerTimeout{5};
    void setAnswerTimeout(std::chrono::milliseconds timeout) { m_answerTimer.setInterval(timeout); }

    // A component of the portal's answer (0 to 1) as 0 to 255: rounded to nearest, a half up (0.5
    // gives 128), clamped. An answer with a value that is not a finite number is no colour.
    static int channelByte(double value);

signals:
    void versionKnown(uint version);
    // The colour the user picked.
    void picked(const QColor &color);
    // The user cancelled, or the desktop could not pick (message says why; empty for a cancel).
    void notPicked(const QString &message);

private slots:
    void response(uint code, const QVariantMap &results);

private:
    void listenTo(const QString &requestPath);
    void stopListening();
    void requestAnswered(QDBusPendingCallWatcher *watcher, uint request);
    void answerLost(const QString &message);

    QDBusConnection m_bus;
    QString m_requestPath; // the request object whose Response is awaited; empty while idle
    uint m_requests = 0;   // for a new token each time
    QTimer m_answerTimer;
};
