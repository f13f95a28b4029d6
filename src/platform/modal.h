#pragma once

class QWidget;

// Places a window in the middle of its owner's window, moved only as far as it takes to lie
// wholly on the owner's screen.
void centerOnOwner(QWidget *window, const QWidget *owner);

// Shows a window modally, centred on its owner, and returns when it is hidden or destroyed. A
// window that is already shown is only brought to the front.
void showModal(QWidget *window, QWidget *owner);
