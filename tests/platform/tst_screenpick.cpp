/*
 * Tests how ScreenColorPicker chooses a way to pick a colour from the screen and how it carries
 * out the pick. For the portal tests, a FakePortal runs in its own thread on a private bus under
 * the portal's well-known name. The picker reads its version property and calls PickColor, and the
 * fake answers with a Response signal on the request object path, or never answers. The fake
 * counts picks, version reads and Close calls in atomics that the test thread reads. For the X11
 * tests, VirtualScreen starts Xvfb and this same binary runs again as a child on it, where
 * x11PickInChild reads the pixels of a TargetWindow; CHROMASET_PICK_CHILD marks that child and
 * decides which tests skip.
 */
#include "platform/portalcolorpicker.h"
#include "platform/screencolorpicker.h"
#include "platform/screengrabpicker.h"

#include "app/mainwindow.h"
#include "support/modalanswerer.h"
#include "support/find.h"
#include "support/portalcolor.h"
#include "support/privatebus.h"
#include "support/startfiles.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// A colour of the wrong shape: a structure of one number.
struct PortalOneNumber
{
    // The only member marshalled, so the structure carries one double where PortalColor carries
    // three.
    double value = 0;
};

// Writes the value as a D-Bus structure holding a single double, so a reply built with it has a
// colour entry whose shape the picker must reject.
QDBusArgument &operator<<(QDBusArgument &argument, const PortalOneNumber &number)
{
    argument.beginStructure();
    argument << number.value;
    argument.endStructure();
    return argument;
}

// Reads the same one-double structure back; it exists so qDBusRegisterMetaType can accept the
// type.
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalOneNumber &number)
{
    argument.beginStructure();
    argument >> number.value;
    argument.endStructure();
    return argument;
}

// How the fake portal answers a pick.
enum class Answer { Color, OneNumber, Never };

} // namespace

// Needed for QVariant::fromValue on the one-number colour and for Answer as a QFETCH column type.
Q_DECLARE_METATYPE(PortalOneNumber)
Q_DECLARE_METATYPE(Answer)

namespace {

// A request object that counts the program's Close calls.
class FakeRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    // Keeps a reference to the counter owned by FakePortal; the portal is also the parent, so the
    // request never outlives the counter it writes to.
    FakeRequest(QAtomicInt &closes, QObject *parent) : QObject(parent), m_closes(closes) {}

public slots:
    // Exported as a D-Bus method by ExportAllSlots; it runs in the portal's thread, which is why
    // the counter is atomic.
    void Close() { ++m_closes; }

private:
    QAtomicInt &m_closes;
};

// The desktop's side of org.freedesktop.portal.Screenshot: answers PickColor on the request
// object a real portal uses, with the response and colour the test sets, or never. It runs in a
// thread of its own, as a real portal runs in a process of its own.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)

public:
    // The response is the portal's result code: 0 with a colour, or any other value with empty
    // results. The answer chooses which colour entry goes with 0, or whether any signal comes at
    // all.
    FakePortal(uint version, uint response, PortalColor color, Answer answer = Answer::Color)
        : m_version(version), m_response(response), m_color(color), m_answer(answer)
    {
    }

    // Read over D-Bus as the version property; each read is counted so a test can prove the picker
    // never asked.
    uint version() const
    {
        // Possible in a const getter only because versionQueries is mutable.
        ++versionQueries;
        return m_version;
    }

    // Written in the portal thread and read by the test thread with loadRelaxed, so all three
    // counters are atomics.
    mutable QAtomicInt versionQueries = 0;
    QAtomicInt picks = 0;
    QAtomicInt closes = 0;

public slots:
    // Builds the request path the way the portal convention does: the caller's unique bus name
    // without its leading colon, with dots made underscores, then the handle_token the caller
    // chose. The caller can therefore know the path before the reply arrives.
    QDBusObjectPath PickColor(const QString &parentWindow, const QVariantMap &options)
    {
        Q_UNUSED(parentWindow);
        ++picks;
        // For example, a sender ":1.42" becomes "1_42", giving
        // /org/freedesktop/portal/desktop/request/1_42/<token>.
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        QDBusConnection bus = connection();
        // The request object is registered before any answer, so Close calls reach it in every
        // mode; with Never, Close is the only thing that ever happens on it.
        bus.registerObject(path, new FakeRequest(closes, this), QDBusConnection::ExportAllSlots);
        if (m_answer == Answer::Never)
            return QDBusObjectPath(path);
        // The answer comes after the call's reply, when the user has picked.
        QTimer::singleShot(10, this, [this, bus, path] {
            QDBusMessage response = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                               QStringLiteral("Response"));
            QVariantMap results;
            // Only a result of 0 carries a colour; for other results the map stays empty.
            if (m_response == 0 && m_answer == Answer::Color)
                results.insert(QStringLiteral("color"), QVariant::fromValue(m_color));
            if (m_response == 0 && m_answer == Answer::OneNumber)
                results.insert(QStringLiteral("color"), QVariant::fromValue(PortalOneNumber{m_color.red}));
            // The Response signal's arguments in the portal's order: the result code, then the
            // results dictionary.
            response << m_response << results;
            QDBusConnection(bus).send(response);
        });
        return QDBusObjectPath(path);
    }

private:
    uint m_version;
    uint m_response;
    PortalColor m_color;
    Answer m_answer;
};

// The portal, if any, on the bus in its own thread for the time of a test.
class PortalOnBus
{
public:
    // Each instance opens its own named connection to the bus at the address. With no version, it
    // registers nothing, which stands for a desktop without a portal, and portal() then returns
    // null.
    PortalOnBus(const QString &address, std::optional<uint> version, uint response = 0, PortalColor color = {},
                Answer answer = Answer::Color)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("fake-portal-%1").arg(++s_count)))
    {
        if (!version)
            return;
        m_portal = std::make_unique<FakePortal>(*version, response, color, answer);
        // Moved before the thread starts and before export, so the D-Bus calls to the portal are
        // delivered in the portal's own thread while the test thread waits.
        m_portal->moveToThread(&m_thread);
        m_thread.start();
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_portal.get(),
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
        // The picker finds the portal by this well-known name; leave and comeBack drop and take it
        // again on the same connection.
        m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    // Takes the name and the object off the bus first, so no call can arrive while the thread is
    // stopping, and only then stops the thread and closes the connection.
    ~PortalOnBus()
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    // Null when the instance was built without a version.
    FakePortal *portal() const { return m_portal.get(); }

    // The portal's name leaves the bus, as when its process ends, and comes back.
    void leave() { m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")); }
    // The same FakePortal object returns, so its counters keep counting across the absence.
    void comeBack() { m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")); }

private:
    // Shared by all instances for the whole test run, so names stay unique between rows as well.
    static inline int s_count = 0;
    QDBusConnection m_bus;
    QThread m_thread;
    std::unique_ptr<FakePortal> m_portal;
};

// An X server of the test's own, when Xvfb is installed.
class VirtualScreen
{
public:
    // whyNot must point to a string; it is set whenever false is returned.
    bool start(QString *whyNot)
    {
        // An empty result means Xvfb was not found, and the caller turns the message into a skip.
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            *whyNot = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
            return false;
        }
        // Xvfb takes a free display number itself and tells it on its standard output.
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-br")});
        QByteArray number;
        // Stops at the first newline or when no output arrives within 20 s. The number may come in
        // several pieces, so the pieces are added together.
        while (!number.contains('\n') && m_server.waitForReadyRead(20000))
            number += m_server.readAllStandardOutput();
        // Trimming drops the newline; a number such as 99 becomes the display ":99".
        if (!number.trimmed().isEmpty())
            m_display = u':' + QString::fromLatin1(number.trimmed());
        if (m_display.isEmpty())
            *whyNot = QStringLiteral("Xvfb did not start");
        // An empty display, whether from a timeout or a server that exited, counts as failure.
        return !m_display.isEmpty();
    }
    ~VirtualScreen()
    {
        // Runs even when start failed; then there is nothing to wait for.
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// A window of one colour with a line of another, one device pixel wide, at device pixel column
// LineColumn.
constexpr QRgb Ground = 0xFF123456;
constexpr QRgb Line = 0xFFFA8007;
constexpr int LineColumn = 61;

class TargetWindow : public QWidget
{
public:
    // No frame, and bypassing the window manager keeps the window exactly at the geometry given,
    // which the pixel positions in the child depend on.
    TargetWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        // The window spans logical x 40 to 140. The main window is later moved to 300, so it
        // cannot cover this one.
        setGeometry(40, 40, 100, 60);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The image is made in device pixels, so at scale 2 a 100×60 window becomes 200×120 and
        // the line is still exactly one device pixel wide.
        const qreal ratio = devicePixelRatioF();
        QImage image(QSize(width(), height()) * ratio, QImage::Format_RGB32);
        image.fill(Ground);
        // The line runs the full height, so every row of a sample taken around it has the line
        // colour in its middle column.
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(LineColumn, y, Line);
        // Marking the ratio makes drawImage at (0, 0) fill the logical size one to one with device
        // pixels, with no further scaling.
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, image);
    }
};

// Delivers the event straight to the widget, bypassing the window system. The local position is
// derived from the global one, and only presses carry the button in the buttons state.
void sendMouse(QWidget *target, QEvent::Type type, const QPointF &global, Qt::MouseButton button)
{
    QMouseEvent event(type, target->mapFromGlobal(global), global, button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

// Picking a colour from the screen: through the desktop portal on a private bus, and by reading
// the pixels of an X server of the test's own, at scale 1 and 2.
class tst_ScreenPick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void whichWay_data();
    void whichWay();
    void portalAnswer_data();
    void portalAnswer();
    void portalCancelOrFailure_data();
    void portalCancelOrFailure();
    void portalAnswerWithoutAColor_data();
    void portalAnswerWithoutAColor();
    void portalPickGivenUp_data();
    void portalPickGivenUp();
    void offscreenMenuItemSaysWhy();
    void x11Pick_data();
    void x11Pick();
    // Run by x11Pick in a child process on the X server.
    void x11PickInChild();

private:
    // Its address is passed both to each PortalOnBus and to each picker, so they talk over this
    // bus and not the session bus.
    PrivateBus m_bus;
    QString m_noBus; // why the portal tests cannot run
};

void tst_ScreenPick::initTestCase()
{
    // Registered so QVariant::fromValue of either type marshals into a D-Bus argument in the
    // fake's answer.
    qDBusRegisterMetaType<PortalColor>();
    qDBusRegisterMetaType<PortalOneNumber>();
    // The child process needs no bus and does not start one. A start that fails without giving a
    // reason still leaves m_noBus non-empty, and every portal test checks that string to skip.
    if (!qEnvironmentVariableIsSet("CHROMASET_PICK_CHILD") && !m_bus.start(&m_noBus) && m_noBus.isEmpty())
        m_noBus = QStringLiteral("the private message bus did not start");
}

void tst_ScreenPick::whichWay_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<std::optional<uint>>("portalVersion"); // nullopt: no portal on the bus
    QTest::addColumn<ScreenColorPicker::Method>("method");
    QTest::addColumn<QString>("reason");

    using Method = ScreenColorPicker::Method;
    // Rows give the platform name and the portal's version, or no portal. They expect a method,
    // plus a reason that must appear in unavailableReason and is empty exactly when a method is
    // found.
    QTest::newRow("Wayland, portal 2") << QStringLiteral("wayland") << std::optional<uint>(2) << Method::Portal
                                       << QString();
    // Version 1 of the Screenshot interface lacks PickColor, so it counts as no portal.
    QTest::newRow("Wayland, portal 1 has no PickColor") << QStringLiteral("wayland") << std::optional<uint>(1)
                                                        << Method::None << QStringLiteral("offers no color picker");
    QTest::newRow("Wayland, no portal") << QStringLiteral("wayland") << std::optional<uint>() << Method::None
                                        << QStringLiteral("offers no color picker");
    QTest::newRow("X11, no portal: the screen is read")
        << QStringLiteral("xcb") << std::optional<uint>() << Method::ScreenGrab << QString();
    // Even on X11, a portal of version 2 or later is preferred over reading the screen.
    QTest::newRow("X11, portal 3 comes first")
        << QStringLiteral("xcb") << std::optional<uint>(3) << Method::Portal << QString();
    QTest::newRow("offscreen, not even asked")
        << QStringLiteral("offscreen") << std::optional<uint>(2) << Method::None << QStringLiteral("offscreen");
}

void tst_ScreenPick::whichWay()
{
    QFETCH(QString, platform);
    QFETCH(std::optional<uint>, portalVersion);
    QFETCH(ScreenColorPicker::Method, method);
    QFETCH(QString, reason);
    if (!m_noBus.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No private message bus: ") + m_noBus));
    PortalOnBus portal(m_bus.address(), portalVersion);

    // The picker probes the bus asynchronously and reports the result through methodChanged.
    ScreenColorPicker picker(platform, nullptr, m_bus.address());
    QSignalSpy changed(&picker, &ScreenColorPicker::methodChanged);
    // On offscreen the method is settled without asking the bus, so no signal is awaited.
    if (platform != QLatin1String("offscreen"))
        QVERIFY(changed.wait(5000));
    QCOMPARE(picker.method(), method);
    QCOMPARE(picker.isAvailable(), method != ScreenColorPicker::Method::None);
    QVERIFY2(picker.unavailableReason().contains(reason), qPrintable(picker.unavailableReason()));
    // Together with the contains check above, this also fails a row that expects no reason but
    // gets one, since contains("") is always true.
    QCOMPARE(picker.unavailableReason().isEmpty(), reason.isEmpty());
    if (platform == QLatin1String("offscreen"))
        QCOMPARE(portal.portal()->versionQueries.loadRelaxed(), 0);
}

void tst_ScreenPick::portalAnswer_data()
{
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<QColor>("color");

    // Each channel is multiplied by 255 and rounded: 0.5 gives 127.5, which becomes 128.
    QTest::newRow("a half rounds up, to 128") << 0.5 << 0.5 << 0.5 << QColor(128, 128, 128);
    QTest::newRow("the ends") << 0.0 << 1.0 << 0.0 << QColor(0, 255, 0);
    // 0.998 × 255 = 254.49 gives 254, 0.002 × 255 = 0.51 gives 1, and 0.498 × 255 = 126.99 gives
    // 127; cutting down instead would give 254, 0 and 126.
    QTest::newRow("to nearest, not down") << 0.998 << 0.002 << 0.498 << QColor(254, 1, 127);
    // 100.49 and 100.51 times 255 over 255 land on either side of the half, giving 100 and 101;
    // 0.2 × 255 = 51.
    QTest::newRow("just below a half") << 100.49 / 255 << 100.51 / 255 << 0.2 << QColor(100, 101, 51);
    // 1.2 is capped at 255 and -0.1 raised to 0 before conversion.
    QTest::newRow("outside 0..1 clamped") << 1.2 << -0.1 << 1.0 << QColor(255, 0, 255);
}

void tst_ScreenPick::portalAnswer()
{
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QFETCH(QColor, color);
    if (!m_noBus.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No private message bus: ") + m_noBus));
    PortalOnBus portal(m_bus.address(), 2, 0, PortalColor{red, green, blue});
    ScreenColorPicker picker(QStringLiteral("wayland"), nullptr, m_bus.address());
    // Waited for, because the method is decided only once the probe of the bus has answered.
    QTRY_COMPARE(picker.method(), ScreenColorPicker::Method::Portal);

    QSignalSpy picked(&picker, &ScreenColorPicker::picked);
    QSignalSpy failed(&picker, &ScreenColorPicker::failed);
    picker.pick();
    QVERIFY(picked.wait(5000));
    QCOMPARE(picked.first().first().value<QColor>(), color);
    // Exactly one PickColor call per pick.
    QCOMPARE(portal.portal()->picks.loadRelaxed(), 1);
    QCOMPARE(failed.count(), 0);
}

void tst_ScreenPick::portalCancelOrFailure_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<bool>("told");

    // In the portal's codes, 1 is a user's cancel, which the picker must pass over in silence; 2
    // is any other end, which it must report.
    QTest::newRow("cancelled by the user, nothing said") << 1u << false;
    QTest::newRow("ended otherwise, told") << 2u << true;
}

void tst_ScreenPick::portalCancelOrFailure()
{
    QFETCH(uint, response);
    QFETCH(bool, told);
    if (!m_noBus.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No private message bus: ") + m_noBus));
    PortalOnBus portal(m_bus.address(), 2, response, PortalColor{0.1, 0.2, 0.3});
    ScreenColorPicker picker(QStringLiteral("wayland"), nullptr, m_bus.address());
    QTRY_COMPARE(picker.method(), ScreenColorPicker::Method::Portal);

    QSignalSpy picked(&picker, &ScreenColorPicker::picked);
    QSignalSpy failed(&picker, &ScreenColorPicker::failed);
    picker.pick();
    QTRY_COMPARE(portal.portal()->picks.loadRelaxed(), 1);
    // Well beyond the fake's 10 ms delay, so a signal that was going to come has come.
    QTest::qWait(300); // the answer's time
    QCOMPARE(picked.count(), 0);
    QCOMPARE(failed.count(), told ? 1 : 0);
}

void tst_ScreenPick::portalAnswerWithoutAColor_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<PortalColor>("color");

    // Reading three numbers from it used to abort the whole program.
    QTest::newRow("a structure of one number") << Answer::OneNumber << PortalColor{0.5, 0.5, 0.5};
    // The shape is right, but a NaN channel cannot be a colour.
    QTest::newRow("not a number") << Answer::Color << PortalColor{std::nan(""), 0.2, 0.3};
    QTest::newRow("infinite") << Answer::Color << PortalColor{0.1, HUGE_VAL, 0.3};
}

// A malformed answer is told, never taken as a colour.
void tst_ScreenPick::portalAnswerWithoutAColor()
{
    QFETCH(Answer, answer);
    QFETCH(PortalColor, color);
    if (!m_noBus.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No private message bus: ") + m_noBus));
    PortalOnBus portal(m_bus.address(), 2, 0, color, answer);
    ScreenColorPicker picker(QStringLiteral("wayland"), nullptr, m_bus.address());
    QTRY_COMPARE(picker.method(), ScreenColorPicker::Method::Portal);

    QSignalSpy picked(&picker, &ScreenColorPicker::picked);
    QSignalSpy failed(&picker, &ScreenColorPicker::failed);
    picker.pick();
    // The failure text must say there is no colour, and picked must stay silent.
    QVERIFY(failed.wait(5000));
    QVERIFY2(failed.first().first().toString().contains(QStringLiteral("no color")),
             qPrintable(failed.first().first().toString()));
    QCOMPARE(picked.count(), 0);
}

void tst_ScreenPick::portalPickGivenUp_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("told"); // empty: nothing is said
    QTest::addColumn<int>("closes");   // Close calls that reach the request

    // Rows give how the pending pick ends, the text the failure must contain, and how many Close
    // calls the request gets. When the portal leaves, its name is gone, so a Close sent to it
    // cannot arrive.
    QTest::newRow("the portal leaves the bus") << QStringLiteral("leave") << QStringLiteral("stopped") << 0;
    QTest::newRow("no answer in time") << QStringLiteral("wait") << QStringLiteral("in time") << 1;
    // Escape is the user's own giving up, so nothing is reported, but the request is still closed.
    QTest::newRow("Escape in the window") << QStringLiteral("escape") << QString() << 1;
    // A second pick while one is pending closes the first request and sends a new PickColor.
    QTest::newRow("F3 again starts a new pick") << QStringLiteral("again") << QString() << 1;
}

// A portal that takes the request and never answers leaves the pick waiting; it is given up, and
// the next pick goes out.
void tst_ScreenPick::portalPickGivenUp()
{
    QFETCH(QString, how);
    QFETCH(QString, told);
    QFETCH(int, closes);
    if (!m_noBus.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No private message bus: ") + m_noBus));
    PortalOnBus portal(m_bus.address(), 2, 0, {}, Answer::Never);
    // An active window gives the picker a parent and lets the Escape key click reach it.
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ScreenColorPicker picker(QStringLiteral("wayland"), &window, m_bus.address());
    QTRY_COMPARE(picker.method(), ScreenColorPicker::Method::Portal);
    // Only the "wait" row times out, after 300 ms; the others get 60 s, so their outcome cannot
    // come from the timer.
    picker.setAnswerTimeout(std::chrono::milliseconds(how == u"wait" ? 300 : 60000));

    QSignalSpy failed(&picker, &ScreenColorPicker::failed);
    picker.pick();
    QTRY_COMPARE(portal.portal()->picks.loadRelaxed(), 1);
    if (how == u"again") {
        picker.pick();
        QTRY_COMPARE(portal.portal()->picks.loadRelaxed(), 2);
    } else if (how == u"leave")
        portal.leave();
    else if (how == u"escape")
        QTest::keyClick(&window, Qt::Key_Escape);
    if (told.isEmpty()) {
        // Room for an unwanted failure signal to arrive before the count is checked.
        QTest::qWait(200);
        QCOMPARE(failed.count(), 0);
    } else {
        QVERIFY(failed.wait(5000));
        QVERIFY2(failed.first().first().toString().contains(told), qPrintable(failed.first().first().toString()));
    }
    // Close reaches the fake asynchronously, so the count is waited for.
    QTRY_COMPARE(portal.portal()->closes.loadRelaxed(), closes);

    // The name must be back, or the final pick would have no portal to reach.
    if (how == u"leave")
        portal.comeBack();
    const int picks = portal.portal()->picks.loadRelaxed();
    picker.pick();
    // Proves the given-up pick no longer blocks: the next pick reaches the portal again.
    QTRY_COMPARE(portal.portal()->picks.loadRelaxed(), picks + 1);
}

// Without a screen the item cannot work: it tells why, also when it is pressed.
void tst_ScreenPick::offscreenMenuItemSaysWhy()
{
    // The child runs on xcb, where the item works, so this test belongs only to the parent.
    if (qEnvironmentVariableIsSet("CHROMASET_PICK_CHILD"))
        QSKIP("The offscreen platform's test");
    const std::unique_ptr<QTemporaryDir> dataDir = newDataDirectory();
    QVERIFY(dataDir);
    MainWindow form(dataDir->path());
    auto *item = child<QAction>(form, QStringLiteral("mnuPickFromScreen"));
    // The item's status tip names the offscreen platform as the reason, and the tool tip shows the
    // same text.
    QVERIFY2(item->statusTip().contains(QStringLiteral("offscreen")), qPrintable(item->statusTip()));
    QCOMPARE(item->toolTip(), item->statusTip());
    QString message;
    // Captures the text of the next message box and closes it, so trigger returns instead of
    // waiting on a modal dialog.
    ModalAnswerer::answerMessage(message);
    item->trigger();
    QCOMPARE(message, item->statusTip());
}

void tst_ScreenPick::x11Pick_data()
{
    QTest::addColumn<QString>("scale");
    // Scale 2 puts two device pixels in each logical pixel, which tests that reads use device
    // pixels.
    QTest::newRow("scale 1") << QStringLiteral("1");
    QTest::newRow("scale 2") << QStringLiteral("2");
}

void tst_ScreenPick::x11Pick()
{
    QFETCH(QString, scale);
    // Without this skip the child would start another Xvfb and another child.
    if (qEnvironmentVariableIsSet("CHROMASET_PICK_CHILD"))
        QSKIP("Run by the parent test only");
    VirtualScreen screen;
    QString whyNot;
    if (!screen.start(&whyNot))
        QSKIP(qPrintable(QStringLiteral("No X server for the test: ") + whyNot));

    // The same test binary runs again with only x11PickInChild selected, in an environment that
    // puts it on the new X server.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CHROMASET_PICK_CHILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("DISPLAY"), screen.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The scale factor makes Qt use that device pixel ratio for the child's windows.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    // No desktop portal may answer for the screen.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    // Removed so nothing in the child can turn to a Wayland compositor.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    child.setProcessEnvironment(environment);
    // Merged channels put the child's errors into the text shown when a check fails.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("x11PickInChild")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // Exit code 0 alone would also pass a child that skipped, so the PASS line is required as
    // well.
    QVERIFY2(output.contains("PASS   : tst_ScreenPick::x11PickInChild()"), output.constData());
}

void tst_ScreenPick::x11PickInChild()
{
    if (!qEnvironmentVariableIsSet("CHROMASET_PICK_CHILD"))
        QSKIP("Runs in the child process that x11Pick starts on its own X server");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // 1 or 2 here, as set by QT_SCALE_FACTOR in the parent.
    const qreal scale = qApp->devicePixelRatio();

    TargetWindow target;
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    const QPointF origin = target.mapToGlobal(QPointF(0, 0));
    // Device pixel column c of the window, in the middle of the pixel, as a global position.
    const auto at = [&](int column) { return origin + QPointF((column + 0.5) / scale, 20); };
    // Retried until the window's content has reached the screen.
    QTRY_COMPARE(ScreenGrabPicker::screenPixel(at(LineColumn)), QColor(Line));

    // The pixel under the point, not one at the scaled distance nor a neighbour.
    QCOMPARE(ScreenGrabPicker::screenPixel(at(LineColumn - 1)), QColor(Ground));
    // At scale 2, a read at the logical distance instead of the device one, or one rounded to a
    // neighbour, would land on Ground here.
    QCOMPARE(ScreenGrabPicker::screenPixel(at(LineColumn + 1)), QColor(Ground));
    const QImage around = ScreenGrabPicker::pixelsAround(at(LineColumn));
    // The sample is a square of 2·Reach + 1 device pixels centred on the point.
    QCOMPARE(around.size(), QSize(2 * ScreenGrabPicker::Reach + 1, 2 * ScreenGrabPicker::Reach + 1));
    for (int x = 0; x < around.width(); ++x) {
        // Checked on the top and bottom rows: the line must be in the centre column only, so the
        // sample is neither shifted nor scaled.
        QCOMPARE(QColor(around.pixel(x, 0)), QColor(x == ScreenGrabPicker::Reach ? Line : Ground));
        QCOMPARE(QColor(around.pixel(x, around.height() - 1)), QColor(x == ScreenGrabPicker::Reach ? Line : Ground));
    }

    // Through the main window: F3's command, the magnifier beside the pointer, a click.
    const std::unique_ptr<QTemporaryDir> dataDir = newDataDirectory();
    QVERIFY(dataDir);
    MainWindow form(dataDir->path());
    // Keeps the main window clear of the target, which is then raised so nothing covers the line.
    form.move(300, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    target.raise();
    auto *item = child<QAction>(form, QStringLiteral("mnuPickFromScreen"));
    QVERIFY(item->isEnabled());
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F3));
    // The colour fields before any pick; every cancel must leave exactly these.
    const QString before[3] = {child<QLineEdit>(form, QStringLiteral("txtRed"))->text(),
                               child<QLineEdit>(form, QStringLiteral("txtGreen"))->text(),
                               child<QLineEdit>(form, QStringLiteral("txtBlue"))->text()};
    const auto fields = [&form] {
        return QStringList{child<QLineEdit>(form, QStringLiteral("txtRed"))->text(),
                           child<QLineEdit>(form, QStringLiteral("txtGreen"))->text(),
                           child<QLineEdit>(form, QStringLiteral("txtBlue"))->text()};
    };

    // Escape and a right click cancel: nothing changes.
    for (int way = 0; way < 2; ++way) {
        // Each pass opens the magnifier, moves it over the line, then cancels it with Escape in
        // the first pass and a right press in the second.
        item->trigger();
        QWidget *magnifier = topLevel(QStringLiteral("frmScreenPicker"));
        QVERIFY(magnifier);
        QTRY_VERIFY(magnifier->isVisible());
        sendMouse(magnifier, QEvent::MouseMove, at(LineColumn), Qt::NoButton);
        if (way == 0) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(magnifier, &escape);
        } else {
            sendMouse(magnifier, QEvent::MouseButtonPress, at(LineColumn), Qt::RightButton);
        }
        QVERIFY(!magnifier->isVisible());
        QCOMPARE(fields(), QStringList(std::begin(before), std::end(before)));
    }

    item->trigger();
    QWidget *magnifier = topLevel(QStringLiteral("frmScreenPicker"));
    QTRY_VERIFY(magnifier->isVisible());
    // A cross cursor while the pick is under way.
    QCOMPARE(magnifier->cursor().shape(), Qt::CrossCursor);
    sendMouse(magnifier, QEvent::MouseMove, at(LineColumn), Qt::NoButton);
    // The description gives the colour under the pointer in hex, so it follows each motion.
    QCOMPARE(magnifier->accessibleDescription(), QStringLiteral("#FA8007"));
    // The magnifier stays clear of the point, so it never covers and reads its own pixels.
    QVERIFY(!magnifier->geometry().contains(at(LineColumn).toPoint()));
    sendMouse(magnifier, QEvent::MouseMove, at(LineColumn + 3), Qt::NoButton);
    QCOMPARE(magnifier->accessibleDescription(), QStringLiteral("#123456"));

    // A motion and a click in one go, as a quick hand or any automation makes them: the window
    // system measured both from where the magnifier stood before the motion moved it.
    sendMouse(magnifier, QEvent::MouseMove, at(LineColumn) + QPointF(200, 100), Qt::NoButton);
    // Unlike sendMouse, these calls go through Qt's window system event path, with local and
    // global positions given separately and increasing timestamps.
    QWindow *window = magnifier->windowHandle();
    // The local position is measured in the magnifier's window for the global point of the line,
    // so a picker that rebuilt the point from local coordinates and the window's newer place would
    // read elsewhere.
    const QPointF measured = window->mapFromGlobal(at(LineColumn));
    qt_handleMouseEvent(window, measured, at(LineColumn), Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                        1000);
    qt_handleMouseEvent(window, measured, at(LineColumn), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, 1001);
    QVERIFY(!magnifier->isVisible());
    // Line's red, green and blue as the fields show them: the click picked the line's pixel and
    // closed the magnifier.
    QCOMPARE(fields(), (QStringList{QStringLiteral("250"), QStringLiteral("128"), QStringLiteral("7")}));
    // The release comes after the magnifier has gone and must neither pick nor fail.
    qt_handleMouseEvent(window, measured, at(LineColumn), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, 1002);
}

// The platform comes from the environment: the parent's is offscreen, as offscreenMenuItemSaysWhy
// checks, and the child is given xcb by x11Pick.
QTEST_MAIN(tst_ScreenPick)
#include "tst_screenpick.moc"
