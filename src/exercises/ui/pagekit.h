#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QAbstractButton;
class QLabel;
class QToolButton;
class QWidget;

namespace mirvel::pagekit {

// What every exercise page builds, built one way.

// A font of the given pixel size (the pages are laid out in pixels).
QFont PixelFont(const QString& family, int pixels, bool bold = false);

// A flat speed button of a fixed size; it takes the keyboard focus only
// while its task waits for an answer (the run's keyboard gives it then).
QToolButton* SpeedButton(QWidget* parent, const QString& name, const QString& caption, int width, int height,
                         const QFont& font);

// The instruction line at the top of a page ("Doplň hlásku do slova"),
// centred across the page's width.
QLabel* InstructionLabel(QWidget* parent, const QString& name, int top, int height);

// The caption colour of an answer button in its enabled states; a disabled
// button keeps the style's greyed caption, so it never looks usable, unless
// the colour is a mark the pupil must see on it (a wrong letter in red).
void SetCaptionColour(QAbstractButton* button, const QColor& colour, bool also_disabled = false);

// Shows a caption on an answer button; a screen reader reads a button with
// no caption (an unused place) as an empty one.
void SetAnswerCaption(QAbstractButton* button, const QString& caption);

}  // namespace mirvel::pagekit
