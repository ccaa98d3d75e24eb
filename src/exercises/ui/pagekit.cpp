/*
 * Builds the widgets that exercise pages share, in fixed pixel sizes and fonts, and sets their
 * colours and captions. ReplayAndEraseRow creates a frame with two action buttons. ShowReplay then
 * passes which of them to show to LayOutButtonRow, which places them and centres the row.
 * FittedFont shrinks a font until a text fits a given width, keeping the font's unit, pixels or
 * points.
 */
#include "exercises/ui/pagekit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace mirvel::pagekit {
namespace {

constexpr int kActionWidth = 150;
constexpr int kActionHeight = 63;

}  // namespace

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QToolButton* SpeedButton(QWidget* parent, const QString& name, const QString& caption, int width, int height,
                         const QFont& font) {
  auto* b = new QToolButton(parent);
  SetUpSpeedButton(b, name, caption, width, height, font);
  return b;
}

void SetUpSpeedButton(QToolButton* button, const QString& name, const QString& caption, int width, int height,
                      const QFont& font) {
  button->setObjectName(name);
  button->setText(caption);
  button->setFixedSize(width, height);
  button->setFont(font);
  button->setFocusPolicy(Qt::NoFocus);
}

QLabel* InstructionLabel(QWidget* parent, const QString& name, int top, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(PixelFont(QStringLiteral("Tahoma"), 37));
  label->setAlignment(Qt::AlignCenter);
  // This is the starting colour only; SetInstructionColour replaces the whole style sheet.
  label->setStyleSheet(QStringLiteral("color: #1f4e9c;"));
  label->setGeometry(0, top, parent->width(), height);
  return label;
}

void SetInstructionColour(QLabel* label, const QColor& colour) {
  // The style sheet is replaced, not merged, so any other rule set on the label is dropped.
  label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

QLabel* TaskLabel(QWidget* parent, const QString& name, const QFont& font, int top, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  QPalette grey = label->palette();
  grey.setColor(QPalette::WindowText, QColor(0x60, 0x60, 0x60));
  label->setPalette(grey);
  label->setGeometry(0, top, parent->width(), height);
  return label;
}

QToolButton* ActionButton(QWidget* parent, const QString& name, const QString& caption) {
  return SpeedButton(parent, name, caption, kActionWidth, kActionHeight, PixelFont(QStringLiteral("Tahoma"), 14));
}

void LayOutButtonRow(QWidget* row, const QList<QToolButton*>& all, const QList<QToolButton*>& shown) {
  int x = 0;
  for (QToolButton* b : all) {
    // Hidden buttons keep their old position; x adds up only the shown widths. With both 150-pixel
    // buttons shown, play sits at 0, erase at 150, and the row is 300 wide.
    b->setVisible(shown.contains(b));
    if (!shown.contains(b)) continue;
    b->move(x, 0);
    x += b->width();
  }
  // With no button shown the row is kept 1 pixel wide rather than 0.
  row->setFixedWidth(std::max(x, 1));
  // The row is centred across its parent's width and keeps its y.
  if (QWidget* parent = row->parentWidget()) row->move(parent->width() / 2 - row->width() / 2, row->y());
}

ReplayEraseRow ReplayAndEraseRow(QWidget* panel, const QString& row_name, const QString& play_name,
                                 const QString& erase_name, const QString& erase_caption, int top) {
  ReplayEraseRow r;
  auto* row = new QFrame(panel);
  row->setObjectName(row_name);
  // The starting width has room for both buttons; ShowReplay sets the final width.
  row->setGeometry(0, top, 2 * kActionWidth, kActionHeight);
  r.row = row;
  r.play = ActionButton(row, play_name, QStringLiteral("Vypočuť znova"));
  r.erase = ActionButton(row, erase_name, erase_caption);
  r.play->setEnabled(false);
  r.ShowReplay(true);
  return r;
}

void ReplayEraseRow::ShowReplay(bool on) const {
  LayOutButtonRow(row, {play, erase}, on ? QList<QToolButton*>{play, erase} : QList<QToolButton*>{erase});
}

QFont FittedFont(QFont font, const QString& text, int width) {
  // Sizes are searched in the font's own unit: pixels when a pixel size is set, points otherwise.
  const bool pixels = font.pixelSize() > 0;
  const int largest = pixels ? font.pixelSize() : font.pointSize();
  auto fits = [&](int size) {
    if (pixels) {
      font.setPixelSize(size);
    } else {
      font.setPointSize(size);
    }
    return QFontMetrics(font).horizontalAdvance(text) <= width;
  };
  constexpr int kSmallest = 6;
  // A font already at 6 or below is returned as it is, even if the text is too wide.
  if (largest <= kSmallest || fits(largest)) return font;
  // Every size measured loads a font, so the search starts where the width in
  // proportion to the size says and steps from there to the largest that fits.
  const int advance = QFontMetrics(font).horizontalAdvance(text);
  // The first guess scales the size by width over measured advance. For example, 29 × 100 / 200
  // gives 14, clamped to 6..28. The 64-bit product keeps large widths from overflowing.
  int size = std::clamp(static_cast<int>(static_cast<qint64>(largest) * width / std::max(1, advance)), kSmallest,
                        largest - 1);
  // From a guess that fits, the size climbs to the largest that fits below the original. From a
  // guess that doesn't fit, it drops to the largest that fits, or to 6.
  if (fits(size)) {
    while (size + 1 < largest && fits(size + 1)) ++size;
  } else {
    while (size > kSmallest && !fits(size - 1)) --size;
    if (size > kSmallest) --size;
  }
  // fits() changes the font, and the last size it tried may not be the chosen one, so the chosen
  // size is set again.
  fits(size);
  return font;
}

void SetCaptionColour(QAbstractButton* button, const QColor& colour, bool also_disabled) {
  QPalette p = button->palette();
  p.setColor(QPalette::Active, QPalette::ButtonText, colour);
  p.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
  // A disabled caption takes the application's greyed colour for this button unless also_disabled
  // is set.
  p.setColor(QPalette::Disabled, QPalette::ButtonText,
             also_disabled ? colour : QApplication::palette(button).color(QPalette::Disabled, QPalette::ButtonText));
  button->setPalette(p);
}

}  // namespace mirvel::pagekit

namespace mirvel::pagekit {

void SetAnswerCaption(QAbstractButton* button, const QString& caption) {
  button->setText(caption);
  // An empty accessible name leaves the caption to be read; only an empty caption gets an explicit
  // name.
  button->setAccessibleName(caption.isEmpty() ? QStringLiteral("prázdne tlačidlo") : QString());
}

}  // namespace mirvel::pagekit
