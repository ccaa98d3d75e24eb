#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace mirvel {

// What a typed character does among the captions of a page's answer buttons.
// A caption of two letters (ch, dz, dž, ia …) is pressed by typing both; while
// the letters typed so far begin a longer caption, the match waits for the
// next key (`pending`), and `fallback` is the button to press if none comes.
struct TypedAnswer {
  // Buttons to press now, in this order (a waiting prefix that the next key
  // does not continue is pressed first, then the key on its own).
  QList<int> presses;
  QString pending;
  int fallback = -1;
};

// captions: one per answer button in page order; an empty caption (a hidden
// or disabled button) never matches. Letters compare without regard to case.
TypedAnswer MatchTypedAnswer(const QString& pending, const QString& typed, const QStringList& captions);

}  // namespace mirvel
