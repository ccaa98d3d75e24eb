#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextEdit>

namespace mirvel {

// The task text of the spelling pages (RE5, RE6): read-only rich text,
// centred and wrapped, whose filled gaps show bold in colour. It is for
// reading only: it takes no focus and no text interaction, so neither a
// caret nor a selection ever appears, by mouse, keyboard or drag. A screen
// reader gets the text as shown, gaps included, through its accessible name.
class RichTaskText final : public QTextEdit {
  Q_OBJECT
 public:
  RichTaskText(QWidget* parent, const QString& name);

  QString PlainText() const { return toPlainText(); }
  // Replaces the plain text; all formatting goes with the old text.
  void SetPlainText(const QString& text);

  // The whole text in the given point size (made smaller where the text
  // would not fit the control), in one colour, not bold.
  void ResetRichText(int point_size, const QColor& colour);
  // Length(text) characters from the 0-based start in colour and bold.
  void MarkRichRun(int start, const QColor& colour, const QString& text);
  // The mark list of the runs whose colour differs from base.
  QString SaveRichMarks(const QColor& base) const;
  // Each run of the list in its colour and bold; a malformed list is ignored.
  void RestoreRichMarks(const QString& list);

  // The text from the 0-based start replaced by answer, as the plain text it
  // is (the formatting of the earlier answers saved against the colour of the
  // last reset and put back), the answer bold in its colour.
  void FillAnswer(int start, const QString& answer, const QColor& colour);

  // The colour and weight of the character at a 0-based index.
  QColor ColourAt(int index) const;
  bool BoldAt(int index) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormatRun(int start, int length, const QTextCharFormat& format);
  void FitText();
  void UpdateAccessibleName();

  int point_size_ = 36;
  QColor base_ = Qt::black;
};

}  // namespace mirvel
