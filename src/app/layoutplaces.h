#pragma once

class QWidget;

// Where the main window's controls stand in each layout family, in twips: full, the designed
// arrangement, and mini, the small window without menu bar. One table, read at start-up and at
// every switch; each control is found by its objectName under window.
void placeControls(QWidget *window, bool mini);
