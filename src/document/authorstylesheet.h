#pragma once

#include "core/stylesheetfile.h"

#include <QObject>
#include <QString>
#include <array>

class PageDocument;

// The author's style sheet open beside the page: its file, its text as last read or saved, where
// each role's colour is written in it, and the page's colours when it was last read or saved. The
// sheet is modified while the page's colours differ from those; undoing back to them makes it
// unmodified again. Saving writes only what changed (stylesheetfile.h).
class AuthorStyleSheet : public QObject
{
    Q_OBJECT

public:
    explicit AuthorStyleSheet(PageDocument &document, QObject *parent = nullptr);

    bool isOpen() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString fileName() const;
    bool isModified() const { return m_modified; }
    const SchemeReading &reading() const { return m_reading; }

    // Reads the file and holds it as the open sheet; the page is left as it is (the caller gives it
    // the sheet's colours, then calls markSaved). On failure a message for the user, and whatever
    // was open stays open.
    QString open(const QString &path);
    // The page's colours as they stand now are what the sheet holds.
    void markSaved();
    // Writes the page's colours into the file at path (the open sheet's when empty), which becomes
    // the open sheet. A message for the user on failure, with nothing changed.
    QString save(const QString &path = {});
    void close();

Q_SIGNALS:
    // Opened, closed, saved, or modified or unmodified by a change of the page.
    void stateChanged();

private:
    void followPage();
    std::array<Rgb, 6> pageColors() const;

    PageDocument &m_document;
    QString m_path;
    StyleSheetText m_sheet;
    SchemeReading m_reading;
    std::array<Rgb, 6> m_saved{};
    bool m_modified = false;
};
