#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal dialog or pop-up menu that the code under test opens next, as a user would:
// waits for the application's active pop-up or modal window and hands it to the answer, which
// clicks a button, types a text, picks a colour or chooses a menu item. Call it before the code
// that opens the dialog.
class ModalAnswerer
{
public:
    static void answerNext(std::function<void(QWidget *dialog)> answer)
    {
        auto *timer = new QTimer(qApp);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
            QWidget *dialog = QApplication::activePopupWidget();
            if (!dialog)
                dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        });
        timer->start();
    }

    // Answers the next modal window named name, however many others open before it; the timer
    // that waits for it is returned, for a test that wants to stop waiting.
    static QTimer *answerWindow(const QString &name, std::function<void(QWidget *window)> answer)
    {
        auto *timer = new QTimer(qApp);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, name, answer = std::move(answer)] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window || !window->isVisible() || window->objectName() != name)
                return;
            timer->stop();
            timer->deleteLater();
            answer(window);
        });
        timer->start();
        return timer;
    }

    // Clicks the dialog's button whose caption, without its access-key marker, is caption.
    static void clickButton(QWidget *dialog, const QString &caption)
    {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text().remove(u'&') == caption) {
                button->click();
                return;
            }
        }
        qWarning("ModalAnswerer: no button \"%s\"", qPrintable(caption));
        dialog->close();
    }

    // Answers the next message box with a button and keeps its text.
    static void answerMessage(QString &text, const QString &button = QStringLiteral("OK"))
    {
        answerNext([&text, button](QWidget *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                text = box->text();
            clickButton(dialog, button);
        });
    }

    // What an open-file dialog showed.
    struct OpenDialogSeen
    {
        QString title;
        QString filter;
        QString directory;
    };

    // Answers the next open-file dialog with a file, or cancels it for an empty one.
    static void answerOpen(const QString &file, OpenDialogSeen *seen = nullptr)
    {
        answerNext([file, seen](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            QVERIFY(dialog);
            if (seen)
                *seen = {dialog->windowTitle(), dialog->selectedNameFilter(), dialog->directory().absolutePath()};
            if (file.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    // The next save dialog takes file, with the file type numbered filterIndex (from 0).
    static void answerSave(const QString &file, int filterIndex = 0)
    {
        answerNext([file, filterIndex](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            QVERIFY(dialog);
            dialog->selectNameFilter(dialog->nameFilters().value(filterIndex));
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    static void clickNext(const QString &caption)
    {
        answerNext([caption](QWidget *dialog) { clickButton(dialog, caption); });
    }
};
