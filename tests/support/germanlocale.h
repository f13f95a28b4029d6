#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <clocale>

// A German locale for the C library (a decimal comma: "0,5"), as a German user's session has it.
// Where the machine has none installed, it is made with localedef into folder, which the C library
// is then pointed at through LOCPATH. Returns the locale's name, or an empty string with why in
// error when it cannot be had.
inline QString makeGermanLocale(const QString &folder, QString &error)
{
    const QString name = QStringLiteral("de_DE.UTF-8");
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        std::setlocale(LC_NUMERIC, "C");
        return name;
    }
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     QDir(folder).filePath(name)});
    // localedef warns about the locale's sources and exits 1 for a locale that is still usable.
    if (!localedef.waitForFinished(60000) || localedef.exitStatus() != QProcess::NormalExit ||
        localedef.exitCode() > 1) {
        error = QStringLiteral("localedef could not make de_DE.UTF-8 (the locales package has its sources): ") +
                QString::fromLocal8Bit(localedef.readAllStandardError());
        return {};
    }
    qputenv("LOCPATH", QFile::encodeName(folder));
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        error = QStringLiteral("de_DE.UTF-8 was made in %1 but the C library does not take it").arg(folder);
        return {};
    }
    std::setlocale(LC_NUMERIC, "C");
    return name;
}
