/*
 * Wraps Qt's message box, input dialog, file dialogs and colour dialog as modal calls that return
 * plain answers. Filters arrive as bar-separated description and pattern pairs, and qtNameFilters
 * turns them into Qt's name-filter form before either file dialog sees them. Filter indexes count
 * from 1 both going in and coming out. The file dialogs are asked to be Qt's own rather than
 * native ones, which are the ones whose accept the save dialog's subclass overrides.
 */
#include "dialogs.h"
#include "core/version.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

MessageAnswer showMessage(const QString &text, MessageButtons buttons, QWidget *owner)
{
    QMessageBox box(owner);
    box.setWindowTitle(programTitle());
    box.setText(text);
    if (buttons == MessageButtons::YesNo) {
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    if (buttons == MessageButtons::SaveDiscardCancel) {
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = box.exec();
        return answer == QMessageBox::Save      ? MessageAnswer::Save
               : answer == QMessageBox::Discard ? MessageAnswer::Discard
                                                : MessageAnswer::Cancel;
    }
    // Any other buttons value gets a single OK button.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

QString askText(const QString &prompt, const QString &title, const QString &defaultText, QWidget *owner)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title.isEmpty() ? programTitle() : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // Cancelling gives an empty string, the same as accepting an empty field.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QStringList qtNameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // Parts are read in description and pattern pairs, and a trailing description with no patterns
    // after it is dropped. Example: "Pictures|*.gif;*.jpg|All|*.*" gives "Pictures (*.gif *.jpg)"
    // and "All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            // "*.*" is every file, as on Windows, also one without a dot in its name.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        result << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(u' '));
    }
    return result;
}

QString chooseFileToOpen(const QString &title, const QString &directory, const QString &filter, int filterIndex,
                         QWidget *owner)
{
    QFileDialog dialog(owner, title, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A pattern matches a name in either case: *.gif also finds PHOTO.GIF.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = qtNameFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // value() falls back to the first filter when filterIndex is 0, negative or past the end
        // of the list.
        dialog.selectNameFilter(filters.value(filterIndex - 1, filters.first()));
    }
    // selectedFiles is checked as well as the result, so an accepted dialog with nothing chosen
    // also gives an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

namespace {

// "*.gpl" of "GIMP Palette (*.gpl)" gives "gpl"; "*" gives nothing.
QString firstExtension(const QString &qtFilter)
{
    const qsizetype open = qtFilter.lastIndexOf(u'(');
    // The patterns lie between the last '(' and the closing ')', which chopped(1) drops; section
    // takes the first space-separated pattern.
    const QString patterns = qtFilter.mid(open + 1).chopped(1);
    const QString first = patterns.section(u' ', 0, 0);
    // "*.*" has already become "*" in qtNameFilters, so an all-files filter gives no extension.
    return first.startsWith(QLatin1String("*.")) ? first.mid(2) : QString();
}

// The extension follows the filter chosen last, however it was chosen: set as the dialog takes
// the name, before it asks about replacing a file of that name.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // An empty suffix, from a "*" filter, leaves a typed name as it is.
        setDefaultSuffix(firstExtension(selectedNameFilter()));
        QFileDialog::accept();
    }
};

} // namespace

SaveFileChoice chooseFileToSave(const QString &title, const QString &directory, const QString &suggestedName,
                                const QString &filter, int filterIndex, QWidget *owner)
{
    SaveDialog dialog(owner, title, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(filterIndex - 1, filters.first()));
    }
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // indexOf gives -1 when the chosen filter is not in the list, so the returned index is then 0;
    // otherwise it is the filter's position counted from 1.
    return {dialog.selectedFiles().first(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

std::optional<QColor> chooseColor(const QColor &initial, QWidget *owner)
{
    QColorDialog dialog(initial, owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}
