// The task sources of content/ as rows of named fields, and the letter rules
// the content checks share. Every check reports table, task id and reason.
#pragma once

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace mirvel {
namespace content {

struct Row {
  QString id;
  QMap<QString, QString> field;
  QString operator[](const QString& name) const { return field.value(name); }
};

struct Source {
  QString table;
  QStringList columns;
  std::vector<Row> rows;
  QString error;
};

inline const QStringList kTables = {"exam1",  "exam2",  "exam3",  "exam4",  "exam5",  "exam6",  "exam7",
                             "exam8",  "exam9",  "exam10", "exam11", "exam12", "exam13", "exam14",
                             "exam15", "exam16", "exam17", "exam18", "motivation"};
inline const QStringList kPlayedTables = {"exam1", "exam2", "exam4",  "exam5",  "exam6",
                                   "exam7", "exam8", "exam14", "exam15", "exam18"};

inline Source ReadSource(const QString& table) {
  Source source;
  source.table = table;
  QFile file(QStringLiteral(MIRVEL_TEST_SOURCE_DIR "/content/%1.tsv").arg(table));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    source.error = "missing source " + file.fileName();
    return source;
  }
  while (!file.atEnd()) {
    QString line = QString::fromUtf8(file.readLine());
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split('\t');
    if (source.columns.isEmpty()) {
      source.columns = fields;
      continue;
    }
    Row row;
    row.id = fields.value(0);
    for (int i = 0; i < source.columns.size(); ++i) row.field[source.columns[i]] = fields.value(i);
    if (fields.size() != source.columns.size()) row.field["#bad"] = "1";
    source.rows.push_back(row);
  }
  return source;
}

inline const Source& Sources(const QString& table) {
  static QMap<QString, Source> cache;
  if (!cache.contains(table)) cache.insert(table, ReadSource(table));
  return cache[table];
}

class Problems {
 public:
  void Add(const QString& table, const QString& id, const QString& reason) {
    list_ << QStringLiteral("%1 id %2: %3").arg(table, id, reason);
  }
  bool empty() const { return list_.isEmpty(); }
  std::string text() const { return list_.join('\n').toStdString(); }

 private:
  QStringList list_;
};

// Slovak letter units: these pairs count as one letter.
inline QStringList Units(const QString& word) {
  static const QStringList kPairs = {"ch", "ia", "ie", "iu", "dz", "dž"};
  QStringList units;
  for (int i = 0; i < word.size();) {
    if (i + 1 < word.size() && kPairs.contains(word.mid(i, 2))) {
      units << word.mid(i, 2);
      i += 2;
    } else {
      units << word.mid(i, 1);
      i += 1;
    }
  }
  return units;
}

inline bool IsVowel(QChar c) { return QStringLiteral("aáäeéiíoóôuúyý").contains(c.toLower()); }

inline bool IsLongNucleus(const QString& unit) {
  return QStringLiteral("áéíóúýôŕĺ").contains(unit.at(0)) || unit == "ia" || unit == "ie" ||
         unit == "iu";
}

// "." short and "-" long per syllable nucleus: vowels, diphthongs and the
// syllabic r, l, ŕ, ĺ standing between consonants.
inline QString LengthPattern(const QString& word) {
  const QStringList units = Units(word.toLower());
  QString pattern;
  for (int i = 0; i < units.size(); ++i) {
    const QString& u = units[i];
    if (IsVowel(u.at(0))) {
      pattern += IsLongNucleus(u) ? '-' : '.';
    } else if (QStringLiteral("rlŕĺ").contains(u.at(0))) {
      const bool before = i > 0 && !IsVowel(units[i - 1].at(0));
      const bool after = i + 1 >= units.size() || !IsVowel(units[i + 1].at(0));
      if (before && after) pattern += IsLongNucleus(u) ? '-' : '.';
    }
  }
  return pattern;
}

inline QString ConsonantPattern(const QString& word) {
  QString pattern;
  for (const QString& u : Units(word.toLower())) pattern += IsVowel(u.at(0)) ? '-' : 'x';
  return pattern;
}

inline int CountWhere(const Source& source, const std::function<bool(const Row&)>& pred) {
  return static_cast<int>(std::count_if(source.rows.begin(), source.rows.end(), pred));
}

// Positions (0-based) of i, í, y, ý that can become a gap: not the first
// letter of ia, ie, iu.
inline bool IsGapVowel(const QString& text, int i) {
  return QStringLiteral("iíyý").contains(text.at(i)) &&
         !(i + 1 < text.size() && QStringLiteral("aeu").contains(text.at(i + 1)));
}

// The gap of a word of exercise 6: the consonant's position for pos 0
// (start), 1 (first pair), 2 (last pair); -1 when there is none.
inline int SyllableGap(const QString& text, QChar consonant, const QString& pos) {
  if (pos == "0") return 0;
  int result = -1;
  for (QChar v : QStringLiteral("iíyý")) {
    const QString pair = QString(consonant) + v;
    const int at = pos == "1" ? static_cast<int>(text.indexOf(pair)) : static_cast<int>(text.lastIndexOf(pair));
    if (at >= 0) result = at;
  }
  return result;
}


// Unit boundaries of a text: 0, the end, and every position between two
// letter units, so a gap that starts or ends elsewhere splits ch, dz, dž,
// ia, ie or iu.
inline QSet<int> UnitBoundaries(const QString& text) {
  static const QStringList kPairs = {"ch", "ia", "ie", "iu", "dz", "dž"};
  QSet<int> bounds = {0};
  for (int i = 0; i < text.size();) {
    i += i + 1 < text.size() && kPairs.contains(text.mid(i, 2)) ? 2 : 1;
    bounds.insert(i);
  }
  return bounds;
}

// The letter unit a gap of `length` characters at `start` cuts into, or an
// empty text when it covers whole units only.
inline QString SplitUnit(const QString& text, int start, int length) {
  const QSet<int> bounds = UnitBoundaries(text);
  for (int edge : {start, start + length})
    if (!bounds.contains(edge)) {
      for (int b = edge - 1; b >= 0; --b)
        if (bounds.contains(b)) return text.mid(b, 2);
    }
  return QString();
}

// The words among `words` that hunspell's Slovak dictionary does not know;
// `available` false when hunspell or the dictionary is missing.
inline QSet<QString> UnknownWords(const QStringList& words, bool* available) {
  const QString hunspell = QStandardPaths::findExecutable("hunspell");
  *available = !hunspell.isEmpty() && QFile::exists("/usr/share/hunspell/sk_SK.dic");
  QSet<QString> unknown;
  if (!*available) return unknown;
  QProcess process;
  process.start(hunspell, {"-d", "sk_SK", "-l", "-i", "UTF-8"});
  if (!process.waitForStarted()) {
    *available = false;
    return unknown;
  }
  process.write(words.join('\n').toUtf8());
  process.closeWriteChannel();
  process.waitForFinished(60000);
  for (const QString& w : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    unknown.insert(w);
  return unknown;
}

// Reads a one-word-a-line list; "#" starts a comment line.
inline QSet<QString> ReadWordList(const QString& path) {
  QSet<QString> words;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly | QIODevice::Text))
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
      if (!line.trimmed().isEmpty() && !line.startsWith('#')) words.insert(line.trimmed());
  return words;
}

}  // namespace content
}  // namespace mirvel
