// How many tasks each exercise, each filter item and each combination of
// settings selects, printed, and checked against what daily use needs: a
// ten-task run every day should not meet the same tasks within the week.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

#include "content_sources.h"
#include "engine/controlvalues.h"
#include "engine/taskfilter.h"
#include "support/controlstate.h"

namespace mirvel {
namespace {

using namespace content;  // NOLINT: the checks read like the rules they state

using Pred = std::function<bool(const Row&)>;

constexpr int kPerExercise = 120;  // tasks of an exercise
constexpr int kPerItem = 30;       // one filter item, or one change from the defaults
constexpr int kPerCombination = 10;

struct Selection {
  QString table;
  QString name;
  Pred pred;
  int row_size = 1;  // tasks one line or screen takes
  int need = 0;      // lines or screens needed; 0: the default of the check
  QString refused;   // why the settings tab does not let it be chosen, if it does not
};

Pred Is(const QString& column, const QString& value) {
  return [column, value](const Row& r) { return r[column] == value; };
}
Pred And(const Pred& a, const Pred& b) {
  return [a, b](const Row& r) { return a(r) && b(r); };
}

std::vector<Selection> SingleItems() {
  std::vector<Selection> s;
  for (const char* item : {"x-x", "xx-", "xxx", "x-xx", "xx-x", "xxx-", "xxxx", "xx-xx", "xxx-x", "xxxx-",
                           "x-xxx-", "iné"})
    s.push_back({"exam2", item, Is("category", item)});
  s.push_back({"exam3", "1 malé písmená", [](const Row& r) { return r["category"] == "1" && r["word"] == r["word"].toLower(); }});
  s.push_back({"exam3", "1 veľké písmená", [](const Row& r) { return r["category"] == "1" && r["word"] == r["word"].toUpper(); }});
  for (int k = 2; k <= 5; ++k) s.push_back({"exam3", QString::number(k), Is("category", QString::number(k))});
  for (int g = 1; g <= 4; ++g) s.push_back({"exam4", QStringLiteral("skupina %1").arg(g), Is("category", QString::number(g))});
  // Words without voice is one change from the defaults.
  s.push_back({"exam5", "slová bez hlasu", And(Is("category", "0"), Is("dual", "0"))});
  for (const char* c : {"0", "1"}) {
    const QString type = QString(c) == "0" ? "slová" : "vety";
    s.push_back({"exam5", type, Is("category", c)});
    s.push_back({"exam7", type, Is("category", c)});
    s.push_back({"exam6", type, Is("category", c)});
    s.push_back({"exam8", type, Is("category", c)});
  }
  for (int i = 0; i < 3; ++i) {
    const QString v = QString::number(i);
    const QString dtn = QStringLiteral("%1i/%1y").arg(QStringLiteral("dtn").at(i));
    s.push_back({"exam6", "slová " + dtn, And(Is("category", "0"), Is("letter", v))});
    s.push_back({"exam6", "slová pos " + v, And(Is("category", "0"), Is("pos", v))});
    s.push_back({"exam6", "vety " + dtn, [i](const Row& r) { return r["category"] == "1" && r["letter"].mid(i, 1) == "1"; }});
    s.push_back({"exam13", "druh " + v, Is("category", v)});
    s.push_back({"exam16", "skupina " + v, Is("category", v)});
  }
  for (const char* e : {"0", "1"}) {
    s.push_back({"exam6", QStringLiteral("slová EXCEP %1").arg(e), And(Is("category", "0"), Is("EXCEP", e))});
    for (const char* c : {"0", "1"})
      s.push_back({"exam8", QStringLiteral("category %1 EXCEP %2").arg(c, e), And(Is("category", c), Is("EXCEP", e))});
  }
  for (int i = 0; i < 8; ++i)
    s.push_back({"exam10", QString("po ") + QStringLiteral("bpmvrzsl").at(i), Is("category", QString::number(i))});
  s.push_back({"exam10", "slovné spojenia", Is("category", "8")});
  s.push_back({"exam11", "ov", Is("category", "0")});
  s.push_back({"exam11", "ou", Is("category", "1")});
  s.push_back({"exam12", "slovné spojenia", Is("category", "0")});
  s.push_back({"exam12", "vety", Is("category", "1")});
  s.push_back({"exam12", "druhové", Is("category", "2")});
  for (int k = 1; k <= 5; ++k) {
    s.push_back({"exam14", QStringLiteral("%1 slabík").arg(k), [k](const Row& r) { return r["category"].size() == k; }});
    s.push_back({"exam18", QStringLiteral("%1 slabík").arg(k), [k](const Row& r) { return r["category"].size() == k; }});
  }
  s.push_back({"exam15", "do troch slabík", [](const Row& r) { return r["category"].size() <= 3; }});
  s.push_back({"exam17", "ľahká", Is("category", "0")});
  s.push_back({"exam17", "stredne ťažká", Is("category", "1")});
  s.push_back({"exam17", "ťažká", Is("category", "2")});
  s.push_back({"exam17", "dvojice", Is("category", "3")});
  return s;
}

// The settings of exercise 6 with words, one syllable, one position and one
// vocabulary chosen, as the settings tab holds them.
ControlValues Words6(int syllable, int position, int vocabulary) {
  ControlValues c;
  test::Combo(c, "CBType6", test::kWordsSentences, "slová");
  QVector<bool> dtn(3, false), pos(3, false);
  dtn[syllable] = true;
  pos[position] = true;
  c.SetCheckList(QStringLiteral("CHLB6dtn"), test::Items({"di/dy", "ti/ty", "ni/ny"}), dtn);
  c.SetCheckList(QStringLiteral("CHLB6pos"), test::Items({"na začiatku", "v strede", "na konci"}), pos);
  c.SetCombo(QStringLiteral("CBException6"), vocabulary, test::kException);
  return c;
}

// Intersections of single items of different settings: the smallest
// selections the settings allow (a union of items only grows).
std::vector<Selection> Combinations() {
  std::vector<Selection> s;
  for (int d = 0; d < 3; ++d)
    for (int p = 0; p < 3; ++p)
      for (int e = 0; e < 2; ++e) {
        const QString name = QStringLiteral("slová %1i/%1y pos %2 EXCEP %3").arg(QStringLiteral("dtn").at(d)).arg(p).arg(e);
        s.push_back({"exam6", name,
                     And(And(Is("category", "0"), Is("letter", QString::number(d))),
                         And(Is("pos", QString::number(p)), Is("EXCEP", QString::number(e)))),
                     1, 0, RefusedSettingsReason(6, Words6(d, p, e))});
      }
  for (int d = 0; d < 3; ++d)
    for (const char* e : {"0", "1"})
      s.push_back({"exam6", QStringLiteral("vety %1i/%1y EXCEP %2").arg(QStringLiteral("dtn").at(d)).arg(e),
                   [d, e](const Row& r) { return r["category"] == "1" && r["letter"].mid(d, 1) == "1" && r["EXCEP"] == e; }});
  s.push_back({"exam17", "ľahká", Is("category", "0"), 1, 20});
  s.push_back({"exam17", "ťažká", Is("category", "2"), 1, 20});
  s.push_back({"exam17", "dvojice", Is("category", "3"), 1, 20});
  s.push_back({"exam5", "vety bez hlasu", And(Is("category", "1"), Is("dual", "0"))});
  // Medium difficulty on one line: six items a line, three pairs a line.
  s.push_back({"exam17", "stredne ťažká, jeden riadok", Is("category", "1"), 6, 20});
  s.push_back({"exam17", "dvojice, jeden riadok", Is("category", "3"), 3, 20});
  // Exercise 3 fills ten rows a screen.
  s.push_back({"exam3", "1 malé písmená, 10 riadkov", [](const Row& r) { return r["category"] == "1" && r["word"] == r["word"].toLower(); }, 10, 6});
  s.push_back({"exam3", "1 veľké písmená, 10 riadkov", [](const Row& r) { return r["category"] == "1" && r["word"] == r["word"].toUpper(); }, 10, 6});
  for (int k = 2; k <= 5; ++k)
    s.push_back({"exam3", QStringLiteral("%1, 10 riadkov").arg(k), Is("category", QString::number(k)), 10, 6});
  return s;
}

int Count(const Selection& s) { return CountWhere(Sources(s.table), s.pred) / s.row_size; }

// Selections known to fall short of the target, reviewed: "table name" a
// line. Slovak has too few fitting words for some of them (words of four
// consonants, selected words after z); others wait for more content. A
// listed selection that reaches its target must leave the list.
QSet<QString> BelowTarget() {
  QSet<QString> listed;
  QFile file(QStringLiteral(MIRVEL_AMOUNTS_BELOW_TARGET));
  if (file.open(QIODevice::ReadOnly | QIODevice::Text))
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
      if (!line.trimmed().isEmpty() && !line.startsWith('#')) listed.insert(line.trimmed());
  return listed;
}

// Checks one count against its target, printing it either way.
void Check(const QString& table, const QString& name, int n, int need, const QSet<QString>& listed,
           Problems* problems) {
  const QString key = table + " " + name;
  const bool short_of = n < need;
  std::printf("%-7s %-34s %4d of %3d%s\n", qPrintable(table), qPrintable(name), n, need,
              short_of ? "  BELOW TARGET" : "");
  if (short_of && !listed.contains(key))
    problems->Add(table, "-", QStringLiteral("%1 selects %2, needs %3").arg(name).arg(n).arg(need));
  if (!short_of && listed.contains(key))
    problems->Add(table, "-", QStringLiteral("%1 reaches its target: remove it from the list").arg(name));
}

TEST(ContentAmounts, EveryExerciseHoldsEnoughTasks) {
  const QSet<QString> listed = BelowTarget();
  Problems problems;
  for (const QString& table : kTables)
    if (table != "motivation")
      Check(table, "all tasks", static_cast<int>(Sources(table).rows.size()), kPerExercise, listed, &problems);
  EXPECT_TRUE(problems.empty()) << problems.text();
}

TEST(ContentAmounts, EveryFilterItemSelectsEnoughTasks) {
  const QSet<QString> listed = BelowTarget();
  Problems problems;
  for (const Selection& s : SingleItems()) Check(s.table, s.name, Count(s), kPerItem, listed, &problems);
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// A combination the settings tab refuses needs no tasks, but it must be one
// that really selects too few: the tab refuses nothing the content serves.
TEST(ContentAmounts, EveryCombinationOfSettingsSelectsEnoughTasks) {
  const QSet<QString> listed = BelowTarget();
  Problems problems;
  for (const Selection& s : Combinations()) {
    const int need = s.need > 0 ? s.need : kPerCombination;
    if (s.refused.isEmpty()) {
      Check(s.table, s.name, Count(s), need, listed, &problems);
      continue;
    }
    std::printf("%-7s %-34s %4d of %3d  REFUSED BY THE SETTINGS: %s\n", qPrintable(s.table), qPrintable(s.name),
                Count(s), need, qPrintable(s.refused));
    if (Count(s) >= need)
      problems.Add(s.table, "-", QStringLiteral("%1 selects %2 but the settings refuse it").arg(s.name).arg(Count(s)));
    if (listed.contains(s.table + " " + s.name))
      problems.Add(s.table, "-", QStringLiteral("%1 is refused by the settings: remove it from the list").arg(s.name));
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Exercise 10 holds every core selected word and most common derived ones.
TEST(ContentAmounts, Exercise10CoversTheSelectedWords) {
  QFile file(QStringLiteral(MIRVEL_SELECTED_WORDS));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QMap<QString, QSet<QString>> words;  // consonant -> words of its category
  for (const Row& r : Sources("exam10").rows) {
    const int c = r["category"].toInt();
    if (c >= 0 && c < 8) words[QString(QStringLiteral("bpmvrzsl").at(c))].insert(r["word"]);
  }
  QMap<QString, int> core_all, core_in, derived_all, derived_in;
  Problems problems;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    const QStringList f = line.split(' ', Qt::SkipEmptyParts);
    if (f.size() != 3 || line.startsWith('#')) continue;
    const bool in = words[f[0]].contains(f[2]);
    if (f[1] == "core") {
      ++core_all[f[0]];
      core_in[f[0]] += in ? 1 : 0;
      if (!in) problems.Add("exam10", "-", "the selected word " + f[2] + " is missing");
    } else {
      ++derived_all[f[0]];
      derived_in[f[0]] += in ? 1 : 0;
    }
  }
  for (auto it = derived_all.begin(); it != derived_all.end(); ++it) {
    const QString& c = it.key();
    std::printf("exam10  po %s: %d of %d core words, %d of %d derived words\n", qPrintable(c), core_in[c],
                core_all[c], derived_in[c], it.value());
    if (derived_in[c] * 10 < it.value() * 8)
      problems.Add("exam10", "-", QStringLiteral("only %1 of %2 derived words after %3").arg(derived_in[c]).arg(it.value()).arg(c));
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Exercise 8 trains i/y after dz, dž and j too, not only after the usual
// soft and hard consonants.
TEST(ContentAmounts, Exercise8TrainsIYAfterDzDzAndJ) {
  Problems problems;
  for (const QString& e : {QStringLiteral("dz"), QStringLiteral("dž"), QStringLiteral("j")}) {
    const int n = CountWhere(Sources("exam8"), [&e](const Row& r) {
      const QString t = r["word"].section('(', 0, 0).toLower();
      for (int p = 0; p + e.size() < t.size(); ++p)
        if (t.mid(p, e.size()) == e && IsGapVowel(t, p + static_cast<int>(e.size()))) return true;
      return false;
    });
    std::printf("exam8   i/y po %s: %d tasks\n", qPrintable(e), n);
    if (n < 3) problems.Add("exam8", "-", QStringLiteral("only %1 tasks with i/y after %2").arg(n).arg(e));
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

}  // namespace
}  // namespace mirvel
