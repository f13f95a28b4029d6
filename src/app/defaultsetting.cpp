#include "defaultsetting.h"
#include "core/boundedread.h"

#include "core/colorvalue.h"
#include "core/datafiles.h"
#include "core/helptexts.h"
#include "core/savefile.h"
#include "core/version.h"
#include "document/pagedocument.h"
#include "pictures/pictureloader.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DefaultSetting)
};

const QString ConfigFileName = QStringLiteral("config.crs");
// config.crs holds four short lines; what lies beyond this is never read.
constexpr qint64 MaxConfigBytes = 1024 * 1024;
// The load of the picture config.crs names while the program goes on (a child of the document).
const QString DefaultPictureLoadName = QStringLiteral("defaultPictureLoad");

struct LoadError
{
    ConfigError error = ConfigError::None;
    QString description;
};

LoadError readConfig(const QString &path, DefaultSetting &setting, int &items)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {ConfigError::FileAccess,
                Text::tr("%1 could not be opened: %2.").arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    const DefaultSettingRead read = readDefaultSetting(readBounded(file, MaxConfigBytes), setting);
    items = read.items;
    if (read.error == ConfigError::None)
        return {};
    return {read.error, Text::tr("%1 could not be read whole. %2 The items before it are used.")
                            .arg(QDir::toNativeSeparators(path), read.description)};
}

// Shows the picture config.crs names, or says why it cannot.
LoadError showPicture(PageDocument &document, const QString &configPath, const QString &picture, const QImage &loaded)
{
    if (loaded.isNull()) {
        return {ConfigError::InvalidPicture,
                Text::tr("%1 names the background picture %2, which is not a picture this program can read.")
                    .arg(QDir::toNativeSeparators(configPath), QDir::toNativeSeparators(picture))};
    }
    document.setPicture(picture, loaded);
    // The refresh runs with no element selected: with one selected it would store the colour
    // being edited before the load into it. Selecting it again shows its new colour.
    const std::optional<Element> selected = document.selectedElement();
    document.clearSelection();
    document.refresh();
    if (selected)
        document.select(*selected);
    return {};
}

} // namespace

QString pictureNotHeldReason(const QString &picture)
{
    return Text::tr("the background picture's path %1 cannot be kept in the default setting, which holds only "
                    "Windows-1252 text without double quotes.")
        .arg(QDir::toNativeSeparators(picture));
}

DefaultSetting currentDefaultSetting(const PageDocument &document)
{
    DefaultSetting setting;
    setting.textBold = document.textBold();
    setting.hover = document.hoverStyle();
    const PageScheme &scheme = document.scheme();
    setting.colors = {scheme.bg.tag,    scheme.text.tag,  scheme.link.tag,
                      scheme.vlink.tag, scheme.alink.tag, scheme.hover.tag};
    setting.picture = document.picturePath();
    return setting;
}

void reportConfigFileError(ConfigError error, const QString &description, QWidget *owner)
{
    if (error == ConfigError::FileNotFound) {
        showMessage(Text::tr("Configuration(config.crs) file is missing, Contact the Author (%1) for a copy")
                        .arg(Addresses::Mail),
                    MessageButtons::Ok, owner);
        return;
    }
    showMessage(Text::tr("Error %1\n%2").arg(configErrorNumber(error)).arg(description), MessageButtons::Ok, owner);
}

std::optional<DefaultSetting> loadDefaultSetting(PageDocument &document, const QString &dataDirectory, QWidget *owner,
                                                 PictureTiming timing, QWidget *laterOwner)
{
    const QString path = dataFilePath(dataDirectory, ConfigFileName);
    if (!QFileInfo::exists(path)) {
        reportConfigFileError(ConfigError::FileNotFound, {}, owner);
        return std::nullopt;
    }
    // What the file does not give keeps its value: the built-in scheme before the first load
    // (the scheme is empty then), the current one on a reset.
    DefaultSetting setting = document.scheme().bg.tag.isEmpty() ? DefaultSetting() : currentDefaultSetting(document);
    int items = 0;
    LoadError error = readConfig(path, setting, items);

    document.setTextBold(setting.textBold);
    document.setHoverStyle(setting.hover);

    // The tags hold the digits as read until the elements are shown below, which rebuilds them.
    const Element elements[] = {Element::BG,    Element::Text,  Element::Link,
                                Element::Vlink, Element::Alink, Element::Hover};
    for (size_t i = 0; i < std::size(elements); ++i)
        document.loadElement(elements[i], setting.colors[i]);

    delete document.findChild<PictureLoad *>(DefaultPictureLoadName, Qt::FindDirectChildrenOnly);
    const QString &picture = setting.picture;
    if (items == DefaultSettingItems && !picture.isEmpty()) {
        if (!fileExists(picture)) {
            // The picture shown before, if any, stays; the next save names it instead.
            showMessage(Text::tr("The background image wasn't found, Press ok to remove reference"), MessageButtons::Ok,
                        owner);
        } else if (timing == PictureTiming::Wait) {
            error = showPicture(document, path, picture, loadPicture(picture));
        } else {
            auto *load = new PictureLoad(picture, &document);
            load->setObjectName(DefaultPictureLoadName);
            const QString shownBefore = document.picturePath();
            QObject::connect(load, &PictureLoad::finished, &document,
                             [load, &document, path, picture, shownBefore, laterOwner](const QImage &loaded) {
                                 load->deleteLater();
                                 if (document.picturePath() != shownBefore)
                                     return;
                                 const LoadError error = showPicture(document, path, picture, loaded);
                                 if (error.error != ConfigError::None)
                                     reportConfigFileError(error.error, error.description, laterOwner);
                             });
        }
    }

    document.showSchemeElements();

    if (error.error != ConfigError::None)
        reportConfigFileError(error.error, error.description, owner);
    return setting;
}

PictureLoad *pendingDefaultPictureLoad(PageDocument &document)
{
    return document.findChild<PictureLoad *>(DefaultPictureLoadName, Qt::FindDirectChildrenOnly);
}

bool saveDefaultSetting(const PageDocument &document, const QString &dataDirectory, QWidget *owner)
{
    const QString path = dataFilePath(dataDirectory, ConfigFileName);
    const DefaultSetting setting = currentDefaultSetting(document);
    if (!defaultSettingCanHoldPicture(setting.picture)) {
        // Written as it is, the path would name another file, or none, at the next start.
        showMessage(Text::tr("The default setting was not saved to %1: %2\nThe file keeps what it held before.")
                        .arg(QDir::toNativeSeparators(path), pictureNotHeldReason(setting.picture)),
                    MessageButtons::Ok, owner);
        return false;
    }
    const QString failure = replaceFile(path, writeDefaultSetting(setting));
    if (!failure.isEmpty()) {
        showMessage(Text::tr("The default setting could not be saved to %1: %2\nThe file keeps what it held before.")
                        .arg(QDir::toNativeSeparators(path), failure),
                    MessageButtons::Ok, owner);
        return false;
    }
    return true;
}
