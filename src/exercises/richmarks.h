#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace mirvel {

// A coloured bold run of a task text: 0-based first character, length.
struct RichMark {
  int start = 0;
  int length = 0;
  QString colour;  // as text, e.g. "#ff000080"

  bool operator==(const RichMark&) const = default;
};

// The mark list that carries the formatting of a task text across a
// replacement of its plain text: three fields per run (start, length,
// colour as text), all joined with "/", e.g. "3/1/#000080/10/1/#008000".

// Every maximal run of characters whose colour differs from base, in text
// order, the run taking the colour of its last character; empty when none.
QString MarkListFromColours(const QStringList& colours, const QString& base);
// The runs of a mark list. An empty list, a field count that is not a
// multiple of three, or a start or length that is no number, gives no runs
// at all.
QList<RichMark> ParseMarkList(const QString& list);

}  // namespace mirvel
