#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class PortalColorPicker;
class ScreenGrabPicker;
class QShortcut;
class QWidget;

// A colour from anywhere on the screen, by the best way the desktop offers: the desktop portal
// (PortalColorPicker) wherever it has PickColor, Wayland included; else, on X11, reading the
// screen's pixels (ScreenGrabPicker); else none. The offscreen and minimal platforms show nothing
// on a screen and pick nothing. The portal's answer to the version query comes after
// construction: until then the picker reads the screen where it can, and methodChanged tells
// when the portal takes over.
class ScreenColorPicker : public QObject
{
    Q_OBJECT

public:
    enum class Method { None, Portal, ScreenGrab };

    // platformName: Qt's platform plugin (QGuiApplication::platformName()). The portal is asked on
    // the session bus, or on the bus at busAddress when one is given; on a platform that shows
    // nothing no bus is asked at all.
    ScreenColorPicker(const QString &platformName, QWidget *window, const QString &busAddress = {});
    ~ScreenColorPicker() override;

    Method method() const { return m_method; }
    bool isAvailable() const { return m_method != Method::None; }
    // Why no colour can be picked from the screen; empty while one can.
    QString unavailableReason() const;

    // Lets the user pick; picked follows, or nothing when the user cancels. A pick through the
    // portal that is still awaited is given up for the new one: the user asks again because the
    // desktop's picker is gone or stuck.
    void pick();
    // Gives up a pick through the portal that is still awaited (Escape in the window does too).
    void abandon();
    // For a desktop that never answers.
    void setAnswerTimeout(std::chrono::milliseconds timeout);

signals:
    void picked(const QColor &color);
    // The desktop could not pick (not sent for a cancel).
    void failed(const QString &message);
    void methodChanged();

private:
    void portalVersion(uint version);

    QWidget *m_window;
    QString m_platformName;
    Method m_method = Method::None;
    bool m_portalAsked = false; // whether the portal's version is known
    PortalColorPicker *m_portal = nullptr;
    QShortcut *m_escape = nullptr;            // in the window, while the portal's answer is awaited
    std::unique_ptr<ScreenGrabPicker> m_grab; // made on the first pick
};
