#pragma once

#include "core/configfile.h"

#include <optional>

class PageDocument;
class PictureLoad;
class QWidget;

// When the background picture named by config.crs is shown: at once (the load waits for it, the
// event loop running), or later, when its decoder is done: at start-up the window appears first.
enum class PictureTiming { Wait, Later };

// Reads config.crs of the data directory into the document: the six colours, the text's bold, the
// hover style and the background picture; at the end the background element is selected. A
// missing file is told to the user and nothing is returned: the caller ends the program. A file that cannot
// be read whole is told too, and what was read before the fault is used. Messages belong to owner;
// with PictureTiming::Later those about the picture belong to laterOwner and come when it is read.
// A load still under way is dropped by the next one, and its picture is not shown when another
// has been chosen meanwhile.
std::optional<DefaultSetting> loadDefaultSetting(PageDocument &document, const QString &dataDirectory, QWidget *owner,
                                                 PictureTiming timing = PictureTiming::Wait,
                                                 QWidget *laterOwner = nullptr);

// The load of config.crs's picture that PictureTiming::Later left running; null when none is.
// Its finished signal comes after the picture is shown.
PictureLoad *pendingDefaultPictureLoad(PageDocument &document);

// Writes the document's page scheme to config.crs; a failure is told to the user, the old file whole,
// and false returned. A background picture whose path config.crs cannot hold
// (defaultSettingCanHoldPicture) is such a failure.
bool saveDefaultSetting(const PageDocument &document, const QString &dataDirectory, QWidget *owner);

// Why config.crs cannot keep the path of this picture, for the user.
QString pictureNotHeldReason(const QString &picture);

// The document's page scheme as config.crs stores it.
DefaultSetting currentDefaultSetting(const PageDocument &document);

// Tells the user that config.crs could not be read: error 53, a missing file, as such (the
// program cannot go on without it); any other with its number and description.
void reportConfigFileError(ConfigError error, const QString &description, QWidget *owner);
