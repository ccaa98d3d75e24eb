#include "exercises/typedanswer.h"

namespace mirvel {
namespace {

struct Lookup {
  int exact = -1;
  bool longer = false;
};

Lookup Find(const QString& text, const QStringList& captions) {
  Lookup l;
  for (int i = 0; i < captions.size(); ++i) {
    const QString c = captions.at(i).toLower();
    if (c.isEmpty()) continue;
    if (c == text) {
      if (l.exact < 0) l.exact = i;
    } else if (c.startsWith(text)) {
      l.longer = true;
    }
  }
  return l;
}

// The typed text on its own, with nothing waiting before it.
TypedAnswer Fresh(const QString& text, const QStringList& captions) {
  TypedAnswer a;
  if (text.isEmpty()) return a;
  const Lookup l = Find(text, captions);
  if (l.longer) {
    a.pending = text;
    a.fallback = l.exact;
  } else if (l.exact >= 0) {
    a.presses << l.exact;
  }
  return a;
}

}  // namespace

TypedAnswer MatchTypedAnswer(const QString& pending, const QString& typed, const QStringList& captions) {
  const QString key = typed.toLower();
  if (key.isEmpty() || !key.at(0).isPrint()) return {QList<int>(), pending, -1};
  if (pending.isEmpty()) return Fresh(key, captions);
  const QString joined = pending.toLower() + key;
  const Lookup l = Find(joined, captions);
  if (l.exact >= 0 || l.longer) return Fresh(joined, captions);
  // The key does not continue what waits: the waiting prefix is pressed on its own.
  TypedAnswer a = Fresh(key, captions);
  const Lookup before = Find(pending.toLower(), captions);
  if (before.exact >= 0) a.presses.prepend(before.exact);
  return a;
}

}  // namespace mirvel
