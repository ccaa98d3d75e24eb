#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

#include "exercises/wordbox.h"

namespace mirvel {

// An image control the program draws words on (I14, I17, I18): a picture of
// the control's size that the drawing operations below paint and the control
// shows as it is. Pointer movements and presses over it are reported; a
// screen reader reads what it shows as its name (SetSpokenText).
class WordCanvas final : public QWidget {
  Q_OBJECT
 public:
  WordCanvas(QWidget* parent, const QString& name, const QRect& geometry);

  // Clears the picture for a new word: everything in `background`, the pen
  // 3 pixels wide, words drawn in `font` and `text` colour.
  void PrepareCanvas(const QFont& font, const QColor& background, const QColor& text);

  // Lays out `word` as the displayed word: its text box centred on the
  // picture. A word too long for the picture in the canvas font (with room
  // for the hint picture above it and the underline below) gets a smaller
  // font, so that it always stays inside.
  void LayoutWord(const QString& word);
  // The displayed word changed in place (same length): the box is kept.
  void SetDisplayedWord(const QString& word);
  const QString& DisplayedWord() const { return displayed_; }
  const WordBox& Box() const { return box_; }
  // Draws the displayed word letter by letter: the toggleable vowels grey,
  // other letters in the text colour, the `marked` letter (index, -1 none)
  // pure red with the hint picture above it (the remove picture over a long
  // vowel, the add picture otherwise) and the hand pointer over it.
  void DrawWord(int marked);
  void SetHintPictures(const QPixmap& add, const QPixmap& remove);
  // Red lines 3 pixels wide 5 pixels below the given letters.
  void UnderlineLetters(const QList<int>& letters);
  // Clears the strip below letter i (from bottom + 1 to bottom + 10).
  void ClearUnderline(int i);

  // Draws a line letter by letter, each advancing by its width plus 2, the
  // whole centred; colours[i] for letter i, or the text colour where none is
  // given. A line too wide for the picture gets a smaller font. Returns the x
  // of the first letter.
  int DrawReadingText(const QString& text, const QVector<QColor>& colours = {});
  // Where the last line drawn by DrawReadingText lies: its text box (top to
  // top + text height) and each letter's x and width.
  const WordBox& ReadingBox() const { return reading_box_; }

  // The picture, for drawing of one's own (with CanvasFont and the colours).
  QImage& Picture() { return picture_; }
  QFont CanvasFont() const { return font_; }
  QColor Background() const { return background_; }
  QColor TextColour() const { return text_; }
  // Shows the picture's changes.
  void Refresh() { update(); }

  // The text a screen reader reads for the canvas.
  void SetSpokenText(const QString& text);

 Q_SIGNALS:
  void PointerMoved(QPoint at);
  void PointerPressed(QPoint at);
  void PointerLeft();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The canvas font at the largest size up to its own that fits.
  QFont FittingFont(const std::function<bool(const QFont&)>& fits) const;
  QVector<int> LetterWidths(const QString& text, const QFont& font) const;

  QImage picture_;
  QFont font_;
  QFont word_font_;  // the font the displayed word is laid out in
  QColor background_ = Qt::white;
  QColor text_ = Qt::black;
  QString displayed_;
  WordBox box_;
  WordBox reading_box_;
  QPixmap add_hint_;
  QPixmap remove_hint_;
};

}  // namespace mirvel
