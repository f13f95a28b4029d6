#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include "app/mainwindow.h"
#include "core/datafiles.h"
#include "pictures/pictureloader.h"

#include <memory>

// The main window reads config.crs as it starts and ends the program without one: a test that
// creates it first gives its data directory this file, the one the program ships (a white page,
// black text, blue links, purple visited links, red active links and hover, no hover style).
inline const QByteArray ShippedConfig = "#FALSE#\r\n"
                                        "0,0,0,-2147483643\r\n"
                                        "\"FFFFFF\",\"000000\",\"0000FF\",\"800080\",\"FF0000\",\"FF0000\"\r\n"
                                        "\"\"\r\n";

inline bool writeConfig(const QString &directory, const QByteArray &bytes = ShippedConfig)
{
    QFile file(QDir(directory).filePath(QStringLiteral("config.crs")));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The main window prepares the font window at start-up, which asks the user to repair a missing
// fonts.crs. Tests that start the main window on their own data directory put one there first:
// by default the file a first start repairs to (size "Normal", the preview in the first face, no
// face).
inline bool putFontsFile(const QString &dataDir, const QByteArray &bytes = QByteArrayLiteral("0,#TRUE#\r\n"))
{
    QFile file(dataDir + QStringLiteral("/fonts.crs"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The files the main window needs to start: config.crs and fonts.crs as the program ships them.
inline bool writeStartFiles(const QString &directory)
{
    return writeConfig(directory) && putFontsFile(directory);
}

// The data directory the tests of a program start their main windows on.
inline QString &testDataDirectory()
{
    static QString directory;
    return directory;
}

inline void setDataDirectory(const QString &path)
{
    testDataDirectory() = path;
}

// A new temporary data directory holding the start files, made the tests' data directory;
// nullptr when it cannot be made.
inline std::unique_ptr<QTemporaryDir> newDataDirectory()
{
    auto directory = std::make_unique<QTemporaryDir>();
    if (!directory->isValid() || !writeStartFiles(directory->path()))
        return nullptr;
    setDataDirectory(directory->path());
    return directory;
}

// The main window started on the data directory and shown; nullptr when it does not show.
inline std::unique_ptr<MainWindow> showMainWindow()
{
    auto form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    // The window appears before the background picture config.crs names is decoded; tests look
    // at it once its load (and any message about it) is over.
    if (!QTest::qWaitFor([&form] { return !form->document().findChild<PictureLoad *>(); }, 20000))
        return nullptr;
    return form;
}
