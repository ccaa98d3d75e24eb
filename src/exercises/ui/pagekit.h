#pragma once

#include <QColor>
#include <QFont>
#include <QList>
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
// The same for a button of a class of its own (the buzzer).
void SetUpSpeedButton(QToolButton* button, const QString& name, const QString& caption, int width, int height,
                      const QFont& font);

// The instruction line at the top of a page ("Doplň hlásku do slova"),
// centred across the page's width.
QLabel* InstructionLabel(QWidget* parent, const QString& name, int top, int height);
// The instruction line in the blue of the run's colour scheme, which stays
// readable on the scheme's background (dark or light).
void SetInstructionColour(QLabel* label, const QColor& colour);

// The grey task line of a page (the word with its gaps, the composed
// answer), centred across the page's width.
QLabel* TaskLabel(QWidget* parent, const QString& name, const QFont& font, int top, int height);

// A button of the row below the answers ("Vypočuť znova", "Vymazať ...").
QToolButton* ActionButton(QWidget* parent, const QString& name, const QString& caption);
// The shown buttons of a row side by side in this order, the row as wide as
// they are and centred in its parent; the others hidden.
void LayOutButtonRow(QWidget* row, const QList<QToolButton*>& all, const QList<QToolButton*>& shown);

// The row of the spelling pages below the answers: "Vypočuť znova" (off
// until a word has played) and one erase button, centred at `top`.
struct ReplayEraseRow {
  QWidget* row = nullptr;
  QToolButton* play = nullptr;
  QToolButton* erase = nullptr;
  // The replay button shown or hidden, the row centred again.
  void ShowReplay(bool on) const;
};
ReplayEraseRow ReplayAndEraseRow(QWidget* panel, const QString& row_name, const QString& play_name,
                                 const QString& erase_name, const QString& erase_caption, int top);

// The font made smaller, if need be, until text fits in width pixels, so
// that a long word never overflows its cell or button.
QFont FittedFont(QFont font, const QString& text, int width);

// The caption colour of an answer button in its enabled states; a disabled
// button keeps the style's greyed caption, so it never looks usable, unless
// the colour is a mark the pupil must see on it (a wrong letter in red).
void SetCaptionColour(QAbstractButton* button, const QColor& colour, bool also_disabled = false);

// Shows a caption on an answer button; a screen reader reads a button with
// no caption (an unused place) as an empty one.
void SetAnswerCaption(QAbstractButton* button, const QString& caption);

}  // namespace mirvel::pagekit
