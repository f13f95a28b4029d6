#include "dialogs.h"
#include "core/version.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

MsgBoxResult MsgBox(const QString &text, MsgBoxButtons buttons, QWidget *owner)
{
    QMessageBox box(owner);
    box.setWindowTitle(ProgramTitle());
    box.setText(text);
    if (buttons == MsgBoxButtons::YesNo) {
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MsgBoxResult::Yes : MsgBoxResult::No;
    }
    if (buttons == MsgBoxButtons::SaveDiscardCancel) {
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        const int answer = box.exec();
        return answer == QMessageBox::Save      ? MsgBoxResult::Save
               : answer == QMessageBox::Discard ? MsgBoxResult::Discard
                                                : MsgBoxResult::Cancel;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgBoxResult::Ok;
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText, QWidget *owner)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title.isEmpty() ? ProgramTitle() : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QStringList QtNameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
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

QString ChooseFileToOpen(const QString &title, const QString &directory, const QString &filter, int filterIndex,
                         QWidget *owner)
{
    QFileDialog dialog(owner, title, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A pattern matches a name in either case: *.gif also finds PHOTO.GIF.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = QtNameFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(filterIndex - 1, filters.first()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

namespace {

// "*.gpl" of "GIMP Palette (*.gpl)" gives "gpl"; "*" gives nothing.
QString firstExtension(const QString &qtFilter)
{
    const qsizetype open = qtFilter.lastIndexOf(u'(');
    const QString patterns = qtFilter.mid(open + 1).chopped(1);
    const QString first = patterns.section(u' ', 0, 0);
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
        setDefaultSuffix(firstExtension(selectedNameFilter()));
        QFileDialog::accept();
    }
};

} // namespace

SaveFileChoice ChooseFileToSave(const QString &title, const QString &directory, const QString &suggestedName,
                                const QString &filter, int filterIndex, QWidget *owner)
{
    SaveDialog dialog(owner, title, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(filterIndex - 1, filters.first()));
    }
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

std::optional<QColor> ChooseColor(const QColor &initial, QWidget *owner)
{
    QColorDialog dialog(initial, owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}
