#pragma once

#include "cshell.h"
#include "platform/formref.h"
#include "platform/formsize.h"
#include "platform/mousehandlers.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class Surface;

// The about window: the program's artwork with its version, who wrote it and where to find them,
// the licence terms and a word of thanks. The web site and the mail address open with the
// desktop's programs. Escape hides the window with its state kept; OK and the close box close it.
class AboutForm : public QDialog
{
public:
    AboutForm();

    // Outer size in twips.
    int Width() const { return m_size.Width(); }
    int Height() const { return m_size.Height(); }

    // The window's drawing surface, which holds every control. What is drawn on it is drawn again
    // at every repaint.
    Surface *Client;

    QLabel *Picture1;   // the artwork, sized to its picture
    QLabel *LblVersion; // inside the artwork, top left
    QLabel *Label2, *Label3;
    QLabel *LblURL; // the web site
    QLabel *Label5; // the mail address
    QLabel *Label7; // lies under the block of Label2, Label3, LblURL and Label5, framed raised
    QLabel *Label6, *Label4;
    QLabel *MyWebSite;
    QPushButton *cmdLicense;
    QPushButton *cmdOK;

    // The window's shell, created at its first use.
    CShell &Shell();

    void Form_Load();
    void Form_Paint();
    // The window sees every typed character before its controls; it sets keyAscii to 0 for a key
    // it has handled.
    void Form_KeyPress(int &keyAscii);
    void Form_MouseMove();
    void Form_Unload();
    void cmdOK_Click();
    void cmdLicense_Click();
    void MyWebSite_Click();
    void MyWebSite_MouseMove();
    void MyWebSite_MouseDown(int button);
    void LblURL_Click();
    void Label5_Click();
    void Label7_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void placeControls();

    FormSize m_size{this};
    std::unique_ptr<CShell> m_shell;
    MouseHandlers m_webSiteMouse, m_urlMouse, m_mailMouse, m_blockMouse;
};

inline FormRef<AboutForm> FrmAbout;

// The about window's artwork: the program's icon on a dark banner with its name, width by height
// device-independent pixels.
QPixmap AboutArtwork(int width, int height, qreal devicePixelRatio);
