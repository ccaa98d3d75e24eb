// The content builder refuses a broken source before it builds anything:
// it names the file, the line and the reason, and leaves no database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <ostream>

namespace mirvel {
namespace {

// One refusal case: a display name, the file name written into the temporary content folder, the
// exact bytes of that file, and a fragment that the builder's error output must contain. Plain C
// strings let the cases sit in a constant array that ValuesIn can take.
struct BrokenSource {
  const char* name;
  const char* file;
  const char* text;
  const char* reason;  // part of the message
};

// A tiny content folder of one good table (exam1) and one broken file.
const BrokenSource kBroken[] = {
    {"missing column", "exam7.tsv", "id\tcategory\n1\t0\n", "exam7.tsv:1: missing column word"},
    {"unknown column", "exam7.tsv", "id\tword\tcolour\n1\tlipy\tred\n", "exam7.tsv:1: unknown column colour"},
    {"wrong type", "exam10.tsv", "id\tword\tcategory\n1\tbyť\tb\n", "exam10.tsv:2: category 'b' is not a number"},
    {"duplicate id", "exam9.tsv", "id\tword\n1\tm.äso\n2\tp.äť\n2\tm.äta\n", "exam9.tsv:4: id 2 repeats"},
    {"tab inside a text", "exam9.tsv", "id\tword\n1\tm.äso\tp.äť\n", "exam9.tsv:2: 3 fields, the header has 2"},
    {"empty required text", "exam9.tsv", "id\tword\n1\t\n", "exam9.tsv:2: empty word"},
    {"no such table", "exam99.tsv", "id\tword\n1\tdom\n", "no table exam99"},
    {"unreadable spoken form", "spoken.tsv", "id\tword\tspoken\tforeign\n1\tdom\t[[d'om#]]\t\n",
     "spoken.tsv:2: '[[d'om#]]' is neither a respelling nor [[phonemes]]"},
    {"spoken form of no task", "spoken.tsv", "id\tword\tspoken\tforeign\n1\tkôň\tkuoň\t\n",
     "spoken.tsv:2: 'kôň' is played by no task"},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BrokenSource& c, std::ostream* os) { *os << c.name; }

// The fixture adds nothing; each test instance reads its case through GetParam.
class ContentBuildRefuses : public ::testing::TestWithParam<BrokenSource> {};

// Writes a good exam1 plus the one broken file, runs the builder on that folder and expects a
// nonzero exit, the case's reason on standard error, and neither the database nor its ".building"
// file left behind.
TEST_P(ContentBuildRefuses, NamesFileLineAndReasonAndLeavesNoDatabase) {
  const BrokenSource& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkpath("content");
  // Each QFile closes when the lambda returns, so both files are complete on disk before the
  // builder process starts.
  auto write = [&](const QString& name, const QByteArray& text) {
    QFile f(dir.filePath("content/" + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  // The good exam1 table is always present, so a refusal comes from the broken file and not from a
  // folder with no usable table.
  write("exam1.tsv", "id\tword\n1\tdom\n");
  write(c.file, c.text);
  const QString out = dir.filePath("db/data.fdb");
  QProcess build;
  // The builder's arguments, in order: the output database path, the SQL file, the make_db script,
  // the temporary content folder, a cache folder inside the temporary directory, and the seal
  // script.
  build.start(MIRVEL_CONTENTBUILD, {out, MIRVEL_TEST_SOURCE_DIR "/db/data.sql", MIRVEL_TEST_SOURCE_DIR "/tools/make_db.sh",
                                    dir.filePath("content"), dir.filePath("cache"),
                                    MIRVEL_TEST_SOURCE_DIR "/tools/seal_db.sh"});
  // Gives the builder 60 seconds; if it has not finished by then, this case stops here.
  ASSERT_TRUE(build.waitForFinished(60000));
  const QString message = QString::fromUtf8(build.readAllStandardError());
  EXPECT_NE(build.exitCode(), 0) << c.name;
  EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << c.name << ": " << message.toStdString();
  // A refusal must leave no finished database at the output path.
  EXPECT_FALSE(QFile::exists(out)) << c.name;
  // Nor may it leave the ".building" file that sits beside the output path.
  EXPECT_FALSE(QFile::exists(out + ".building")) << c.name;
}

// The generator turns each case's display name into its test name by replacing spaces with
// underscores, so "missing column" becomes "missing_column"; GoogleTest accepts only letters,
// digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(BrokenSources, ContentBuildRefuses, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenSource>& info) {
                           QString name = QString::fromUtf8(info.param.name);
                           name.replace(' ', '_');
                           return name.toStdString();
                         });

}  // namespace
}  // namespace mirvel
