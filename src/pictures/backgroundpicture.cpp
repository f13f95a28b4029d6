#include "pictureloader.h"

#include "app/mainform.h"
#include "app/preview.h"
#include "app/previewlabel.h"
#include "platform/colornumber.h"
#include "platform/textbox.h"

#include <QPixmap>

namespace {

const QString PictureFilter = QStringLiteral("All Files|*.*|All Picture Files|*.Gif;*.Jpg;*.bmp;*.wmf;*.ico");

} // namespace

// A file that is not a picture ends the command without a word; the picture and its path stay
// as they were.
void MainForm::MnuOpenPicture_Click()
{
    const QString current = CommonDialog1.FileName;
    CommonDialog1.InitDir = webRoot();
    CommonDialog1.DialogTitle = QStringLiteral("Open Picture File");
    CommonDialog1.Filter = PictureFilter;
    CommonDialog1.FilterIndex = 2;
    if (!CommonDialog1.ShowOpen(this))
        return;
    const QString chosen = CommonDialog1.FileName;
    CommonDialog1.FileName = current;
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
    CommonDialog1.FileName = file;
    PicTemp = picture;
    PicBG_Paint();
    // The body tag gets the picture: the refresh runs with nothing selected, then the background
    // is selected again, which leaves the colour field empty; it shows the background's code again.
    if (OptBG->isChecked()) {
        OptBG->setChecked(false);
        UpdatePreview(*this);
        OptBG->setChecked(true);
        HTMLTAG->setText(Scheme.BG.Tag.right(6));
    } else {
        UpdatePreview(*this);
    }
}

void MainForm::MnuCancelPicture_Click()
{
    PicTemp = QImage();
    CommonDialog1.FileName.clear();
    PicBG_Paint();
    UpdatePreview(*this);
}

// The background colour moves with the picture: to the strip while one is shown, else to the
// whole preview, so neither place shows a colour that the background has left meanwhile.
void MainForm::PicBG_Paint()
{
    const bool shown = !PicTemp.isNull();
    PicBG->setTilePicture(shown ? QPixmap::fromImage(PicTemp) : QPixmap());
    picPreviewBGColor->setVisible(shown);
    PictureShown = shown;
    Pic = shown ? picPreviewBGColor : PicBG;
    Pic->setBackColor(ColorNumber::fromRGB(Scheme.BG.Red, Scheme.BG.Green, Scheme.BG.Blue));
}
