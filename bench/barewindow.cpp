// The yardstick for the program's start-up (bench/startup.sh): a bare Qt main window with a menu
// bar of four menus, shown as soon as it is made.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const QString &title : {QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Options"),
                                 QStringLiteral("&Help")})
        window.menuBar()->addMenu(title)->addAction(QStringLiteral("Item"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
