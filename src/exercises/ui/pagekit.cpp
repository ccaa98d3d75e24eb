#include "exercises/ui/pagekit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QToolButton>

namespace mirvel::pagekit {

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QToolButton* SpeedButton(QWidget* parent, const QString& name, const QString& caption, int width, int height,
                         const QFont& font) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  b->setFixedSize(width, height);
  b->setFont(font);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QLabel* InstructionLabel(QWidget* parent, const QString& name, int top, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(PixelFont(QStringLiteral("Tahoma"), 37));
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: #1f4e9c;"));
  label->setGeometry(0, top, parent->width(), height);
  return label;
}

void SetCaptionColour(QAbstractButton* button, const QColor& colour, bool also_disabled) {
  QPalette p = button->palette();
  p.setColor(QPalette::Active, QPalette::ButtonText, colour);
  p.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
  p.setColor(QPalette::Disabled, QPalette::ButtonText,
             also_disabled ? colour : QApplication::palette(button).color(QPalette::Disabled, QPalette::ButtonText));
  button->setPalette(p);
}

}  // namespace mirvel::pagekit

namespace mirvel::pagekit {

void SetAnswerCaption(QAbstractButton* button, const QString& caption) {
  button->setText(caption);
  button->setAccessibleName(caption.isEmpty() ? QStringLiteral("prázdne tlačidlo") : QString());
}

}  // namespace mirvel::pagekit
