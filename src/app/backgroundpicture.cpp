#include "pictures/pictureloader.h"

#include "mainform.h"
#include "platform/textbox.h"

#include <QPixmap>

namespace {

const QString PictureFilter = QStringLiteral("All Files|*.*|All Picture Files|*.Gif;*.Jpg;*.bmp;*.wmf;*.ico");

} // namespace

// A file that is not a picture ends the command without a word; the picture and its path stay
// as they were.
void MainForm::MnuOpenPicture_Click()
{
    CommonDialog1.FileName = m_document.picturePath();
    CommonDialog1.InitDir = webRoot();
    CommonDialog1.DialogTitle = QStringLiteral("Open Picture File");
    CommonDialog1.Filter = PictureFilter;
    CommonDialog1.FilterIndex = 2;
    if (!CommonDialog1.ShowOpen(this))
        return;
    const QString chosen = CommonDialog1.FileName;
    const QImage picture = LoadPicture(chosen);
    if (!picture.isNull())
        ShowBackgroundPicture(chosen, picture);
}

// Of several files only the first is taken.
void MainForm::PicBG_OLEDragDrop(const QList<QUrl> &files)
{
    const QString file = files.isEmpty() || !files.first().isLocalFile() ? QString() : files.first().toLocalFile();
    const QImage picture = file.isEmpty() ? QImage() : LoadPicture(file);
    if (picture.isNull()) {
        MsgBox(QStringLiteral("invalid Picture File"), MsgBoxButtons::Ok, this);
        return;
    }
    ShowBackgroundPicture(file, picture);
}

void MainForm::ShowBackgroundPicture(const QString &file, const QImage &picture)
{
    m_document.setPicture(file, picture);
    // The body tag gets the picture: the refresh runs with nothing selected, then the background
    // is selected again, which leaves the colour field empty; it shows the background's code again.
    if (m_document.selectedElement() == Element::BG) {
        m_document.clearSelection();
        m_document.refresh();
        m_document.select(Element::BG);
        HTMLTAG->setText(m_document.scheme().BG.Tag.right(6));
    } else {
        m_document.refresh();
    }
}

void MainForm::MnuCancelPicture_Click()
{
    m_document.clearPicture();
    m_document.refresh();
}
