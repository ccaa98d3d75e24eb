/*
 * Draws into an off-screen QImage that paintEvent only copies onto the widget, so every drawing
 * call ends with update(). LayoutWord picks the largest font that fits and keeps the word's box,
 * which DrawWord, UnderlineLetters and ClearUnderline draw within. DrawReadingText fits, lays out
 * and draws a line into its own box, reading_box_. The drawing calls skip a null picture;
 * LayoutWord and DrawReadingText first create one through PrepareCanvas.
 */
#include "exercises/ui/wordcanvas.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "exercises/lengthmarks.h"
#include "exercises/readingtext.h"

namespace mirvel {
namespace {

constexpr int kPenWidth = 3;
constexpr int kHintHeight = 24;
// The hint picture's strip above the letters, and the room right of the box.
constexpr int kAboveWord = 25;
constexpr int kRightOfWord = 15;
// The underline of a wrong letter and the strip a click clears below it.
constexpr int kUnderlineOffset = 5;
constexpr int kBelowWord = 10;
// FittingFont tries sizes down to 9 pixels; when none of those fits, it settles on 8, or on the
// canvas size if that is smaller.
constexpr int kSmallestFont = 8;
const QColor kVowelGrey(128, 128, 128);
const QColor kMarkRed(255, 0, 0);

}  // namespace

WordCanvas::WordCanvas(QWidget* parent, const QString& name, const QRect& geometry) : QWidget(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void WordCanvas::PrepareCanvas(const QFont& font, const QColor& background, const QColor& text) {
  font_ = font;
  // Pixel sizes, so that measuring and drawing on the picture agree.
  if (font_.pixelSize() <= 0) font_.setPixelSize(std::lround(font.pointSizeF() * logicalDpiY() / 72.0));
  word_font_ = font_;
  background_ = background;
  text_ = text;
  // The picture takes the widget's size at this moment; it does not follow a later resize until
  // PrepareCanvas runs again.
  picture_ = QImage(size(), QImage::Format_RGB32);
  picture_.fill(background_);
  update();
}

QVector<int> WordCanvas::LetterWidths(const QString& text, const QFont& font) const {
  const QFontMetrics metrics(font);
  QVector<int> widths;
  widths.reserve(text.size());
  for (const QChar c : text) widths << metrics.horizontalAdvance(c);
  return widths;
}

QFont WordCanvas::FittingFont(const std::function<bool(const QFont&)>& fits) const {
  QFont f = font_;
  // Sizes are tried one pixel at a time, from the canvas size down; the first size that fits is
  // returned.
  for (int px = font_.pixelSize(); px > kSmallestFont; --px) {
    f.setPixelSize(px);
    if (fits(f)) return f;
  }
  f.setPixelSize(std::min(font_.pixelSize(), kSmallestFont));
  return f;
}

void WordCanvas::LayoutWord(const QString& word) {
  // With no picture yet, one is prepared using the stored font and colours.
  if (picture_.isNull()) PrepareCanvas(font_, background_, text_);
  auto box_for = [this, &word](const QFont& f) {
    const QFontMetrics metrics(f);
    // The box is centred on the whole word's plain advance, but its letters are spread by the
    // 2-pixel gaps, so the box ends right of the centred width.
    return LayOutWordBox(width(), height(), metrics.horizontalAdvance(word), metrics.height(), LetterWidths(word, f));
  };
  // Fits when the letters with their gaps, shifted left where need be, leave
  // room for the hint picture above, the underline below and the strip right.
  word_font_ = FittingFont([&](const QFont& f) {
    const WordBox b = box_for(f);
    // A size fits when the box plus 15 pixels is narrower than the widget, the 25-pixel hint strip
    // above it stays inside, and the underline strip stays above the bottom.
    return b.right - b.left + kRightOfWord < width() && b.top - kAboveWord >= 0 && b.bottom + kBelowWord < height();
  });
  displayed_ = word;
  box_ = box_for(word_font_);
  // The box is centred on the whole word's width, without the gaps between
  // its letters; a long word is moved left until its end is inside.
  const int overflow = std::min(box_.right + kRightOfWord - (width() - 1), box_.left);
  if (overflow > 0) {
    box_.left -= overflow;
    box_.right -= overflow;
    for (int& x : box_.x) x -= overflow;
  }
}

void WordCanvas::SetDisplayedWord(const QString& word) {
  // The same length keeps the box and font, so changed letters are drawn at the old positions; any
  // other length lays the word out again.
  if (word.size() == displayed_.size()) {
    displayed_ = word;
  } else {
    LayoutWord(word);
  }
}

void WordCanvas::SetHintPictures(const QPixmap& add, const QPixmap& remove) {
  add_hint_ = add;
  remove_hint_ = remove;
}

void WordCanvas::DrawWord(int marked) {
  if (picture_.isNull()) return;
  // The hand cursor shows whenever a letter is marked.
  setCursor(marked >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QPainter p(&picture_);
  // Clears from the hint strip 25 pixels above the box down to its bottom, plus 15 pixels to the
  // right; the strip below is left, so underlines survive a redraw.
  p.fillRect(QRect(QPoint(box_.left, box_.top - kAboveWord), QPoint(box_.right + kRightOfWord, box_.bottom)),
             background_);
  p.setFont(word_font_);
  const int ascent = QFontMetrics(word_font_).ascent();
  for (int i = 0; i < displayed_.size() && i < box_.x.size(); ++i) {
    const QChar c = displayed_.at(i);
    const int x = box_.x.at(i);
    p.setPen(i == marked ? kMarkRed : IsToggleableVowel(c) ? kVowelGrey : text_);
    p.drawText(QPoint(x, box_.top + ascent), QString(c));
    if (i == marked) {
      const QPixmap& hint = IsLongVowel(c) ? remove_hint_ : add_hint_;
      // The hint is drawn 2 pixels left of the letter's middle, with its top 24 pixels above the
      // box.
      p.drawPixmap(x + box_.width.at(i) / 2 - 2, box_.top - kHintHeight, hint);
    }
  }
  update();
}

void WordCanvas::UnderlineLetters(const QList<int>& letters) {
  if (picture_.isNull()) return;
  QPainter p(&picture_);
  p.setPen(QPen(kMarkRed, kPenWidth));
  const int y = box_.bottom + kUnderlineOffset;
  for (const int i : letters)
    if (i >= 0 && i < box_.x.size()) p.drawLine(box_.x.at(i), y, box_.x.at(i) + box_.width.at(i), y);
  update();
}

void WordCanvas::ClearUnderline(int i) {
  if (picture_.isNull() || i < 0 || i >= box_.x.size()) return;
  QPainter p(&picture_);
  // Clears from one pixel under the box down to bottom + 10, reaching 10 pixels past the letter's
  // right edge.
  p.fillRect(QRect(QPoint(box_.x.at(i), box_.bottom + 1),
                   QPoint(box_.x.at(i) + box_.width.at(i) + kBelowWord, box_.bottom + kBelowWord)),
             background_);
  update();
}

int WordCanvas::DrawReadingText(const QString& text, const QVector<QColor>& colours) {
  if (picture_.isNull()) PrepareCanvas(font_, background_, text_);
  const int length = static_cast<int>(text.size());
  auto drawn_width = [this, &text](const QFont& f) {
    int w = 0;
    // Each letter takes its own width plus the 2-pixel gap, so the drawn line is wider than the
    // font's advance for the whole text.
    for (const int letter : LetterWidths(text, f)) w += letter + kLetterGap;
    return w;
  };
  const QFont f = FittingFont([&](const QFont& candidate) {
    const QFontMetrics m(candidate);
    // ReadingLineLeft places the line from the plain advance and the letter count; a size fits
    // when the line starts at or right of 0, its spaced letters end by the right edge, and one
    // line's height fits.
    const int left = ReadingLineLeft(width(), m.horizontalAdvance(text), length);
    return left >= 0 && left + drawn_width(candidate) <= width() && m.height() <= height();
  });
  const QFontMetrics metrics(f);
  const QVector<int> widths = LetterWidths(text, f);
  int x = ReadingLineLeft(width(), metrics.horizontalAdvance(text), length);
  const int x0 = x;
  const int y = height() / 2 - metrics.height() / 2;
  // reading_box_ is rebuilt on every call, so it only ever describes the latest line.
  reading_box_ = WordBox();
  reading_box_.left = x0;
  reading_box_.top = y;
  reading_box_.bottom = y + metrics.height();
  QPainter p(&picture_);
  p.setFont(f);
  for (int i = 0; i < text.size(); ++i) {
    p.setPen(i < colours.size() ? colours.at(i) : text_);
    p.drawText(QPoint(x, y + metrics.ascent()), QString(text.at(i)));
    reading_box_.x << x;
    reading_box_.width << widths.at(i);
    x += widths.at(i) + kLetterGap;
  }
  // right is one pixel less than the x that follows the last letter's gap.
  reading_box_.right = x - 1;
  update();
  return x0;
}

void WordCanvas::SetSpokenText(const QString& text) { setAccessibleName(text); }

void WordCanvas::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

// Mouse tracking is on, so moves are reported even with no button held.
void WordCanvas::mouseMoveEvent(QMouseEvent* event) { Q_EMIT PointerMoved(event->position().toPoint()); }

void WordCanvas::mousePressEvent(QMouseEvent* event) {
  // Only left-button presses are reported.
  if (event->button() == Qt::LeftButton) Q_EMIT PointerPressed(event->position().toPoint());
}

void WordCanvas::leaveEvent(QEvent* /*event*/) { Q_EMIT PointerLeft(); }

}  // namespace mirvel
