/*
 * Converts between per-character colours and the slash-joined mark list, and reads such a list
 * back into runs.
 */
#include "exercises/richmarks.h"

#include "exercises/texthelpers.h"

namespace mirvel {

QString MarkListFromColours(const QStringList& colours, const QString& base) {
  QStringList fields;
  int k = 0;
  const int n = static_cast<int>(colours.size());
  while (k < n) {
    if (colours.at(k) == base) {
      ++k;
      continue;
    }
    const int start = k;
    while (k < n && colours.at(k) != base) ++k;
    // k now ends the run. Colours [b, r, g, b] with base b give "1/2/g": both differing characters
    // form one run.
    fields << QString::number(start) << QString::number(k - start) << colours.at(k - 1);
  }
  return fields.join(FieldSeparator);
}

QList<RichMark> ParseMarkList(const QString& list) {
  if (list.isEmpty()) return {};
  const QStringList fields = list.split(FieldSeparator);
  if (fields.size() % 3 != 0) return {};
  QList<RichMark> marks;
  for (int j = 0; j < fields.size(); j += 3) {
    bool start_ok = false;
    bool length_ok = false;
    RichMark m;
    m.start = fields.at(j).toInt(&start_ok);
    m.length = fields.at(j + 1).toInt(&length_ok);
    m.colour = fields.at(j + 2);
    // One bad triple discards every run. A negative start or length, or an empty colour, also
    // counts as bad.
    if (!start_ok || !length_ok || m.start < 0 || m.length < 0 || m.colour.isEmpty()) return {};
    marks << m;
  }
  return marks;
}

}  // namespace mirvel
