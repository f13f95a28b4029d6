#pragma once

class InfoWindow;
class PageDocument;
class QWidget;

// Builds the style block of the document's page scheme and shows it, selected for copying, in the
// information window given, over owner. The block is not put on the clipboard.
void showStyleTag(const PageDocument &document, InfoWindow &info, QWidget *owner);
