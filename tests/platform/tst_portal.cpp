#include "platform/portalcolorpicker.h"
#include "platform/screencolorpicker.h"

#include "support/portalcolor.h"
#include "support/privatebus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

const QString BackendName = QStringLiteral("org.freedesktop.impl.portal.desktop.chromasettest");
const QString Desktop = QStringLiteral("chromasettest");

// The desktop's side of the colour pick, as a desktop environment implements it behind the portal
// service (org.freedesktop.impl.portal.Screenshot, with the Access dialog the service needs
// beside it): the service calls it and passes its answer on to the program. It answers with the
// response and colour the test sets, and keeps what it was asked. It runs in a thread of its own,
// as a backend runs in a process of its own.
class TestBackend : public QObject
{
    Q_OBJECT

public:
    QAtomicInteger<uint> response = 0;
    PortalColor color;
    QAtomicInt picks = 0;
    QString parentWindow; // of the last pick
};

class ScreenshotBackend : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.Screenshot")

public:
    explicit ScreenshotBackend(TestBackend *backend) : QDBusAbstractAdaptor(backend), m_backend(*backend) {}

public slots:
    uint PickColor(const QDBusObjectPath &handle, const QString &appId, const QString &parentWindow,
                   const QVariantMap &options, QVariantMap &results)
    {
        Q_UNUSED(handle);
        Q_UNUSED(appId);
        Q_UNUSED(options);
        ++m_backend.picks;
        m_backend.parentWindow = parentWindow;
        if (m_backend.response == 0)
            results.insert(QStringLiteral("color"), QVariant::fromValue(m_backend.color));
        return m_backend.response;
    }

private:
    TestBackend &m_backend;
};

// Grants what the service asks the user about.
class AccessBackend : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.impl.portal.Access")

public:
    explicit AccessBackend(TestBackend *backend) : QDBusAbstractAdaptor(backend) {}

public slots:
    uint AccessDialog(const QDBusObjectPath &, const QString &, const QString &, const QString &, const QString &,
                      const QString &, const QVariantMap &, QVariantMap &)
    {
        return 0;
    }
};

} // namespace

// Picking a colour through the real desktop portal service (xdg-desktop-portal), on a message bus
// of the test's own that starts it, with a backend of the test's own registered for the test's
// desktop: a pick answered, and a pick cancelled. Without any portal the Wayland and X11 cases are
// checked in tst_screenpick.
class tst_Portal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void theServiceReportsAPicker();
    void pickAnsweredOrCancelled_data();
    void pickAnsweredOrCancelled();

private:
    QTemporaryDir m_portals;
    PrivateBus m_bus;
    QString m_skip;
    TestBackend *m_backend = new TestBackend; // lives in m_thread, and goes with it
    QThread m_thread;
    std::unique_ptr<QDBusConnection> m_backendBus;
};

void tst_Portal::initTestCase()
{
    qDBusRegisterMetaType<PortalColor>();
    const QString service = QStringLiteral("/usr/libexec/xdg-desktop-portal");
    if (!QFile::exists(service)) {
        m_skip = QStringLiteral("the portal service is not installed (Debian package xdg-desktop-portal)");
        return;
    }
    // The portal service finds its backends in this directory and takes the one for the desktop.
    QFile portal(m_portals.filePath(QStringLiteral("chromasettest.portal")));
    QVERIFY(portal.open(QIODevice::WriteOnly));
    portal.write("[portal]\nDBusName=" + BackendName.toUtf8() +
                 "\nInterfaces=org.freedesktop.impl.portal.Screenshot;org.freedesktop.impl.portal.Access;\nUseIn=" +
                 Desktop.toUtf8() + "\n");
    portal.close();
    // The bus starts the portal service and its permission store, and nothing else it may ask for.
    QVERIFY(QDir(m_portals.path()).mkpath(QStringLiteral("services")));
    const std::pair<const char *, const char *> services[] = {
        {"org.freedesktop.portal.Desktop", "/usr/libexec/xdg-desktop-portal"},
        {"org.freedesktop.impl.portal.PermissionStore", "/usr/libexec/xdg-permission-store"}};
    for (const auto &[name, program] : services) {
        QFile file(m_portals.filePath(QStringLiteral("services/%1.service").arg(QLatin1String(name))));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[D-BUS Service]\nName=") + name + "\nExec=" + program + "\n");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), m_portals.path());
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), Desktop);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!m_bus.start(&m_skip, m_portals.filePath(QStringLiteral("services")), environment)) {
        if (m_skip.isEmpty())
            m_skip = QStringLiteral("the private message bus did not start");
        return;
    }

    // The backend is on the bus before the portal service starts and looks for it.
    m_backendBus = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("chromaset-test-backend")));
    QVERIFY(m_backendBus->isConnected());
    new ScreenshotBackend(m_backend);
    new AccessBackend(m_backend);
    m_backend->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_backend, &QObject::deleteLater);
    m_thread.start();
    QVERIFY(m_backendBus->registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_backend,
                                         QDBusConnection::ExportAdaptors));
    QVERIFY(m_backendBus->registerService(BackendName));
}

void tst_Portal::cleanupTestCase()
{
    if (m_backendBus) {
        m_backendBus->unregisterService(BackendName);
        m_backendBus->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("chromaset-test-backend"));
    }
    if (m_thread.isRunning()) {
        m_thread.quit();
        m_thread.wait();
    } else {
        delete m_backend;
    }
}

void tst_Portal::init()
{
    if (!m_skip.isEmpty())
        QSKIP(qPrintable(m_skip));
}

// Asked on a Wayland desktop, the service itself (started by the bus) offers the picker.
void tst_Portal::theServiceReportsAPicker()
{
    ScreenColorPicker picker(QStringLiteral("wayland"), nullptr, m_bus.address());
    QSignalSpy changed(&picker, &ScreenColorPicker::methodChanged);
    QVERIFY(changed.wait(20000));
    QCOMPARE(picker.method(), ScreenColorPicker::Method::Portal);
    const QDBusConnection bus =
        QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("chromaset-test-program"));
    QVERIFY(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop")));
}

void tst_Portal::pickAnsweredOrCancelled_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<QColor>("color"); // invalid: nothing picked

    QTest::newRow("answered") << 0u << QColor(51, 102, 153);
    QTest::newRow("cancelled") << 1u << QColor();
}

void tst_Portal::pickAnsweredOrCancelled()
{
    QFETCH(uint, response);
    QFETCH(QColor, color);
    m_backend->response = response;
    m_backend->color = {0.2, 0.4, 0.6};
    const int picksBefore = m_backend->picks.loadRelaxed();

    PortalColorPicker picker(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("chromaset-test-program")));
    QSignalSpy picked(&picker, &PortalColorPicker::picked);
    QSignalSpy notPicked(&picker, &PortalColorPicker::notPicked);
    picker.pick(QStringLiteral("x11:2a"));
    QTRY_VERIFY_WITH_TIMEOUT(!picked.isEmpty() || !notPicked.isEmpty(), 20000);

    QCOMPARE(m_backend->picks.loadRelaxed(), picksBefore + 1);
    QCOMPARE(m_backend->parentWindow, QStringLiteral("x11:2a")); // passed on for the picker's place
    if (color.isValid()) {
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.constFirst().constFirst().value<QColor>(), color);
    } else {
        QVERIFY(picked.isEmpty());
        QCOMPARE(notPicked.constFirst().constFirst().toString(), QString()); // a cancel says nothing
    }
    QVERIFY(!picker.isPicking());
}

QTEST_MAIN(tst_Portal)
#include "tst_portal.moc"
