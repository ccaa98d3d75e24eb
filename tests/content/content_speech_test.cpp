// The recordings say what the tasks train: the synthesiser's phonemes for
// every played text (its spoken form from content/spoken.tsv where the
// source gives one) have a soft ď, ť, ň before i and í in native words, a
// hard d, t, n there in foreign words, a hard one before y and ý, and a
// long vowel for every written long vowel.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>

#include "content_sources.h"

namespace mirvel {
namespace {

using namespace content;  // NOLINT: the checks read like the rules they state

struct Spoken {
  QString spoken;
  bool foreign = false;    // the whole text reads d, t, n before i hard
  QStringList foreign_forms;  // foreign word forms inside a sentence
};

// word -> spoken form and foreign words, from content/spoken.tsv.
QMap<QString, Spoken> SpokenForms() {
  QMap<QString, Spoken> forms;
  const Source& source = Sources("spoken");
  for (const Row& row : source.rows) {
    Spoken form{row["spoken"].isEmpty() ? row["word"] : row["spoken"], row["foreign"] == "1", {}};
    if (!form.foreign) form.foreign_forms = row["foreign"].split(' ', Qt::SkipEmptyParts);
    forms.insert(row["word"], form);
  }
  return forms;
}

QString Phonemes(const QString& text) {
  QProcess process;
  process.start("espeak-ng", {"-v", "sk", "-x", "-q", "--", text});
  if (!process.waitForFinished(30000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// One dental stop or nasal: in the written text its class ('T' for d, ď,
// t, ť; 'N' for n, ň), in the phonemes whether it is soft.
struct Consonant {
  QChar kind;
  bool soft = false;
  int at = 0;  // written position
};

std::vector<Consonant> WrittenConsonants(const QString& text) {
  std::vector<Consonant> out;
  const QString t = text.toLower();
  for (int i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (c == 'd' && i + 1 < t.size() && (t.at(i + 1) == 'z' || t.at(i + 1) == QChar(0x017E))) {
      ++i;  // dz, dž are one sound
      continue;
    }
    if (QStringLiteral("dďtť").contains(c)) out.push_back({'T', false, i});
    if (QStringLiteral("nň").contains(c)) out.push_back({'N', false, i});
  }
  return out;
}

std::vector<Consonant> SpokenConsonants(const QString& phonemes) {
  std::vector<Consonant> out;
  // Stress and pause marks go; spaces stay, so that t|s across two words is
  // not read as the affricate c.
  QString p = phonemes;
  p.remove(QRegularExpression(QStringLiteral("[',_:!|]")));
  for (int i = 0; i < p.size(); ++i) {
    const QChar c = p.at(i);
    const QChar next = i + 1 < p.size() ? p.at(i + 1) : QChar();
    if ((c == 't' || c == 'd') && (next == 'S' || next == 's' || next == 'z' || next == 'Z')) {
      ++i;  // č, c, dz, dž
      continue;
    }
    if (c == 'd' || c == 't') out.push_back({'T', next == ';', i});
    if (c == 'n' || c == 'N' || c == 'J') out.push_back({'N', next == '^' || next == ';' || c == 'J', i});
  }
  return out;
}

int WrittenLong(const QString& text) {
  static const QRegularExpression kLong(QStringLiteral("[áéíóúýĺŕ]"));
  return static_cast<int>(text.toLower().count(kLong));
}

struct Played {
  QString table;
  QString id;
  QString word;
  bool foreign_word;  // the whole row is a foreign or exception word
};

TEST(ContentSpeech, RecordingsSaySoftnessAndLengthAsTheTasksTrain) {
  if (QStandardPaths::findExecutable("espeak-ng").isEmpty()) GTEST_SKIP() << "espeak-ng is not installed";
  const QMap<QString, Spoken> forms = SpokenForms();
  // Foreign words: the exception words of exercises 6 and 8 and those
  // marked in spoken.tsv; they count inside sentences too.
  QSet<QString> foreign;
  for (const QString table : {"exam6", "exam8"})
    for (const Row& row : Sources(table).rows)
      if (row["category"] == "0" && row["EXCEP"] == "1") foreign.insert(row["word"].toLower());
  for (auto it = forms.begin(); it != forms.end(); ++it) {
    if (it->foreign) foreign.insert(it.key().toLower());
    for (const QString& form : it->foreign_forms) foreign.insert(form.toLower());
  }

  std::vector<Played> played;
  QSet<QString> seen;
  for (const QString& table : kPlayedTables)
    for (const Row& row : Sources(table).rows) {
      const QString word = row["word"].section('(', 0, 0).trimmed();
      if (seen.contains(word)) continue;
      seen.insert(word);
      played.push_back({table, row.id, word, foreign.contains(word.toLower())});
    }
  std::vector<QString> phonemes(played.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < played.size(); i = next++)
      phonemes[i] = Phonemes(forms.contains(played[i].word) ? forms[played[i].word].spoken : played[i].word);
  };
  {
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
  }

  static const QRegularExpression kWord(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
  Problems problems;
  for (size_t k = 0; k < played.size(); ++k) {
    const Played& p = played[k];
    const QString& ph = phonemes[k];
    if (ph.isEmpty()) {
      problems.Add(p.table, p.id, "the synthesiser says nothing for '" + p.word + "'");
      continue;
    }
    const int written_long = WrittenLong(p.word);
    // "_:" is a pause, not a length mark.
    const int spoken_long = static_cast<int>(QString(ph).remove(QStringLiteral("_:")).count(':'));
    if (written_long != spoken_long)
      problems.Add(p.table, p.id, QStringLiteral("'%1' has %2 long vowels, the recording [%3] %4")
                                      .arg(p.word).arg(written_long).arg(ph).arg(spoken_long));
    const std::vector<Consonant> written = WrittenConsonants(p.word);
    const std::vector<Consonant> spoken = SpokenConsonants(ph);
    QString w_kinds, s_kinds;
    for (const Consonant& c : written) w_kinds += c.kind;
    for (const Consonant& c : spoken) s_kinds += c.kind;
    if (w_kinds != s_kinds) {
      problems.Add(p.table, p.id, "the recording [" + ph + "] does not say the d, t, n of '" + p.word + "'");
      continue;
    }
    const QString lower = p.word.toLower();
    for (size_t i = 0; i < written.size(); ++i) {
      const int at = written[i].at;
      const QChar letter = lower.at(at);
      const QChar vowel = at + 1 < lower.size() ? lower.at(at + 1) : QChar();
      const bool soft_letter = QStringLiteral("ďťň").contains(letter);
      bool expect_soft;
      if (soft_letter) {
        expect_soft = true;
      } else if (vowel == 'y' || vowel == QChar(0x00FD)) {
        expect_soft = false;
      } else if (vowel == 'i' || vowel == QChar(0x00ED)) {
        // The word the letter stands in decides: foreign words read it hard.
        QString word;
        for (auto m = kWord.globalMatch(lower); m.hasNext();) {
          const auto match = m.next();
          if (match.capturedStart() <= at && at < match.capturedEnd()) word = match.captured(0);
        }
        expect_soft = !(p.foreign_word || foreign.contains(word));
      } else {
        continue;
      }
      if (spoken[i].soft != expect_soft)
        problems.Add(p.table, p.id, QStringLiteral("'%1': the recording [%2] says %3%4 %5, it is %6")
                                        .arg(p.word, ph, QString(letter), QString(vowel),
                                             spoken[i].soft ? "soft" : "hard", expect_soft ? "soft" : "hard"));
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

// Every spoken form belongs to a played word and is not the word itself.
TEST(ContentSpeech, SpokenFormsBelongToPlayedWords) {
  QSet<QString> played;
  for (const QString& table : kPlayedTables)
    for (const Row& row : Sources(table).rows) played.insert(row["word"]);
  Problems problems;
  QSet<QString> seen;
  for (const Row& row : Sources("spoken").rows) {
    if (!played.contains(row["word"])) problems.Add("spoken", row.id, "'" + row["word"] + "' is played by no task");
    if (seen.contains(row["word"])) problems.Add("spoken", row.id, "'" + row["word"] + "' repeats");
    seen.insert(row["word"]);
    if (row["spoken"] == row["word"]) problems.Add("spoken", row.id, "the spoken form equals the word");
    if (row["spoken"].isEmpty() && row["foreign"].isEmpty())
      problems.Add("spoken", row.id, "neither a spoken form nor foreign words");
    for (const QString& form : row["foreign"].split(' ', Qt::SkipEmptyParts))
      if (form != "1" && !row["word"].contains(form, Qt::CaseInsensitive))
        problems.Add("spoken", row.id, "'" + form + "' is not in '" + row["word"] + "'");
  }
  EXPECT_TRUE(problems.empty()) << problems.text();
}

}  // namespace
}  // namespace mirvel
