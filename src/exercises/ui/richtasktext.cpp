/*
 * Shows task text in a read-only QTextEdit that colours and bolds runs of characters and shrinks
 * its font until the text fits the height. point_size_ and base_ keep the size and colour of the
 * last reset. FillAnswer uses them to rebuild the text after a replacement. It saves the coloured
 * runs as a mark list, replaces the plain text, resets the formatting, restores the runs and marks
 * the new answer. FitText runs after each reset and on each resize.
 */
#include "exercises/ui/richtasktext.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "exercises/richmarks.h"

namespace mirvel {
namespace {

constexpr int kSmallestPoints = 12;

}  // namespace

RichTaskText::RichTaskText(QWidget* parent, const QString& name) : QTextEdit(parent) {
  setObjectName(name);
  setReadOnly(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setFrameStyle(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WordWrap);
  viewport()->setCursor(Qt::ArrowCursor);
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(Qt::AlignHCenter);
  document()->setDefaultTextOption(option);
  QFont f(QStringLiteral("Times New Roman"));
  f.setPointSize(point_size_);
  setFont(f);
  UpdateAccessibleName();
}

void RichTaskText::SetPlainText(const QString& text) {
  setPlainText(text);
  UpdateAccessibleName();
}

void RichTaskText::ResetRichText(int point_size, const QColor& colour) {
  // The chosen size is never below 12 points.
  point_size_ = std::max(point_size, kSmallestPoints);
  base_ = colour;
  QTextCharFormat format;
  format.setForeground(colour);
  format.setFontWeight(QFont::Normal);
  FormatRun(0, static_cast<int>(toPlainText().size()), format);
  FitText();
  // The text cursor goes back to the start of the document.
  setTextCursor(QTextCursor(document()));
}

void RichTaskText::MarkRichRun(int start, const QColor& colour, const QString& text) {
  QTextCharFormat format;
  format.setForeground(colour);
  format.setFontWeight(QFont::Bold);
  FormatRun(start, static_cast<int>(text.size()), format);
}

QString RichTaskText::SaveRichMarks(const QColor& base) const {
  QStringList colours;
  const int n = static_cast<int>(toPlainText().size());
  // Each character's colour is named in ARGB hex, and runs matching base are left out of the list.
  for (int k = 0; k < n; ++k) colours << ColourAt(k).name(QColor::HexArgb);
  return MarkListFromColours(colours, base.name(QColor::HexArgb));
}

void RichTaskText::RestoreRichMarks(const QString& list) {
  for (const RichMark& m : ParseMarkList(list)) {
    const QColor colour = QColor::fromString(m.colour);
    // Marks whose colour doesn't parse are skipped.
    if (!colour.isValid()) continue;
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(QFont::Bold);
    FormatRun(m.start, m.length, format);
  }
}

void RichTaskText::FormatRun(int start, int length, const QTextCharFormat& format) {
  const int n = static_cast<int>(toPlainText().size());
  // Out-of-range runs are cut to the text. With 5 characters, start 3 and length 4 format only
  // 3..5, and a negative length formats nothing.
  start = std::clamp(start, 0, n);
  const int end = std::clamp(start + std::max(length, 0), start, n);
  if (end <= start) return;
  QTextCursor c(document());
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  c.mergeCharFormat(format);
}

void RichTaskText::FillAnswer(int start, const QString& answer, const QColor& colour) {
  // Marks are saved before the text changes, because SetPlainText drops all formatting.
  const QString marks = SaveRichMarks(base_);
  QString text = toPlainText();
  // An answer that would run past the end, or a negative start, leaves the text unchanged.
  if (start < 0 || start + answer.size() > text.size()) return;
  // Exactly answer.size() characters are replaced, so the text keeps its length and the saved mark
  // positions still line up.
  text.replace(start, answer.size(), answer);
  SetPlainText(text);
  ResetRichText(point_size_, base_);
  RestoreRichMarks(marks);
  MarkRichRun(start, colour, answer);
}

QColor RichTaskText::ColourAt(int index) const {
  QTextCursor c(document());
  // A cursor's char format is that of the character before it, so index 0 is read at position 1.
  c.setPosition(std::clamp(index + 1, 0, static_cast<int>(toPlainText().size())));
  return c.charFormat().foreground().color();
}

bool RichTaskText::BoldAt(int index) const {
  QTextCursor c(document());
  c.setPosition(std::clamp(index + 1, 0, static_cast<int>(toPlainText().size())));
  return c.charFormat().fontWeight() >= QFont::Bold;
}

void RichTaskText::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  FitText();
}

// The chosen size, or the largest smaller one at which the whole text shows.
void RichTaskText::FitText() {
  QFont f = font();
  if (f.pointSize() != point_size_) {
    f.setPointSize(point_size_);
    setFont(f);
  }
  // The document is laid out at the viewport's width before its height is measured.
  document()->setTextWidth(viewport()->width());
  // The size drops by 2 points at a time while it is above 12 and the laid-out text is taller than
  // the viewport: 36, 34, 32 and so on.
  while (f.pointSize() > kSmallestPoints && document()->size().height() > viewport()->height()) {
    f.setPointSize(f.pointSize() - 2);
    setFont(f);
    document()->setTextWidth(viewport()->width());
  }
}

void RichTaskText::UpdateAccessibleName() {
  const QString text = toPlainText();
  // A screen reader gets the text with its gaps after the task label, or only the label when the
  // text is empty.
  setAccessibleName(text.isEmpty() ? QStringLiteral("Úloha") : QStringLiteral("Úloha: ") + text);
}

}  // namespace mirvel
