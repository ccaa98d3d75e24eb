/*
 * Small text utilities for the exercises, plus two waits that pump the Qt event loop from inside a
 * call. This keeps widgets repainting and input arriving while the caller blocks.
 */
#include "exercises/texthelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace mirvel {

namespace {
bool IsLongIy(QChar c) {
  const char16_t u = c.unicode();
  // Characters 2 and 3 count as long, alongside í and ý.
  return u == 2 || u == 3 || u == u'\u00ED' || u == u'\u00FD';
}
}  // namespace

QString SlovakAlphabet() {
  return QStringLiteral(u"aáäbcčdďeéfghiíjklľĺmnňoóôprsštťyýuúvzž");
}

QString ILetterFor(QChar c) { return IsLongIy(c) ? QStringLiteral(u"í") : QStringLiteral(u"i"); }
QString YLetterFor(QChar c) { return IsLongIy(c) ? QStringLiteral(u"ý") : QStringLiteral(u"y"); }

QString RemoveChar(const QString& text, QChar c) {
  QString out = text;
  out.remove(c);
  return out;
}

int CountChar(const QString& text, QChar c) { return static_cast<int>(text.count(c)); }

QString NthField(const QString& text, QChar separator, int n) {
  QString out;
  // For "a/b/c" with n 2, characters are collected while field is 2, and the loop stops at the
  // next separator, giving "b".
  if (n < 1 || n > CountChar(text, separator) + 1) return out;
  int field = 1;
  for (const QChar c : text) {
    if (c == separator) {
      if (++field > n) break;
    } else if (field == n) {
      out += c;
    }
  }
  return out;
}

QString ListMarkedGaps(const QString& text) {
  QStringList parts;
  // p stops at size - 1, so the last character is never checked; "ab.c." gives "3".
  for (int p = 1; p <= text.size() - 1; ++p) {
    if (text.at(p - 1) == u'.') parts << QString::number(p);
  }
  return parts.join(FieldSeparator);
}

QString StripLengthMarks(const QString& text) {
  static const QString kLong = QStringLiteral(u"áéíóúý");
  static const QString kShort = QStringLiteral(u"aeiouy");
  QString out = text;
  for (QChar& c : out) {
    const auto i = kLong.indexOf(c);
    // Only lower-case long vowels are mapped; capitals pass through.
    if (i >= 0) c = kShort.at(i);
  }
  return out;
}

QString SpreadLetters(const QString& text) {
  if (text.size() < 2) return text;
  QString out;
  out.reserve(text.size() * 2);
  for (const QChar c : text) {
    out += c;
    out += u' ';
  }
  out.chop(1);
  return out;
}

bool IsLetterUnitAt(const QString& text, int pos, int* length) {
  bool unit = false;
  if (pos >= 0 && pos + 1 < text.size()) {
    // Both letters are lower-cased, so "CH" counts too. A pos too close to the end is no unit, and
    // length becomes 1.
    const QChar a = text.at(pos).toLower();
    const QChar b = text.at(pos + 1).toLower();
    unit = (a == u'c' && b == u'h') || (a == u'd' && (b == u'z' || b == u'ž'));
  }
  if (length) *length = unit ? 2 : 1;
  return unit;
}

void WaitMs(int ms) {
  QElapsedTimer timer;
  timer.start();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Events are processed once before this return, so a zero or negative ms still lets pending
  // events through.
  if (ms <= 0) return;
  // The wake-up timer lets the loop sleep between events instead of spinning.
  QTimer wake;
  // The timer repeats, so the loop wakes at least every min(ms, 10) ms to recheck the elapsed
  // time.
  wake.start(std::min(ms, 10));
  while (static_cast<qint32>(timer.elapsed()) < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WaitWhile(const std::function<bool()>& keep_waiting) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QTimer wake;
  // The 10 ms ticks make keep_waiting get rechecked even when no other event arrives.
  wake.start(10);
  while (keep_waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace mirvel
