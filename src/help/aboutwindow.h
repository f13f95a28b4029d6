#pragma once

#include "platform/mousesignals.h"
#include "platform/twipsgeometry.h"

#include <QDialog>
#include <QPixmap>
#include <memory>

class LinkLabel;
class QLabel;
class QPushButton;
class Surface;

// The about window: the program's artwork with its version, who wrote it and where to find them,
// the licence terms and a word of thanks. The web site and the mail address open with the
// desktop's programs. Escape hides the window with its state kept; OK and the close box close it.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    // programTitle is the caption of the window that offers About, shown after "About ".
    explicit AboutWindow(const QString &programTitle, QWidget *parent = nullptr);
    ~AboutWindow() override;

signals:
    // The licence button: the opener shows the licence terms.
    void licenseRequested();
    // The window closes (OK or the close box): the opener takes the input back.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void placeControls();

    void openWebSite();
    void openMailProgram();
    void drawBlockBorder();
    void raiseWebSiteButton();
    void sinkWebSiteButton();
    void flattenWebSiteButton();

    // The window's drawing surface, which holds every control. What is drawn on it is drawn again
    // at every repaint.
    Surface *m_client;
    QLabel *m_artwork; // sized to its picture
    QLabel *m_version; // inside the artwork, top left
    QLabel *m_byline;  // "Programmed By:"
    QLabel *m_author;
    LinkLabel *m_webAddress;
    LinkLabel *m_mailAddress;
    QLabel *m_addressBlock; // lies under the byline and the addresses, framed raised
    QLabel *m_freeware;
    QLabel *m_feedback;
    LinkLabel *m_webSiteButton;
    QPushButton *m_licenseButton;
    QPushButton *m_okButton;

    TwipsGeometry m_size{this};
    MouseSignals m_webSiteMouse, m_urlMouse, m_mailMouse, m_blockMouse;
};

// The about window's artwork: the program's icon on a dark banner with its name, width by height
// device-independent pixels.
QPixmap aboutArtwork(int width, int height, qreal devicePixelRatio);
