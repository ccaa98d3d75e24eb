/*
 * Turns the settings controls of an exercise into an SQL WHERE clause selecting its tasks, and
 * supplies the numbers a run is built on. BuildTaskFilter dispatches on the exercise number to
 * per-exercise builders; check-list builders join conditions with OR and fall back to the no-row
 * clause of NothingFilter when nothing is checked. ComputeTaskCounts derives the task-count spin
 * edit's value and bounds from the matching row count and the unit size of TaskUnitSize.
 * DrawTaskIds draws distinct task identifiers for a run, and RunProgress maps the run position for
 * display.
 */
#include "engine/taskfilter.h"

#include <QSet>

#include <algorithm>

namespace mirvel {
namespace {

const QString kWhere = QStringLiteral("WHERE ");
const QString kOr = QStringLiteral(" OR ");

// These must be the exercises whose category column is an integer, since NothingFilter picks its
// form from this list alone.
bool CategoryIsInteger(int exam_no) {
  switch (exam_no) {
    case 3: case 10: case 11: case 12: case 13: return true;
    default: return false;
  }
}

// The conditions of the checked items of a check list in list order: the first
// as `first(value)`, every further one as `further(value)`, value given by
// `value(index)`. Empty when nothing is checked.
template <typename First, typename Further, typename Value>
QString CheckedConditions(const QVector<bool>& checks, First first, Further further, Value value) {
  QString out;
  for (int i = 0; i < checks.size(); ++i) {
    if (!checks.at(i)) continue;
    // The first checked item gets its own form so the result has no leading " OR ".
    out += out.isEmpty() ? first(value(i)) : further(value(i));
  }
  return out;
}

// "WHERE <cond>" for the first checked item, " OR <cond>" for the others, the
// no-row clause when nothing is checked.
template <typename Condition, typename Value>
QString CheckListFilter(int exam_no, const QVector<bool>& checks, Condition condition, Value value) {
  // With checks {false, true, true} and index values the result is "WHERE category='1' OR
  // category='2'".
  const QString out = CheckedConditions(
      checks, [&](const QString& v) { return kWhere + condition(v); },
      [&](const QString& v) { return kOr + condition(v); }, value);
  // An empty filter means every row in BuildTaskFilter, so nothing checked must become an explicit
  // no-row clause instead.
  return out.isEmpty() ? NothingFilter(exam_no) : out;
}

QString IndexText(int i) { return QString::number(i); }
QString IndexPlusOneText(int i) { return QString::number(i + 1); }

// The value compared is the checked item's caption, not its index; items.value gives an empty text
// for an index beyond the item list.
QString Ex2(const ControlValues& c) {
  const QStringList items = c.Items(QStringLiteral("CHLB2"));
  return CheckListFilter(
      2, c.Checks(QStringLiteral("CHLB2")), [](const QString& v) { return QStringLiteral("category='%1'").arg(v); },
      [&](int i) { return items.value(i); });
}

QString Ex3(const ControlValues& c) {
  const int length = c.Value(QStringLiteral("SEMaxLength2"));
  // Category holds the word length and is an integer here, hence no quotes; only length 1 is
  // further narrowed by CBLetters2 through a comparison with LOWER or UPPER of the word.
  if (length != 1) return QStringLiteral("WHERE category=%1").arg(length);
  const QString letters = c.Text(QStringLiteral("CBLetters2"));
  if (letters == QStringLiteral("len malé písmená")) return QStringLiteral("WHERE category=1 AND word=LOWER(word)");
  if (letters == QStringLiteral("len veľké písmená")) return QStringLiteral("WHERE category=1 AND word=UPPER(word)");
  return QStringLiteral("WHERE category=1");
}

// The value function decides whether item i stands for category i or i + 1.
QString QuotedCategoryList(int exam_no, const ControlValues& c, const char* list, QString (*value)(int)) {
  return CheckListFilter(
      exam_no, c.Checks(QString::fromLatin1(list)),
      [](const QString& v) { return QStringLiteral("category='%1'").arg(v); }, value);
}

// Item i matches categories of i + 1 characters: items 0 and 2 checked give "WHERE
// CHAR_LENGTH(category)='1' OR CHAR_LENGTH(category)='3'".
QString SyllableCountList(int exam_no, const ControlValues& c, const char* list) {
  return CheckListFilter(
      exam_no, c.Checks(QString::fromLatin1(list)),
      [](const QString& v) { return QStringLiteral("CHAR_LENGTH(category)='%1'").arg(v); }, IndexPlusOneText);
}

QString Ex5(const ControlValues& c) {
  // The category is the position of the chosen type in the combo, not its caption.
  QString f = QStringLiteral("WHERE category='%1'").arg(c.Index(QStringLiteral("CBType5")));
  if (c.Text(QStringLiteral("CBSpeech5")) == QStringLiteral("bez hlasového doprovodu")) f += QStringLiteral(" AND dual='0'");
  return f;
}

QString Ex6(const ControlValues& c) {
  QString f = QStringLiteral("WHERE category='%1'").arg(c.Index(QStringLiteral("CBType6")));
  const QString type = c.Text(QStringLiteral("CBType6"));
  const QVector<bool> dtn = c.Checks(QStringLiteral("CHLB6dtn"));
  // An empty condition set replaces the whole filter with the no-row clause; a later append then
  // adds " AND (...)" to it, which still matches no row and still passes IsNothingFilter.
  auto append = [&f](const QString& conditions) {
    f = conditions.isEmpty() ? QString::fromLatin1(kNothingFilter) : f + QStringLiteral(" AND (") + conditions + QStringLiteral(") ");
  };
  if (type == QStringLiteral("vety")) {
    // For sentences, item n checks the flag character at position n + 1 of the letter column.
    append(CheckedConditions(
        dtn, [](const QString& n) { return QStringLiteral("SUBSTRING(letter FROM %1 FOR 1) ='1'").arg(n); },
        [](const QString& n) { return QStringLiteral(" OR SUBSTRING(letter FROM %1 FOR 1)='1'").arg(n); },
        IndexPlusOneText));
  } else if (type == QStringLiteral("slová")) {
    // For words, both check lists must contribute; either list empty gives the no-row clause.
    append(CheckedConditions(
        dtn, [](const QString& i) { return QStringLiteral("letter='%1'").arg(i); },
        [](const QString& i) { return QStringLiteral(" OR letter='%1'").arg(i); }, IndexText));
    append(CheckedConditions(
        c.Checks(QStringLiteral("CHLB6pos")), [](const QString& i) { return QStringLiteral("pos='%1'").arg(i); },
        [](const QString& i) { return QStringLiteral(" OR pos='%1'").arg(i); }, IndexText));
  }
  const int exception = c.Index(QStringLiteral("CBException6"));
  // Only indexes 0 and 1 restrict EXCEP; any other index keeps both kinds of word.
  if (exception == 0 || exception == 1) f += QStringLiteral(" AND EXCEP='%1'").arg(exception);
  return f;
}

// Words of exercise 6 that one syllable, one position and one vocabulary
// select too rarely to be trained on their own.
struct RefusedWords6 {
  // Each field has to equal the settings exactly: the named items alone checked and that combo
  // index chosen.
  int syllable;    // item of CHLB6dtn
  int position;    // item of CHLB6pos
  int vocabulary;  // index of CBException6
  const char* reason;
};
constexpr RefusedWords6 kRefusedWords6[] = {
    {2, 0, 1, "Výnimiek a cudzích slov s ni/ny na začiatku je príliš málo na samostatné precvičovanie."},
};

// True when exactly the one item `index` of the list is checked.
bool OnlyChecked(const QVector<bool>& checks, int index) {
  for (int i = 0; i < checks.size(); ++i)
    if (checks.at(i) != (i == index)) return false;
  return index < checks.size();
}

QString Ex8(const ControlValues& c) {
  const int type = c.Index(QStringLiteral("CBType8"));
  // The all-together caption drops the EXCEP condition; otherwise EXCEP is the combo index.
  if (c.Text(QStringLiteral("CBException8")) == QStringLiteral("všetko spolu"))
    return QStringLiteral("WHERE category='%1'").arg(type);
  return QStringLiteral("WHERE category='%1' AND EXCEP='%2'").arg(type).arg(c.Index(QStringLiteral("CBException8")));
}

QString Ex10(const ControlValues& c) {
  // The phrases type selects one fixed category whatever CHLBBPM10 holds.
  if (c.Text(QStringLiteral("CBType10")) == QStringLiteral("slovné spojenia")) return QStringLiteral("WHERE category='8'");
  return QuotedCategoryList(10, c, "CHLBBPM10", IndexText);
}

QString Ex12(const ControlValues& c) {
  const QString type = c.Text(QStringLiteral("CBType12"));
  // CBEdu: item 0 testing mode, item 1 teaching mode.
  const int mode = c.Index(QStringLiteral("CBEdu"));
  const QVector<bool> cases = c.Checks(QStringLiteral("CHLBPM12"));
  bool noun_case = false;
  // Items 0 to 4 count together as noun_case; item 5 alone sets generic.
  for (int i = 0; i < 5 && i < cases.size(); ++i) noun_case = noun_case || cases.at(i);
  const bool generic = cases.size() > 5 && cases.at(5);
  QString f;
  if (type == QStringLiteral("vety")) {
    f = QStringLiteral("WHERE category='1'");
  } else if (type == QStringLiteral("slovné spojenia") && mode == 0) {
    // In mode 0, both choices give categories 0 or 2, noun_case alone 0, generic alone 2. In mode
    // 1 only noun_case selects anything; any other type or mode falls to the no-row clause.
    if (noun_case) f = generic ? QStringLiteral("WHERE category='0' OR category='2'") : QStringLiteral("WHERE category='0'");
    else if (generic) f = QStringLiteral("WHERE category='2'");
  } else if (type == QStringLiteral("slovné spojenia") && mode == 1) {
    if (noun_case) f = QStringLiteral("WHERE category='0'");
  }
  return f.isEmpty() ? NothingFilter(12) : f;
}

QString Ex17(const ControlValues& c) {
  // With CHBDual17 the medium difficulty uses category 3; otherwise the category is the type's
  // combo index.
  if (c.Text(QStringLiteral("CBType17")) == QStringLiteral("stredne ťažká obtiažnosť") && c.Checked(QStringLiteral("CHBDual17")))
    return QStringLiteral("WHERE category='3'");
  return QStringLiteral("WHERE category='%1'").arg(c.Index(QStringLiteral("CBType17")));
}

}  // namespace

// Only exercise 6 in words mode can be refused, and only when the combo index and both single
// checked items equal a table entry.
QString RefusedSettingsReason(int exam_no, const ControlValues& c) {
  if (exam_no != 6 || c.Text(QStringLiteral("CBType6")) != QStringLiteral("slová")) return QString();
  for (const RefusedWords6& r : kRefusedWords6)
    if (c.Index(QStringLiteral("CBException6")) == r.vocabulary &&
        OnlyChecked(c.Checks(QStringLiteral("CHLB6dtn")), r.syllable) &&
        OnlyChecked(c.Checks(QStringLiteral("CHLB6pos")), r.position))
      return QString::fromUtf8(r.reason);
  return QString();
}

QString NothingFilter(int exam_no) {
  if (CategoryIsInteger(exam_no)) return QStringLiteral("WHERE CAST(category AS VARCHAR(20))='NOTHING'");
  return QString::fromLatin1(kNothingFilter);
}

// The marker is common to both no-row forms, and also to the exercise 6 clause that has conditions
// appended after it.
bool IsNothingFilter(const QString& filter) { return filter.contains(QStringLiteral("='NOTHING'")); }

QString BuildTaskFilter(int exam_no, const ControlValues& c) {
  switch (exam_no) {
    case 2: return Ex2(c);
    case 3: return Ex3(c);
    case 4: return QuotedCategoryList(4, c, "CHLB4", IndexPlusOneText);
    case 5: return Ex5(c);
    case 6: return Ex6(c);
    case 7: return QStringLiteral("WHERE category='%1'").arg(c.Index(QStringLiteral("CBType7")));
    case 8: return Ex8(c);
    case 10: return Ex10(c);
    case 12: return Ex12(c);
    case 13: return QuotedCategoryList(13, c, "CHLBSD13", IndexText);
    case 14: return SyllableCountList(14, c, "CHLB14");
    // Exercise 15 ignores its controls.
    case 15: return QStringLiteral("WHERE CHAR_LENGTH(category)<='3'");
    case 16: return QuotedCategoryList(16, c, "CHLBSZ16", IndexText);
    case 17: return Ex17(c);
    case 18: return SyllableCountList(18, c, "CHLB18");
    default: return QString();  // 1, 9, 11: every task
  }
}

int TaskUnitSize(int exam_no, const ControlValues& c) {
  int unit = 1;
  if (exam_no == 3) {
    // A screen of exercise 3 takes SERow2 entries; the max below turns 0 or a negative value into
    // 1.
    unit = c.Value(QStringLiteral("SERow2"));
  } else if (exam_no == 17 && c.Text(QStringLiteral("CBType17")) == QStringLiteral("stredne ťažká obtiažnosť") &&
             c.Checked(QStringLiteral("CHBRow17"))) {
    // Several texts per line take 3 entries with CHBDual17 and 6 without.
    unit = c.Checked(QStringLiteral("CHBDual17")) ? 3 : 6;
  }
  return std::max(unit, 1);
}

TaskProgress RunProgress(int exam_no, int unit, int entries, int current) {
  // For unit 3, 12 entries and current 7 the next line gives {2, 4}; exercise 3 instead reports
  // current - 1 against all entries.
  if (exam_no == 3) return {current - 1, entries};
  if (unit > 1) return {(current - 1) / unit, entries / unit};
  return {current, entries};
}

namespace {
constexpr int kLimitMinimum = 2;
constexpr int kLimitDesignMaximum = 20;
}  // namespace

int ClampTaskLimit(int value, int max_limit) {
  // A max_limit of 0 adds no upper bound, and the minimum wins over a smaller maximum: value 5
  // with max 1 gives 2.
  if (max_limit > 0) value = std::min(value, max_limit);
  return std::max(value, kLimitMinimum);
}

TaskCounts ComputeTaskCounts(int matching, int total, int unit, int current_limit) {
  TaskCounts t;
  t.matching = matching;
  t.total = total;
  t.unit = std::max(unit, 1);
  t.max_limit = matching / t.unit;
  // A limit above the new maximum restarts from matching and is then clamped: matching 14, unit 3
  // gives max_limit 4, and limit 10 becomes 4. With matching 1 and unit 3, max_limit is 0, so
  // there is no upper bound and the limit becomes 1 raised to 2.
  t.limit = ClampTaskLimit(current_limit > t.max_limit ? matching : current_limit, t.max_limit);
  t.spin_maximum =
      t.max_limit > 0 ? std::max(t.max_limit, kLimitMinimum) : std::max(kLimitDesignMaximum, t.limit);
  t.start_covered = t.max_limit == 0;
  t.count_text = QStringLiteral("Počet vybraných úloh: %1").arg(t.max_limit);
  t.count2_text = QStringLiteral("Počet všetkých úloh: %1").arg(total);
  t.max_info_text = QStringLiteral("(max. %1)").arg(t.max_limit);
  return t;
}

KeepOneCheckedResult KeepOneChecked(const QVector<bool>& checks, int tag) {
  KeepOneCheckedResult r;
  r.tag = tag;
  for (int i = 0; i < checks.size(); ++i) {
    // The tag ends on the last checked index, or keeps the old tag when nothing is checked.
    if (checks.at(i)) r.tag = i;
  }
  // Recheck is set only when nothing is checked and the old tag is a valid index.
  if (!checks.contains(true) && r.tag >= 0 && r.tag < checks.size()) r.recheck = r.tag;
  return r;
}

QVector<int> DrawTaskIds(const QStringList& ids, int entries, QRandomGenerator& random, int unit) {
  QVector<int> numbers;
  numbers.reserve(ids.size());
  QSet<int> distinct;
  for (const QString& text : ids) {
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    // Unreadable entries stay as 0 so every position of ids still has a number; the draw below
    // never takes 0 or negative values.
    numbers.append(ok ? id : 0);
    if (ok && id > 0) distinct.insert(id);
  }
  int n = std::max(entries, 0);
  if (distinct.size() < n) {
    const int d = static_cast<int>(distinct.size());
    unit = std::max(unit, 1);
    // With 7 distinct identifiers and unit 3 the draw is 6; with 2 and unit 3 it is 2. So n never
    // exceeds the distinct count, and the loop below always ends.
    n = d >= unit ? d / unit * unit : d;
  }
  QVector<int> drawn(n, 0);
  QSet<int> taken;
  const int count = static_cast<int>(numbers.size());
  for (int e = 0; e < n; ++e) {
    int id = 0;
    do {
      // Each try picks a position of the whole list, so an identifier listed twice is twice as
      // likely per try.
      id = numbers.at(random.bounded(count));
    } while (id <= 0 || taken.contains(id));
    taken.insert(id);
    drawn[e] = id;
  }
  // The n > 0 guard keeps bounded from being called with 0.
  for (int s = 0; s < 3 * n + 1 && n > 0; ++s) {
    const int a = random.bounded(n);
    const int b = random.bounded(n);
    if (a != b) std::swap(drawn[a], drawn[b]);
  }
  return drawn;
}

}  // namespace mirvel
